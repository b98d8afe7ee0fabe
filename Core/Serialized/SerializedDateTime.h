#pragma once

#include "Engine/Time/DateTime.h"
#include "Engine/Types/Type.h"

namespace Kestrane::Core::Runtime::inline Serialized {

/// A date that content sets, as "MM/dd/yyyy HH:mm:ss". An empty text is the earliest date.
class SerializedDateTime {
public:
    static void Describe(Type<SerializedDateTime>& type);

    SerializedDateTime() = default;
    /// Keeps the reading but not the kind: it comes back marked universal.
    SerializedDateTime(DateTime date) : _date(date.ToString()) {}
    operator DateTime() const { return Date(); }

    /// Throws `FormatError` if the text is not a date.
    DateTime Date() const;

private:
    std::string _date;
    bool _isLocal = false;
    std::string _minLimit;
    std::string _maxLimit;
    mutable std::string _cachedDateString;
    mutable std::optional<DateTime> _cachedDateTime;
};

/// A stretch of time, both ends included. It is kept in universal time and read in local time.
class SerializedDateTimeInterval {
public:
    static void Describe(Type<SerializedDateTimeInterval>& type);

    SerializedDateTimeInterval() = default;
    SerializedDateTimeInterval(DateTime from, DateTime to) : _from(from.ToUniversalTime()), _to(to.ToUniversalTime()) {}

    DateTime From() const { return _from.Date().ToLocalTime(); }
    DateTime To() const { return _to.Date().ToLocalTime(); }
    void SetFrom(DateTime from) { _from = from.ToUniversalTime(); }
    void SetTo(DateTime to) { _to = to.ToUniversalTime(); }

    /// It has not ended yet.
    bool IsActual(DateTime now) const { return To() >= now; }
    bool IsInInterval(DateTime now) const { return From() <= now && now <= To(); }
    bool Intersect(const SerializedDateTimeInterval& other) const {
        return other.From() <= To() && From() <= other.To();
    }

private:
    SerializedDateTime _from;
    SerializedDateTime _to;
    std::string _minLimit;
    std::string _maxLimit;
};

}
