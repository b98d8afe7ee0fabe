#pragma once

#include "Core/Base/BaseBehaviour.h"
#include "Core/General/OrderedEvent.h"
#include "Core/MemoryManagement/MemoryWarningSeverity.h"
#include "Core/Serialized/SerializedTimeSpan.h"

namespace Kestrane::Core::Runtime::inline MemoryManagement {

/// What a tester may do to the low-memory system.
class ILowMemoryCheatApi {
public:
    virtual ~ILowMemoryCheatApi() = default;

    virtual MemoryWarningSeverity GetMemoryWarningSeverity() const = 0;
    /// While it is locked, the device's signals are ignored.
    virtual bool IsLowMemoryWarningLocked() const = 0;
    virtual void SetLowMemoryWarningLocked(bool isLocked) = 0;
    /// Cycles through none, low and critical, and tells nobody.
    virtual void IncrementMemoryWarningSeverity() = 0;
    /// Delivers a warning whatever the lock and the timeout.
    virtual void TriggerLowMemoryWarning() = 0;
};

/// Throttles the device's low-memory signals, grades them, and delivers them in order.
class LowMemoryNotificationSystem final : public BaseBehaviour, public ILowMemoryCheatApi {
public:
    using ICheatApi = ILowMemoryCheatApi;
    enum class NotificationOrder { Default, LoadingSystem };

    static void Describe(Type<LowMemoryNotificationSystem>& type);

    void AddLowMemoryWarningHandler(const Action<MemoryWarningSeverity>& handler,
                                    NotificationOrder order = NotificationOrder::Default);
    void RemoveLowMemoryWarningHandler(const Action<MemoryWarningSeverity>& handler);
    /// That of the last warning.
    MemoryWarningSeverity GetMemoryWarningSeverity() const override { return _severity; }

    bool IsLowMemoryWarningLocked() const override { return _isLowMemoryWarningLocked; }
    void SetLowMemoryWarningLocked(bool isLocked) override { _isLowMemoryWarningLocked = isLocked; }
    void IncrementMemoryWarningSeverity() override;
    void TriggerLowMemoryWarning() override;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnLowMemory();

    SerializedTimeSpan _timeoutBetweenWarnings;
    /// From this warning on, they are critical.
    int _highMemoryPressureWarningCountMin = 3;
    int _warningCount = 0;
    double _lastWarningTime = 0;
    bool _isLowMemoryWarningLocked = false;
    MemoryWarningSeverity _severity = MemoryWarningSeverity::None;
    OrderedEvent<MemoryWarningSeverity> _lowMemoryWarningReceived;
};

}
