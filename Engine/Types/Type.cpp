/*
 * Wraps a new object in the shared pointer that deletes it.
 */
#include "Engine/Types/Type.h"

namespace Kestrane::Engine {

std::shared_ptr<Object> Adopt(Object* object) {
    return std::shared_ptr<Object>(object);
}

}
