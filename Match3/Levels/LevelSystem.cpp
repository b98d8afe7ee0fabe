/*
 * Loads and releases the asset of one level at a time, tracks which level of the pack is selected,
 * and draws the picker in the cheat panel. Init hooks it to the panel and to the loading and
 * unloading of the Match3 state. While that state is loaded, a success agent reports won levels,
 * and each win moves the selected index on. The picker and outside callers share one handle, so a
 * held level must be disposed before another can be loaded.
 */
#include "Match3/Levels/LevelSystem.h"

#include "Core/AsyncProcesses/CompletedAsyncProcess.h"
#include "Core/Debug/CheatPanel.h"
#include "Core/GameStates/GameStatesAgent.h"
#include "Core/GameStates/GameStatesSystem.h"
#include "Core/ResourceLoading/AssetManager.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"
#include "Engine/DebugGui/Gui.h"
#include "Match3/LevelCompletion/LevelSuccessAgent.h"
#include "Match3/Levels/LevelPack.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline Levels {

namespace {

constexpr Color Selected{0, 1, 0, 1};
constexpr float Indent = 10;

}

KESTRANE_TYPE(LevelSystem);

void LevelSystem::Describe(Type<LevelSystem>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Field("_levelPack", &LevelSystem::_levelPack)
        .Field("_category", &LevelSystem::_category);
}

void LevelSystem::InjectDependencies(DependencyContainer& container) {
    _assetManager = container.Resolve<AssetManager>();
    _sceneAssetsDatabase = container.Resolve<SceneAssetsDatabase>();
    _baseCheatPanel = container.Resolve<CheatPanel>();
    _gameStatesSystem = container.Resolve<GameStatesSystem>();
}

void LevelSystem::Init() {
    _baseCheatPanel->ActivityChanged += {this, &LevelSystem::OnCheatPanelActivityChanged};
    _baseCheatPanel->AddDrawer(_category, {this, &LevelSystem::DrawCheats});
    _gameStatesSystem->AddStateLoadedListener(GameStatesSystem::States::Match3, {this, &LevelSystem::OnMatch3Loaded});
    _gameStatesSystem->AddStateUnLoadedListener(GameStatesSystem::States::Match3,
                                                {this, &LevelSystem::OnMatch3Unloaded});
}

void LevelSystem::Dispose() {
    DisposeLevelAsset();
    // The panel and the states system are checked first because either may already be gone at this
    // point.
    if (_baseCheatPanel) {
        _baseCheatPanel->ActivityChanged -= {this, &LevelSystem::OnCheatPanelActivityChanged};
        _baseCheatPanel->RemoveDrawer(_category, {this, &LevelSystem::DrawCheats});
    }
    if (_gameStatesSystem) {
        _gameStatesSystem->RemoveStateLoadedListener(GameStatesSystem::States::Match3,
                                                     {this, &LevelSystem::OnMatch3Loaded});
        _gameStatesSystem->RemoveStateUnLoadedListener(GameStatesSystem::States::Match3,
                                                       {this, &LevelSystem::OnMatch3Unloaded});
    }
}

ProcessPtr LevelSystem::LoadLevelAsset(const LevelReference& level, const std::shared_ptr<LevelPack>& /*pack*/) {
    // A held handle wins over the request: neither the cached reference nor the handle changes,
    // and the caller gets a process that is already complete.
    if (_loadedLevelHandle) {
        return CompletedAsyncProcess::Instance();
    }
    // Remembered apart from the handle, so it still names the level after DisposeLevelAsset.
    _cachedCurrentLevelReference = level;
    _loadedLevelHandle =
        _assetManager->LoadAssetAsync(level, Required(_sceneAssetsDatabase).FindRef(GetGameObject()->GetScene()));
    return _loadedLevelHandle->LoadProcess();
}

void LevelSystem::DisposeLevelAsset() {
    // The member is emptied before the handle is disposed, so CurrentLevel gives null from here on
    // and a second call finds nothing to release.
    if (const auto handle = std::exchange(_loadedLevelHandle, nullptr)) {
        handle->Dispose();
    }
}

