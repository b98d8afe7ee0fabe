#pragma once

#include "Match3/Levels/BaseLoadingSequenceM3.h"

namespace Kestrane::Game::Runtime::inline Rooms {

/// Takes the player from the rooms screen, or from a level, into the selected level.
class LoadingSequenceM3 final : public BaseLoadingSequenceM3 {
public:
    static void Describe(Type<LoadingSequenceM3>& type);

    void LoadCurrentMatch3Level() override { LoadCurrentMatch3LevelInternal(); }
    void LoadCurrentMatch3Level(LoadingSystem::LoadingScreenType screenType) override {
        LoadCurrentMatch3LevelInternal(screenType);
    }
    ProcessPtr LoadNextMatch3Level() override { return LoadNextMatch3LevelInternal(); }
};

}
