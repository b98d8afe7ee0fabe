/*
 * Gives each of the two notification states a variable asset and an action that sets it.
 */
#pragma once

#include "Core/DataVariables/DataVariableAssets.h"
#include "Core/DataVariables/SetVariableActions.h"
#include "Core/LocalNotifications/ILocalNotificationsSystem.h"

namespace Kestrane::Core::Runtime::inline LocalNotifications {

// The permission popups leave the player's answers in these shared variables.

class DataVariableAssetLocalNotificationState final : public DataVariableAssetWithDefault<LocalNotificationsState> {};
// A separate type from the player's choice, since its enum also has Unknown.
class DataVariableAssetLocalNotificationStateNative final
    : public DataVariableAssetWithDefault<LocalNotificationsStateNative> {};

// Asset and enum have to go together: the action names the asset that holds the same enum.
class SetVariableActionLocalNotificationState final
    : public SetVariableActionBase<DataVariableAssetLocalNotificationState, LocalNotificationsState> {};
class SetVariableActionLocalNotificationStateNative final
    : public SetVariableActionBase<DataVariableAssetLocalNotificationStateNative, LocalNotificationsStateNative> {};

}