std::shared_ptr<Level> LevelSystem::CurrentLevel() const {
    return _loadedLevelHandle ? _loadedLevelHandle->GetAsset() : nullptr;
}

// The agent is made by the instantiator of the loaded state, and OnMatch3Unloaded hands it back to
// the instantiator of the state agent that it receives.
void LevelSystem::OnMatch3Loaded(Ref<GameStatesAgent> agent) {
    _levelSuccessAgent = agent->GetInstantiator()->InstantiateObject<LevelSuccessAgent>();
    _levelSuccessAgent->LevelSucceeded += {this, &LevelSystem::OnLevelSucceeded};
}

void LevelSystem::OnMatch3Unloaded(Ref<GameStatesAgent> agent) {
    // Does nothing if no agent was created. Otherwise the handler is removed before the agent is
    // disposed.
    if (const auto levelSuccessAgent = std::exchange(_levelSuccessAgent, nullptr)) {
        levelSuccessAgent->LevelSucceeded -= {this, &LevelSystem::OnLevelSucceeded};
        agent->GetInstantiator()->DisposeObject(levelSuccessAgent);
    }
}

// Only moves the index and loads nothing. With three levels, 0 goes to 1, and 2 goes back to 0
// because 3 is out of range. From the initial -1 it goes to 0.
void LevelSystem::OnLevelSucceeded(const std::shared_ptr<CurrentLevelInfo>& /*levelInfo*/) {
    const int next = _selectedLevelIndex + 1;
    _selectedLevelIndex = next < static_cast<int>(Required(_levelPack).Levels().size()) ? next : 0;
}

// Closing the panel returns the picker to its list of packs, while the selected level is kept.
void LevelSystem::OnCheatPanelActivityChanged(bool isActive) {
    if (!isActive) {
        _selectedCheatsLevelPack = nullptr;
    }
}

// Shows one of two pages: the pack list while no pack is open, otherwise the levels of the open
// pack. A press only changes which pack is open, and the other page appears at the next draw.
void LevelSystem::DrawCheats(const Rect& /*area*/, const GuiSkin& /*skin*/) {
    if (!_selectedCheatsLevelPack) {
        Gui::Label("Packs:");
        if (_levelPack) {
            const bool isSelected = _selectedLevelPackName == _levelPack->Name();
            if (Gui::Button(_levelPack->Name(), {.color = isSelected ? Selected : Color::White()})) {
                _selectedCheatsLevelPack = _levelPack;
            }
        }
        return;
    }
    if (Gui::Button("Back")) {
        _selectedCheatsLevelPack = nullptr;
        return;
    }
    DrawLevels(_selectedCheatsLevelPack);
}

void LevelSystem::DrawLevels(const std::shared_ptr<LevelPack>& pack) {
    Gui::Label("Levels:");
    // A copy held for the whole loop, so that the reference passed to LoadLevelAsset stays valid
    // whatever loading does to the pack.
    const std::vector<LevelReference> levels = pack->Levels();
    for (int index = 0; index < static_cast<int>(levels.size()); ++index) {
        const LevelReference& level = levels[static_cast<std::size_t>(index)];
        const bool isSelected = index == _selectedLevelIndex && _selectedLevelPackName == pack->Name();
        Gui::BeginRow();
        Gui::Space(Indent);
        const bool isPressed = Gui::Button(fmt::format("{}: {}", index, level.AssetGUID()),
                                           {.color = isSelected ? Selected : Color::White()});
        // The row is closed before the press is handled, so that the layout is balanced by the
        // time a level is released and loaded.
        Gui::EndRow();
        if (isPressed) {
            _selectedLevelPackName = pack->Name();
            _selectedLevelIndex = index;
            // Has to precede the load, since LoadLevelAsset ignores its argument while a handle is
            // held.
            DisposeLevelAsset();
            LoadLevelAsset(level, pack);
        }
    }
    Gui::Space(Indent);
}

}
