/*
 * Registers the behaviour's type and binds its list of animation players and its priority to named
 * fields.
 */
#include "Match3/Grid/BaseGridAnimatee.h"

namespace Kestrane::Match3::Runtime::inline Grid {

KESTRANE_TYPE(BaseGridAnimatee);

void BaseGridAnimatee::Describe(Type<BaseGridAnimatee>& type) {
    type.Is<BaseBehaviour, IGridAnimatee>()
        .Field("_simpleAnimationPlayers", &BaseGridAnimatee::_simpleAnimationPlayers)
        .Field("_priority", &BaseGridAnimatee::_priority);
}

}
