/*
 * Registers the level loading entry points by name; the cast picks the overload without a
 * parameter, as the name alone would be ambiguous.
 */
#include "Game/Rooms/LoadingSequenceM3.h"

namespace Kestrane::Game::Runtime::inline Rooms {

KESTRANE_TYPE(LoadingSequenceM3);

void LoadingSequenceM3::Describe(Type<LoadingSequenceM3>& type) {
    type.Is<BaseLoadingSequenceM3>()
        .Method("LoadCurrentMatch3Level",
                static_cast<void (LoadingSequenceM3::*)()>(&LoadingSequenceM3::LoadCurrentMatch3Level))
        .Method("LoadNextMatch3Level", &LoadingSequenceM3::LoadNextMatch3Level);
}

}
