/*
 * Registers the date fields for content and turns the date text into a DateTime, parsing again
 * only when the text has changed.
 */
#include "Core/Serialized/SerializedDateTime.h"

namespace Kestrane::Core::Runtime::inline Serialized {

void SerializedDateTime::Describe(Type<SerializedDateTime>& type) {
    type.Field("_date", &SerializedDateTime::_date)
        .Field("_isLocal", &SerializedDateTime::_isLocal)
        .Field("_minLimit", &SerializedDateTime::_minLimit)
        .Field("_maxLimit", &SerializedDateTime::_maxLimit);
}

DateTime SerializedDateTime::Date() const {
    // Comparing the texts catches a _date replaced after the last read. If Parse throws, neither
    // cache field is updated, so the next call tries again.
    if (!_cachedDateTime || _cachedDateString != _date) {
        _cachedDateTime = _date.empty() ? DateTime::MinValue() : DateTime::Parse(_date);
        _cachedDateString = _date;
    }
    // Applied outside the cache, so a change of _isLocal needs no new parse.
    return _cachedDateTime->WithKind(_isLocal ? DateTimeKind::Local : DateTimeKind::Utc);
}

void SerializedDateTimeInterval::Describe(Type<SerializedDateTimeInterval>& type) {
    type.Field("_from", &SerializedDateTimeInterval::_from)
        .Field("_to", &SerializedDateTimeInterval::_to)
        .Field("_minLimit", &SerializedDateTimeInterval::_minLimit)
        .Field("_maxLimit", &SerializedDateTimeInterval::_maxLimit);
}

}
