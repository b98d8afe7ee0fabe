/*
 * Turns the application's low-memory signal into graded warnings for registered handlers. From
 * `Awake` to `OnDestroy`, signals arrive at `OnLowMemory`, which drops them while locked or too
 * soon after the last warning. The rest go to `TriggerLowMemoryWarning`, which can also be called
 * directly.
 */
#include "Core/MemoryManagement/LowMemoryNotificationSystem.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline MemoryManagement {

KESTRANE_TYPE(LowMemoryNotificationSystem);

void LowMemoryNotificationSystem::Describe(Type<LowMemoryNotificationSystem>& type) {
    type.Is<BaseBehaviour, ICheatApi>()
        .Field("_timeoutBetweenWarnings", &LowMemoryNotificationSystem::_timeoutBetweenWarnings)
        .Field("_highMemoryPressureWarningCountMin", &LowMemoryNotificationSystem::_highMemoryPressureWarningCountMin);
}

void LowMemoryNotificationSystem::AddLowMemoryWarningHandler(const Action<MemoryWarningSeverity>& handler,
                                                             NotificationOrder order) {
    _lowMemoryWarningReceived.Add(handler, order);
}

void LowMemoryNotificationSystem::RemoveLowMemoryWarningHandler(const Action<MemoryWarningSeverity>& handler) {
    _lowMemoryWarningReceived.Remove(handler);
}

void LowMemoryNotificationSystem::IncrementMemoryWarningSeverity() {
    // `Max` is 3, so `Critical` (2) steps to 3 % 3 = 0, which is `None`. The next warning
    // overwrites the result with its own grade.
    _severity = static_cast<MemoryWarningSeverity>((static_cast<int>(_severity) + 1) %
                                                   static_cast<int>(MemoryWarningSeverity::Max));
}

void LowMemoryNotificationSystem::TriggerLowMemoryWarning() {
    ++_warningCount;
    // With the minimum at 3, warnings 1 and 2 are low and the third is critical. The count never
    // goes down, so later ones stay critical as long as the minimum isn't raised.
    _severity = _warningCount < _highMemoryPressureWarningCountMin ? MemoryWarningSeverity::Low
                                                                   : MemoryWarningSeverity::Critical;
    // The severity is stored first, so a handler that calls `GetMemoryWarningSeverity` sees the
    // same grade as its argument.
    _lowMemoryWarningReceived.Invoke(_severity);
    _lastWarningTime = FrameTime::Time();
    Log::Warning(fmt::format("Received memory warning #{} severity {}.", _warningCount, EnumName(_severity)));
}

void LowMemoryNotificationSystem::Awake() {
    Application::LowMemory() += {this, &LowMemoryNotificationSystem::OnLowMemory};
}

void LowMemoryNotificationSystem::OnDestroy() {
    Application::LowMemory() -= {this, &LowMemoryNotificationSystem::OnLowMemory};
}

void LowMemoryNotificationSystem::OnLowMemory() {
    const bool isTooSoon =
        _warningCount > 0 && FrameTime::Time() - _lastWarningTime < _timeoutBetweenWarnings.TotalSeconds();
    if (!_isLowMemoryWarningLocked && !isTooSoon) {
        TriggerLowMemoryWarning();
    }
}

}
