#pragma once

#include "Core/AsyncProcesses/BaseAsyncProcess.h"
#include "Core/Core.h"
#include "Core/ResourceLoading/IResourceHandle.h"
#include "Core/ResourceLoading/IResourceLoaderHub.h"
#include "Core/ResourceLoading/IResourcePreloader.h"
#include "Core/Synchronization/State.h"
#include "Match3/Levels/ILevelBuildStage.h"

#include <map>

namespace Kestrane::Core::Runtime::inline ResourceLoading {
class ResourceLoaderHub;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class ICurrentLevelInfoProvider;
class Level;
class LevelRoot;
}

namespace Kestrane::Match3::Runtime::inline Levels {

/// Turns the current level's layout into the board. Its stages read the layout while the scene initialises, and finish
/// their work when the builder is enabled.
class LevelBuilder final : public BaseBehaviour,
                           public virtual IInitable,
                           public IResourceLoaderHub,
                           public IObjectLifetimeOrderProvider,
                           public virtual IInjectable,
                           public virtual IDisposable {
public:
    /// Every stage has read the layout.
    Event<> LevelSynchronized;
    Event<> LevelLoaded;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override { ResetTransform(); }
    /// After the stages, which register as they initialise.
    int Order() const override { return 10; }

    PreloadStage Stage() const override { return PreloadStage::Default; }
    ProcessPtr Preload() override;
    ResourceHandlePtr Load() override;

    /// Throws `ArgumentError` if its order is taken.
    void RegisterBuildStage(Ref<ILevelBuildStage> stage);
    void UnregisterBuildStage(Ref<ILevelBuildStage> stage);

    /// Throws `FormatError` for a layout that the stages cannot read, and logs what a stage throws. After either, the
    /// level is not built.
    void Sync(Level& level);
    Ref<LevelRoot> FindLevelAndSync(Level& level);
    /// Also moves it to the builder's origin.
    Ref<LevelRoot> FindLevelRoot() const;
    bool IsLevelLoaded() const { return _isLevelLoaded; }

private:
    void OnEnable() override;

    Level& LevelToBuild() const;
    ResourceLoaderHub& Hub();
    std::unique_ptr<State> OpenLayout(const Level& level);
    void BuildAfterSync(Level& level);
    void ResetTransform() const;

    Ref<ICurrentLevelInfoProvider> _currentLevelInfoProvider;
    std::shared_ptr<ResourceLoaderHub> _resourceLoaderHub;

    std::map<LevelBuilderStageOrder, Ref<ILevelBuildStage>> _buildStages;
    /// Only a layout that every stage has read may be built.
    bool _isLayoutRead = false;
    bool _isLevelLoaded = false;
};

}
