/*
 * Builds the board of the current level from stages that are registered by order. Init reads the
 * layout through Sync, OnEnable builds with BuildAfterSync, and _isLayoutRead carries the outcome
 * from one to the other. Exceptions thrown by stages are logged and end the pass rather than
 * reaching the caller. Preload and Load are passed on to a resource hub.
 */
#include "Match3/Levels/LevelBuilder.h"

#include "Core/ResourceLoading/ResourceLoaderHub.h"
#include "Core/Synchronization/DeserializationState.h"
#include "Core/Synchronization/SerializationState.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelRoot.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline Levels {

KESTRANE_TYPE(LevelBuilder, BaseBehaviour, IInitable, IResourceLoaderHub, IObjectLifetimeOrderProvider, IInjectable,
              IDisposable);

void LevelBuilder::InjectDependencies(DependencyContainer& container) {
    _currentLevelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
}

void LevelBuilder::Init() {
    ResetTransform();
    _resourceLoaderHub = std::make_shared<ResourceLoaderHub>(this);
    Sync(LevelToBuild());
    FindLevelRoot();
}

ProcessPtr LevelBuilder::Preload() {
    return Hub().Preload();
}

ResourceHandlePtr LevelBuilder::Load() {
    return Hub().Load();
}

void LevelBuilder::RegisterBuildStage(Ref<ILevelBuildStage> stage) {
    const LevelBuilderStageOrder order = stage->StageOrder();
    // The first stage stays in place and the clash is reported, so a second one for the same order
    // is refused.
    if (!_buildStages.try_emplace(order, stage).second) {
        throw ArgumentError(fmt::format("An item with the same key has already been added. Key: {}", EnumName(order)),
                            "key");
    }
}

void LevelBuilder::UnregisterBuildStage(Ref<ILevelBuildStage> stage) {
    _buildStages.erase(stage->StageOrder());
}

void LevelBuilder::Sync(Level& level) {
    // Cleared first, so a layout that fails to open or a stage that throws leaves it false, and
    // BuildAfterSync then refuses to build.
    _isLayoutRead = false;
    // A layout that is no JSON object leaves here, for the caller to report.
    const std::unique_ptr<State> state = OpenLayout(level);
    try {
        // Runs over a copy, so a stage that registers or unregisters another meanwhile does not
        // disturb the loop. The map sorts by enum value, so GenerationSystem comes before
        // GridSystem.
        for (const auto& [order, stage] : std::map(_buildStages)) {
            stage->Sync(level, *state);
        }
        LevelSynchronized.Raise();
        _isLayoutRead = true;
    } catch (const std::exception& error) {
        Log::Error("Error while sync level '" + level.Name() + "'", &level);
        Log::Exception(error, &level);
    }
}

Ref<LevelRoot> LevelBuilder::FindLevelAndSync(Level& level) {
    Sync(level);
    return FindLevelRoot();
}

Ref<LevelRoot> LevelBuilder::FindLevelRoot() const {
    // Inactive children are searched too; with no root the result is null.
    const Ref<LevelRoot> root = GetComponentInChildren<LevelRoot>(Inactive::Include);
    if (root) {
        root->GetTransform()->SetLocalPosition({});
    }
    return root;
}

void LevelBuilder::OnEnable() {
    BuildAfterSync(LevelToBuild());
}

Level& LevelBuilder::LevelToBuild() const {
    // Throws while no level has been prepared; Init and OnEnable call this outside the try blocks,
    // so that error reaches their caller.
    return Required(Required(_currentLevelInfoProvider->GetCurrentLevelInfo()).GetLevel());
}

ResourceLoaderHub& LevelBuilder::Hub() {
    // Made on demand, so Preload and Load work before Init as well.
    if (!_resourceLoaderHub) {
        _resourceLoaderHub = std::make_shared<ResourceLoaderHub>(this);
    }
    return *_resourceLoaderHub;
}

std::unique_ptr<State> LevelBuilder::OpenLayout(const Level& level) {
    if (!level.LayoutDocument()) {
        // The stages write what the scene gave them into a tree that nobody reads, and so keep it.
        return std::make_unique<SerializationState>();
    }
    // The level read its layout as it loaded; the stages only walk the document, and so may share it.
    return std::make_unique<DeserializationState>(level.LayoutDocument());
}

void LevelBuilder::BuildAfterSync(Level& level) {
    try {
        // Half-read stages would build a board that the layout does not describe.
        if (!_isLayoutRead) {
            throw InvalidOperationError("The level's layout has not been read.");
        }
        // One copy serves both loops, so the stages told that the layout was read are the same
        // ones that hear that the level is built.
        const auto stages = _buildStages;
        for (const auto& [order, stage] : stages) {
            stage->OnBuildingLevelSynchronized(level);
        }
        for (const auto& [order, stage] : stages) {
            stage->OnLevelBuilt();
        }
        // Set before the event, so its handlers already find the level marked as loaded.
        _isLevelLoaded = true;
        LevelLoaded.Raise();
    } catch (const std::exception& error) {
        Log::Error("Error while building level '" + level.Name() + "'", &level);
        Log::Exception(error, &level);
    }
}

void LevelBuilder::ResetTransform() const {
    GetTransform()->SetLocalScale({1, 1, 1});
    GetTransform()->SetLocalPosition({});
}

}
