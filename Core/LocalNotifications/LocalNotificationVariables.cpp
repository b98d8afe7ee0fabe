/*
 * Registers the variable asset and the set-variable action for the player's choice and for the
 * device's permission, each with its template base named in the macro, as these classes have no
 * `Describe` of their own.
 */
#include "Core/LocalNotifications/LocalNotificationVariables.h"

namespace Kestrane::Core::Runtime::inline LocalNotifications {

KESTRANE_TYPE(DataVariableAssetLocalNotificationState, DataVariableAssetWithDefault<LocalNotificationsState>);
KESTRANE_TYPE(DataVariableAssetLocalNotificationStateNative,
              DataVariableAssetWithDefault<LocalNotificationsStateNative>);
KESTRANE_TYPE(SetVariableActionLocalNotificationState,
              SetVariableActionBase<DataVariableAssetLocalNotificationState, LocalNotificationsState>);
KESTRANE_TYPE(SetVariableActionLocalNotificationStateNative,
              SetVariableActionBase<DataVariableAssetLocalNotificationStateNative, LocalNotificationsStateNative>);

}
