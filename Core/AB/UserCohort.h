#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline AB {

/// One test group of players. Its asset's name is what analytics and the cheat panel call it.
class UserCohort final : public BaseScriptableObject {
public:
    static void Describe(Type<UserCohort>& type);

    /// Its share of the draw.
    int Weight() const { return _weight; }

private:
    int _weight = 1;
};

}
