/*
 * Describes the cohort asset to the type system, with its weight as a field.
 */
#include "Core/AB/UserCohort.h"

namespace Kestrane::Core::Runtime::inline AB {

KESTRANE_TYPE(UserCohort);

void UserCohort::Describe(Type<UserCohort>& type) {
    type.Is<BaseScriptableObject>().Field("_weight", &UserCohort::_weight);
}

}
