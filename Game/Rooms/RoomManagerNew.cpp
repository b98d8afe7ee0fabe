/*
 * Turns a pack name and an index into a loaded level, an info object for it and finally the match
 * scene. PreloadLevelAsset settles the pack and the index, then LoadLevelAndInfo runs two steps:
 * the level system loads the asset, and _currentLevelInfo is built from it. LoadLevelScene starts
 * nothing without that info, so a preload has to come before it. A choice left in _levelIdFromMeta
 * steers the next preload, while NextLevelIndex moves the selection on after a win and records
 * progress in the preferences.
 */
#include "Game/Rooms/RoomManagerNew.h"

#include "Core/AsyncProcesses/CompletedAsyncProcess.h"
#include "Core/AsyncProcesses/DeferredAsyncProcess.h"
#include "Core/AsyncProcesses/SequentialAsyncProcess.h"
#include "Core/SceneLoading/LoadingSteps.h"
#include "Core/Synchronization/State.h"
#include "Engine/Files/Preferences.h"
#include "Game/Rooms/RoomData.h"
#include "Match3/Levels/LevelPackSelector.h"
#include "Match3/Levels/LevelSystem.h"

#include <fmt/format.h>

namespace Kestrane::Game::Runtime::inline Rooms {

namespace {

// Compares the packs themselves, not the pointers; a missing pack matches nothing, not even
// another missing one.
bool IsSamePack(const std::shared_ptr<LevelPack>& one, const std::shared_ptr<LevelPack>& other) {
    return one && other && *one == *other;
}

}

KESTRANE_TYPE(RoomManagerNew);

void RoomManagerNew::Describe(Type<RoomManagerNew>& type) {
    type.Is<BaseBehaviour, ICurrentLevelInfoProvider, ILevelLoader, ILevelSelection, ISceneLoadable, ISynchronizable,
            IInjectable, IInitable, IDisposable>()
        .Field("_match3SceneRef", &RoomManagerNew::_match3SceneRef)
        .Field("_metaSceneRef", &RoomManagerNew::_metaSceneRef)
        .Field("_levelPackContainer", &RoomManagerNew::_levelPackContainer)
        .Field("_roomLevelMap", &RoomManagerNew::_roomLevelMap)
        .Field("_roomDataMap", &RoomManagerNew::_roomDataMap)
        .Field("_rooms", &RoomManagerNew::_rooms)
        .Method("PreloadLevelAsset", &RoomManagerNew::PreloadLevelAsset)
        .Method("NextLevelIndex", &RoomManagerNew::NextLevelIndex);
}

void RoomManagerNew::InjectDependencies(DependencyContainer& container) {
    _levelSystem = container.Resolve<LevelSystem>();
    _loadingSystem = container.Resolve<LoadingSystem>();
    _levelPackSelector = container.Resolve<ILevelPackSelector>();
}

void RoomManagerNew::Sync(State& state) {
    state.SyncString("LevelPackName", _selectedLevelPackName);
    state.SyncInt("LevelIndex", _selectedLevelIndex);
}

// The strict lookup: unlike ResolvePack it neither falls back to another pack nor changes the
// selection. Null entries in the container are skipped.
std::shared_ptr<LevelPack> RoomManagerNew::FindPack(const std::string& name) const {
    for (const std::shared_ptr<LevelPack>& pack : Required(_levelPackContainer)) {
        if (pack && pack->Name() == name) {
            return pack;
        }
    }
    throw InvalidOperationError(fmt::format("There is no level pack '{}'", name));
}

// Settles the selection as well as reading it. Without a name it asks the selector; a name that
// matches no pack is replaced by that of the first pack, so later FindPack calls succeed.
std::shared_ptr<LevelPack> RoomManagerNew::ResolvePack() {
    if (_selectedLevelPackName.empty()) {
        if (const std::shared_ptr<LevelPack> chosen = _levelPackSelector->GetLevelPack()) {
            _selectedLevelPackName = chosen->Name();
        }
    }
    // The index is -1 until something is chosen. Only the lower end is settled here;
    // PreloadLevelAsset checks the upper one.
    _selectedLevelIndex = std::max(_selectedLevelIndex, 0);
    const auto& packs = Required(_levelPackContainer).GetAssets();
    for (const std::shared_ptr<LevelPack>& pack : packs) {
        if (pack && pack->Name() == _selectedLevelPackName) {
            return pack;
        }
    }
    if (packs.empty() || !packs.front()) {
        throw InvalidOperationError("The game has no level pack");
    }
    _selectedLevelPackName = packs.front()->Name();
    return packs.front();
}

ProcessPtr RoomManagerNew::PreloadLevelAsset() {
    const std::shared_ptr<LevelPack> pack = ResolvePack();
    // A pending choice replaces the index before the range check, so it is wrapped in the same
    // way: index 10 in a pack of 10 levels becomes 0.
    if (_levelIdFromMeta >= 0) {
        _selectedLevelIndex = _levelIdFromMeta;
    }
    if (_selectedLevelIndex >= std::ssize(pack->Levels())) {
        _selectedLevelIndex = 0;
    }
    // Pack and index must both match for the loaded level to be kept, and _fromMeta overrules even
    // that. The pending choice is used up on this path too, or it would override the selection at
    // the next preload.
    if (_currentLevelInfo && IsSamePack(_currentLevelInfo->Pack(), pack) &&
        _currentLevelInfo->Index() == _selectedLevelIndex && !_fromMeta) {
        _levelIdFromMeta = -1;
        return CompletedAsyncProcess::Instance();
    }
    // The forced reload counts for one preload only.
    _fromMeta = false;
    _levelSystem->DisposeLevelAsset();
    _cachedCurrentLevelReference = pack->Levels()[_selectedLevelIndex];
    _levelIdFromMeta = -1;
    return LoadLevelAndInfo(pack);
}

ProcessPtr RoomManagerNew::Load() {
    // The manager's scene serves the whole game, and the rooms screen can still offer every other level.
    const std::shared_ptr<DeferredAsyncProcess> loaded = DeferredAsyncProcess::Create();
    // The caller gets a process of its own, begun once the preload settles, because handing back
    // the preload itself would pass on its failure.
    LoadingSteps::WhenSettled(PreloadLevelAsset(), [loaded] { loaded->BeginProcess(nullptr); });
    return loaded;
}

ProcessPtr RoomManagerNew::LoadLevelAndInfo(const std::shared_ptr<LevelPack>& pack) {
    // Level and pack are held by value in the steps, so a change of the selection while they run
    // does not alter what is loaded.
    const LevelReference level = pack->Levels()[_selectedLevelIndex];
    const Ref<RoomManagerNew> self = this;
    return SequentialAsyncProcess::Create({
        {[self, level, pack]() -> ProcessPtr { return self->_levelSystem->LoadLevelAsset(level, pack); }, 1},
        // The info names the selected pack: the level system holds one configured pack, whatever was selected.
        {[self, level, pack]() -> ProcessPtr {
             // The asset can only be asked for in this second step, once the first has loaded it;
             // null here means that the load gave no level.
             const std::shared_ptr<Level> asset = self->_levelSystem->CurrentLevel();
             return asset ? self->CreateLevelInfo(level, asset, pack) : self->ForgetUnloadedLevel(level);
         },
         1},
    });
}

ProcessPtr RoomManagerNew::ForgetUnloadedLevel(const LevelReference& level) {
    // A level whose content could not be read has no board to build: no level is current, so none is started, and
    // the next preload tries again. The load has already logged which file and field were at fault.
    _levelSystem->DisposeLevelAsset();
    _currentLevelInfo = nullptr;
    const ProcessPtr failed = DeferredAsyncProcess::Create();
    failed->OnErrorOccured(
        std::make_exception_ptr(ContentError(fmt::format("The level '{}' could not be loaded.", level.Key()))), true);
    return failed;
}

ProcessPtr RoomManagerNew::CreateLevelInfo(const LevelReference& level, const std::shared_ptr<Level>& asset,
                                           const std::shared_ptr<LevelPack>& pack) {
    // The index is looked up from the level itself, and it also ends the info's name: level 4 of a
    // pack named Main gives Main_4.
    const int index = Required(pack).FindLevelIndex(level);
    _currentLevelInfo =
        std::make_shared<CurrentLevelInfo>(fmt::format("{0}_{1}", pack->Name(), index), index, asset, pack);
    return CompletedAsyncProcess::Instance();
}

ProcessPtr RoomManagerNew::LoadLevelScene(LoadingSystem::LoadingScreenType screenType) {
    if (!_currentLevelInfo) {
        return CompletedAsyncProcess::Instance();
    }
    const ProcessPtr loading = _loadingSystem->LoadSceneSingle(_match3SceneRef, screenType);
    if (_metaSceneRef) {
        // The process returned below stays that of the match scene, so the caller is told of the
        // failure even when the rooms are loaded instead. Without a meta scene there is no such
        // fallback.
        loading->DoWhenErrorOccured({this, [this](const std::exception_ptr&) {
                                         _loadingSystem->LoadSceneSingle(_metaSceneRef,
                                                                         LoadingSystem::LoadingScreenType::Location);
                                     }});
    }
    return loading;
}

// Does not advance the index: it plays whatever is selected when the preload step runs, so
// NextLevelIndex has to be called first to move on.
ProcessPtr RoomManagerNew::LoadNextLevelScene() {
    const Ref<RoomManagerNew> self = this;
    return SequentialAsyncProcess::Create({
        {[self]() -> ProcessPtr {
             self->_levelSystem->DisposeLevelAsset();
             return CompletedAsyncProcess::Instance();
         },
         1},
        {[self]() -> ProcessPtr { return self->PreloadLevelAsset(); }, 1},
        {[self]() -> ProcessPtr { return self->LoadLevelScene(); }, 1},
    });
}

ProcessPtr RoomManagerNew::LoadNextLevelScene(int index) {
    _selectedLevelIndex = index;
    // Makes the preload load the level again even if this index is the current one. A choice still
    // pending in _levelIdFromMeta would take precedence over the index given here.
    _fromMeta = true;
    if (_selectedLevelIndex >= std::ssize(FindPack(_selectedLevelPackName)->Levels())) {
        _selectedLevelIndex = 0;
    }
    return LoadNextLevelScene();
}

// Winning level 3 of 10 stores 3 as the level won and selects 4; winning level 9 selects 0.
void RoomManagerNew::NextLevelIndex() {
    const std::shared_ptr<LevelPack> pack = FindPack(_selectedLevelPackName);
    _winLevelId = _selectedLevelIndex;
    if (++_selectedLevelIndex >= std::ssize(pack->Levels())) {
        _selectedLevelIndex = 0;
    }
    auto& preferences = Services::Get<Preferences>();
    // The stored value only ever rises, so replaying an early level locks nothing: with 7 stored,
    // winning level 2 selects 3 and leaves the 7.
    if (preferences.GetInt(LevelAmountDoneKey, 0) < _selectedLevelIndex) {
        preferences.SetInt(LevelAmountDoneKey, _selectedLevelIndex);
    }
}

std::shared_ptr<RoomId> RoomManagerNew::RoomID() const {
    // The map lookup only logs. The room itself is taken from _rooms by the level's index, so that
    // list has to follow the order of the levels.
    if (!_roomLevelMap.ContainsKey(_cachedCurrentLevelReference)) {
        Log::Error("resRoom in RoomManagerNew is null!", this);
    }
    if (_selectedLevelIndex < 0 || _selectedLevelIndex >= std::ssize(_rooms)) {
        throw ArgumentOutOfRangeError(fmt::format("No room is listed for level {}", _selectedLevelIndex));
    }
    return _rooms[_selectedLevelIndex];
}

const AssetReference<GameObject>& RoomManagerNew::GetRoomPrefabByRoomID(const std::shared_ptr<RoomId>& room) const {
    return Required(_roomDataMap.FindFirst(room)).RoomPrefabRef();
}

// A negative index becomes 0 in ResolvePack. One past the end is not wrapped as it is in a
// preload, but rejected by at(). The pending choice in _levelIdFromMeta is left for the next
// preload.
ProcessPtr RoomManagerNew::CreateLevelInfoFromMeta(int index) {
    _selectedLevelIndex = index;
    const std::shared_ptr<LevelPack> pack = ResolvePack();
    _cachedCurrentLevelReference = pack->Levels().at(_selectedLevelIndex);
    return LoadLevelAndInfo(pack);
}

}
