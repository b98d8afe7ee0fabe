/*
 * Declares the owner of the level handle together with the state of its picker. LoadLevelAsset
 * fills the handle and DisposeLevelAsset empties it, and CurrentLevel reads through it. The
 * selection is separate state: picking a level or winning one changes it, but only picking also
 * loads.
 */
#pragma once

#include "Core/AsyncProcesses/BaseAsyncProcess.h"
#include "Core/Core.h"
#include "Core/ResourceLoading/IAssetHandle.h"
#include "Match3/Levels/CurrentLevelInfo.h"
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelReference.h"

namespace Kestrane::Core::Runtime::inline Debug {
class CheatPanel;
class CheatPanelCategory;
}
namespace Kestrane::Core::Runtime::inline GameStates {
class GameStatesAgent;
class GameStatesSystem;
}
namespace Kestrane::Core::Runtime::inline ResourceLoading {
class AssetManager;
}
namespace Kestrane::Core::Runtime::inline SceneLoading {
class SceneAssetsDatabase;
}
namespace Kestrane::Engine {
class GuiSkin;
}
namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelSuccessAgent;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class LevelPack;
}

namespace Kestrane::Match3::Runtime::inline Levels {

/// Holds the loaded asset of the level being played, and offers testers a level picker.
class LevelSystem final : public BaseBehaviour,
                          public virtual IInjectable,
                          public virtual IInitable,
                          public virtual IDisposable {
public:
    static void Describe(Type<LevelSystem>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    /// Does nothing while a level is held, whichever that is: dispose that first.
    ProcessPtr LoadLevelAsset(const LevelReference& level, const std::shared_ptr<LevelPack>& pack);
    // May be called when no level is held. The cached reference is left as it was.
    void DisposeLevelAsset();
    /// Null unless a level is held and has loaded.
    std::shared_ptr<Level> CurrentLevel() const;
    // The level last accepted by LoadLevelAsset, which may no longer be held.
    const LevelReference& CachedCurrentLevelReference() const { return _cachedCurrentLevelReference; }
    const std::shared_ptr<LevelPack>& Pack() const { return _levelPack; }

    // Registered with the cheat panel by Init under the category below, and removed with that same
    // category by Dispose.
    void DrawCheats(const Rect& area, const GuiSkin& skin);

private:
    void OnCheatPanelActivityChanged(bool isActive);
    void OnMatch3Loaded(Ref<GameStatesAgent> agent);
    void OnMatch3Unloaded(Ref<GameStatesAgent> agent);
    void OnLevelSucceeded(const std::shared_ptr<CurrentLevelInfo>& levelInfo);
    void DrawLevels(const std::shared_ptr<LevelPack>& pack);

    std::shared_ptr<LevelPack> _levelPack;
    std::shared_ptr<CheatPanelCategory> _category;

    Ref<AssetManager> _assetManager;
    std::shared_ptr<SceneAssetsDatabase> _sceneAssetsDatabase;
    Ref<CheatPanel> _baseCheatPanel;
    Ref<GameStatesSystem> _gameStatesSystem;

    LevelReference _cachedCurrentLevelReference;
    // Set as soon as a load starts, so being non-null does not mean that the level is ready.
    AssetHandlePtr<Level> _loadedLevelHandle;
    // Created when the Match3 state loads and given up when it unloads.
    std::shared_ptr<LevelSuccessAgent> _levelSuccessAgent;

    // The picker's own selection, and the pack that it has open.
    std::string _selectedLevelPackName;
    // Stays -1 until a level is picked or won.
    int _selectedLevelIndex = -1;
    // Null while the picker shows its list of packs.
    std::shared_ptr<LevelPack> _selectedCheatsLevelPack;
};

}
