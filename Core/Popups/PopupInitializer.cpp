/*
 * Passes the model in the arguments to a presenter hub; without a hub the arguments go unread.
 */
#include "Core/Popups/PopupInitializer.h"

#include "Core/Presenters/PresenterHub.h"

namespace Kestrane::Core::Runtime::inline Popups {

KESTRANE_TYPE(PopupInitializer, Popup);

void PopupInitializer::Initialize(const PopupArgsPtr& args) {
    Popup::Initialize(args);
    if (const Ref<PresenterHub> hub = GetComponent<PresenterHub>()) {
        hub->Initialize(Required(Cast<Args>(args)).Model);
    }
}

}
