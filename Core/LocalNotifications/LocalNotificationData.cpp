/*
 * Describes the four authored fields of a static reminder to the type system under their member
 * names, so that content can fill them in.
 */
#include "Core/LocalNotifications/LocalNotificationData.h"

namespace Kestrane::Core::Runtime::inline LocalNotifications {

KESTRANE_TYPE(LocalNotificationStaticData);

void LocalNotificationStaticData::Describe(Type<LocalNotificationStaticData>& type) {
    type.Is<BaseScriptableObject>()
        .Field("_message", &LocalNotificationStaticData::_message)
        .Field("_title", &LocalNotificationStaticData::_title)
        .Field("_icon", &LocalNotificationStaticData::_icon)
        .Field("_triggerIn", &LocalNotificationStaticData::_triggerIn);
}

}
