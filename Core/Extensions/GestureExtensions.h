#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Engine {
class Gesture;
}

namespace Kestrane::Core::Runtime::inline Extensions {

class GestureExtensions {
public:
    /// Takes the gesture's pointers from it and gives them, as new ones, to `exclusive`. Does nothing while something
    /// else has the input to itself.
    static void TryCancelGesture(Ref<Gesture> gesture, Ref<Transform> exclusive);
};

}
