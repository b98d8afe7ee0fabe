/*
 * Settles the permission for notifications and passes them on for sending when the game loses
 * focus. `RequestAuthorization` gets the player's choice and then, if needed, the device's;
 * `OnApplicationFocus` checks both states and runs `Schedule`, which gathers from the providers,
 * sorts, fills in key words and calls `Send`. `InjectDependencies` has to come before `Init`,
 * which uses the variables manager to get the variable that holds the popup's answer.
 */
#include "Core/LocalNotifications/BaseLocalNotificationsSystem.h"

#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/KeyWords/KeyWordsReplacementSystem.h"
#include "Core/Popups/PopupSystem.h"
#include "Core/Utils/PlatformUtils.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline LocalNotifications {

void BaseLocalNotificationsSystem::Describe(Type<BaseLocalNotificationsSystem>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, ILocalNotificationsSystem>()
        .Field("_localNotificationStateVar", &BaseLocalNotificationsSystem::_localNotificationStateVar)
        .Method("DisableNotifications", &BaseLocalNotificationsSystem::DisableNotifications);
}

void BaseLocalNotificationsSystem::InjectDependencies(DependencyContainer& container) {
    _popupSystem = container.Resolve<PopupSystem>();
    _dataVariablesManager = container.Resolve<DataVariablesManager>();
    _keyWordsReplacementSystem = container.Resolve<KeyWordsReplacementSystem>();
}

void BaseLocalNotificationsSystem::Init() {
    _localNotificationStateVarInstance =
        _dataVariablesManager->GetVariableShared<LocalNotificationsState>(_localNotificationStateVar);
}

void BaseLocalNotificationsSystem::RegisterProvider(Ref<ILocalNotificationProvider> provider) {
    _localNotificationProviders.Add(provider->Id(), provider);
}

Routine BaseLocalNotificationsSystem::RequestAuthorization(Action<> onComplete,
                                                           SceneReferencePtr softNotificationsPopup) {
    if (ShouldAskPlayer()) {
        if (softNotificationsPopup) {
            co_await _popupSystem->ShowPopupWaitUntilHidden(softNotificationsPopup, nullptr);
            // The answer is left in the shared variable, so it is read after the popup has hidden.
            _localNotificationState = Required(_localNotificationStateVarInstance).Variable();
        } else {
            // With no popup, the request itself counts as the player's yes.
            _localNotificationState = LocalNotificationsState::Enabled;
        }
    }
    // From Disabled and Unknown with no popup, the choice has become Enabled and the device is
    // asked. If the player declined, or the device already permits, `onComplete` runs here;
    // otherwise it is passed on to the native request.
    if (IsChosen() && !IsPermitted()) {
        co_await RequestAuthorizationNative(onComplete);
    } else {
        onComplete();
    }
}

void BaseLocalNotificationsSystem::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        // Lets a waiting `VisitSettings` end.
        _isWaitingForFocus = false;
    } else if (IsChosen() && IsPermitted()) {
        Schedule();
    }
}

// Never leaves the device state at Unknown: false stores Disabled in both.
void BaseLocalNotificationsSystem::SetBothStates(bool areEnabled) {
    _localNotificationState = areEnabled ? LocalNotificationsState::Enabled : LocalNotificationsState::Disabled;
    _localNotificationStateNative =
        areEnabled ? LocalNotificationsStateNative::Enabled : LocalNotificationsStateNative::Disabled;
}

Routine BaseLocalNotificationsSystem::VisitSettings(SceneReferencePtr redirectionPopup) {
    co_await _popupSystem->ShowPopupWaitUntilHidden(redirectionPopup, nullptr);
    // Set first, since the focus may be back before the call returns.
    _isWaitingForFocus = true;
    PlatformUtils::OpenApplicationSettings();
    co_await WaitUntil([&] { return !_isWaitingForFocus; });
}

void BaseLocalNotificationsSystem::Schedule() {
    std::vector<LocalNotificationData> notifications;
    for (const Ref<ILocalNotificationProvider>& provider : _localNotificationProviders.Values()) {
        // An empty provider reference is skipped, and the others still get their turn.
        if (provider) {
            std::ranges::move(provider->Provide(), std::back_inserter(notifications));
        }
    }
    Log::Info(fmt::format("[Local Notification] Scheduling: \"{}\" notifications", notifications.size()));

    // Stable, so reminders with equal times keep the order they were gathered in. Times of 3 h, 1
    // h and 1 h are sent as 1 h, 1 h and 3 h, with the numbers 1, 2 and 3.
    std::ranges::stable_sort(notifications, std::less(), &LocalNotificationData::triggerIn);
    int number = 0;
    for (LocalNotificationData& notification : notifications) {
        notification.title = _keyWordsReplacementSystem->Replace(notification.title);
        notification.message = _keyWordsReplacementSystem->Replace(notification.message);
        Log::Info(fmt::format("[Local Notification] Schedule: {}, {}, {}", notification.title, notification.message,
                              notification.triggerIn.ToString()));
        Send(notification, ++number);
    }
}

}
