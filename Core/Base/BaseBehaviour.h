#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Base {

/// Base of the framework's and the game's components.
class BaseBehaviour : public Component {
public:
    static void Describe(Type<BaseBehaviour>& type);
};

}
