/*
 * Holds the state that platform services build on: a derived class supplies the native request,
 * may override `Send` and `ShouldAskPlayer`, and records answers in the protected states.
 * Scheduling needs both `IsChosen` and `IsPermitted`.
 */
#pragma once

#include "Core/Core.h"
#include "Core/LocalNotifications/LocalNotificationVariables.h"

namespace Kestrane::Core::Runtime::inline KeyWords {
class KeyWordsReplacementSystem;
}

namespace Kestrane::Core::Runtime::inline Popups {
class PopupSystem;
}

namespace Kestrane::Core::Runtime::inline LocalNotifications {

/// What the notification services of all platforms share: the two states, the providers and the scheduling pass.
class BaseLocalNotificationsSystem : public BaseBehaviour,
                                     public virtual IInjectable,
                                     public virtual IInitable,
                                     public ILocalNotificationsSystem {
public:
    static void Describe(Type<BaseLocalNotificationsSystem>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;

    LocalNotificationsState LocalNotificationState() const override { return _localNotificationState; }
    LocalNotificationsStateNative LocalNotificationStateNative() const override {
        return _localNotificationStateNative;
    }

    void RegisterProvider(Ref<ILocalNotificationProvider> provider) override;
    // Reads the id from the provider, which must still be alive; the overload by id works without
    // it.
    void UnRegisterProvider(Ref<ILocalNotificationProvider> provider) override { UnRegisterProvider(provider->Id()); }
    void UnRegisterProvider(const std::string& id) override { _localNotificationProviders.Remove(id); }

    // Changes the player's choice and leaves the device's permission as it was, so a later request
    // can ask the player again and still skip the device.
    void DisableNotifications() override { _localNotificationState = LocalNotificationsState::Disabled; }
    Routine RequestAuthorization(Action<> onComplete, SceneReferencePtr softNotificationsPopup) override;

protected:
    void OnApplicationFocus(bool hasFocus) override;

    bool IsChosen() const { return _localNotificationState == LocalNotificationsState::Enabled; }
    bool IsPermitted() const { return _localNotificationStateNative == LocalNotificationsStateNative::Enabled; }
    void SetBothStates(bool areEnabled);
    /// Explains the way to the system's settings, opens them, and ends when the player is back.
    Routine VisitSettings(SceneReferencePtr redirectionPopup);

    // Disabled stands both for a player who has not been asked yet and for one who declined, so by
    // default either is asked on the next request.
    virtual bool ShouldAskPlayer() const { return !IsChosen(); }
    /// Gets each notification with its key words replaced, earliest first, numbered from 1.
    virtual void Send(const LocalNotificationData& /*notification*/, int /*number*/) {}

    Ref<PopupSystem> _popupSystem;
    Ref<DataVariablesManager> _dataVariablesManager;
    // With these defaults neither `IsChosen` nor `IsPermitted` holds, so losing focus schedules
    // nothing until both states have changed.
    LocalNotificationsState _localNotificationState = LocalNotificationsState::Disabled;
    LocalNotificationsStateNative _localNotificationStateNative = LocalNotificationsStateNative::Unknown;

private:
    void Schedule();

    std::shared_ptr<DataVariableAssetLocalNotificationState> _localNotificationStateVar;
    Ref<KeyWordsReplacementSystem> _keyWordsReplacementSystem;
    // Obtained in `Init`; `RequestAuthorization` reads it once the soft popup has closed.
    std::shared_ptr<DataVariable<LocalNotificationsState>> _localNotificationStateVarInstance;
    OrderedMap<std::string, Ref<ILocalNotificationProvider>> _localNotificationProviders;
    // True from just before the settings open until focus returns; `VisitSettings` waits on it.
    bool _isWaitingForFocus = false;
};

}
