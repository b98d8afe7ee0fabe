/*
 * Reads a duration from content in either of its two written forms.
 */
#include "Core/Serialized/SerializedTimeSpan.h"

namespace Kestrane::Core::Runtime::inline Serialized {

void SerializedTimeSpan::Describe(Type<SerializedTimeSpan>& type) {
    type.Field("_ticks", &SerializedTimeSpan::_ticks);
}

void SerializedTimeSpan::Read(const ContentValue& content) {
    // The units differ: a plain 2 means two seconds, while 2 in "_ticks" means two ticks.
    if (content.IsNumber()) {
        *this = TimeSpan::FromSeconds(content.AsNumber());
    } else {
        content.ReadFields(this, TypeOf<SerializedTimeSpan>());
    }
}

}
