// The level layout reader: a layout document, written back as the game writes trees, then opened as a level is opened.
// The level builder and the board's own stages read it and build the board from the game's own pieces, which a layout
// names by origin number. What the board needs of the rest of a level is there or stands empty.

#include "Core/Audio/AudioSystem.h"
#include "Core/Debug/DebugStatesSystem.h"
#include "Core/DependencyInjection/Context.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/General/CustomRandom.h"
#include "Core/ObjectLifetime/ObjectLifetimeHandler.h"
#include "Core/ResourceLoading/AssetManager.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"
#include "Match3/ChipGeneration/GenerationSystem.h"
#include "Match3/ChipTags/ChipTagContainer.h"
#include "Match3/ExplosionEffect/ExplosionEffectSystem.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/Gravity/GravitySystem.h"
#include "Match3/Grid/GridAnimator.h"
#include "Match3/Grid/GridPresentersSorter.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Grid/GridZoneSystem.h"
#include "Match3/Grid/Match3CameraAligner.h"
#include "Match3/Impacting/ImpactSystem.h"
#include "Match3/Impacting/ImpactType.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelBuilder.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"
#include "Match3/Levels/LevelResourcesPreloader.h"
#include "Match3/Matching/MatchSystem.h"
#include "Match3/Requirements/IGoalsSystem.h"
#include "Match3/StartSequence/LevelStartNotifier.h"
#include "Tests/Support/StandaloneContext.h"
#include "Tools/Fuzz/StateReading.h"

#include <fstream>

namespace {

using namespace Kestrane;
using namespace Kestrane::Match3::Runtime;
using Kestrane::Tests::StandaloneContext;

class FuzzedLevel final : public Object, public ICurrentLevelInfoProvider {
public:
    std::shared_ptr<CurrentLevelInfo> GetCurrentLevelInfo() const override { return info; }
    LevelReference CurrentLevelReference() const override { return {}; }

    std::shared_ptr<CurrentLevelInfo> info;
};

/// A level whose goals are none.
class NoGoals final : public BaseBehaviour, public IGoalsSystem {
public:
    const RequirementInstances& Goals() const override { return _goals; }

private:
    RequirementInstances _goals;
};

KESTRANE_TYPE(NoGoals, BaseBehaviour);

/// The level object with the board's stages, and the systems that its pieces work with, as the level scene holds them.
constexpr std::string_view LevelTemplate = R"({"name": "Level", "active": false, "children": [
    {"name": "Systems", "components": [{"type": "GameControlsSystem"},
      {"type": "FieldStabilizationSystem", "_gameMode": "Controls/Modes#BoardAtRest"}, {"type": "ImpactSystem"},
      {"type": "GravitySystem", "enabled": false}]},
    {"name": "Builder", "components": [{"type": "LevelBuilder"}], "children": [
      {"name": "Root", "components": [{"type": "LevelRoot"}], "children": [
        {"name": "Grid", "components": [{"type": "GridSystem", "_cellWidth": 1.72, "_cellHeight": 1.72},
          {"type": "GenerationSystem"}, {"type": "PredefinedVariativeChipGenerationSystem"},
          {"type": "GridZoneSystem", "_zoneChangingControlsMode": "Controls/Modes#Locked",
           "_previewControlsMode": "Controls/Modes#Locked"},
          {"type": "GridAnimator", "_controlsMode": "Controls/Modes#Locked", "_initTriggerName": "Init",
           "_hiddenStateName": "Hidden", "_stabilizationOrder": "Board/Orders#ShowGravity"},
          {"type": "GridPresentersSorter"}, {"type": "LevelResourcesPreloader"}]}]}]}]})";
/// What the pieces resolve but building a board never calls on, left uninjected outside the level.
constexpr std::string_view UninjectedTemplate = R"({"name": "Uninjected", "active": false, "components": [
    {"type": "MatchSystem"}, {"type": "DebugStatesSystem"}, {"type": "LevelStartNotifier"},
    {"type": "Match3CameraAligner"}, {"type": "AssetManager"}, {"type": "NoGoals"}, {"type": "AudioSystem"},
    {"type": "ExplosionEffectSystem"}]})";

struct Run {
    std::filesystem::path folder;
    std::optional<Application> application;
};

Run& TheRun() {
    static Run run;
    return run;
}

void WriteContent(const std::string& name, std::string_view text) {
    const std::filesystem::path file = TheRun().folder / "Content" / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

/// Opens a level of this layout and builds it, as entering the level does, then unloads it all. The builder logs what
/// it refuses; only a crash, a hang or a sanitizer report is a finding.
void OpenLevel(std::string layout) {
    auto level = std::static_pointer_cast<Level>(TypeOf<Level>().Create());
    Required(BindField(*level, "_levelLayout")->As<std::string>()) = std::move(layout);
    const auto currentLevel = std::make_shared<FuzzedLevel>();
    currentLevel->info = std::make_shared<CurrentLevelInfo>("Pack_0", 0, level, nullptr);

    const Ref<GameObject> root = GameObject::Create("FuzzContext");
    root->SetActive(false);
    const Ref<StandaloneContext> context = root->AddComponent<StandaloneContext>();
    root->AddComponent<ObjectLifetimeHandler>()->SetObjectsCollectionType(ObjectsCollectionType::Prefab);
    root->SetActive(true);
    const Ref<GameObject> uninjected = Assets::Load<GameObject>("Fuzz/Uninjected")->Clone();
    try {
        context->BindSceneComponent<GameControlsSystem>();
        context->BindSceneComponent<FieldStabilizationSystem>();
        context->BindSceneComponent<ImpactSystem>();
        context->BindSceneComponent<GravitySystem>();
        context->BindSceneComponent<LevelBuilder>();
        context->BindSceneComponent<GridSystem>();
        context->BindSceneComponent<GenerationSystem>();
        context->BindSceneComponent<GridZoneSystem>();
        context->BindSceneComponent<GridAnimator>();
        context->BindSceneComponent<GridPresentersSorter>();
        context->BindInstance(uninjected->GetComponent<MatchSystem>());
        context->BindInstance(uninjected->GetComponent<DebugStatesSystem>());
        context->BindInstance(uninjected->GetComponent<LevelStartNotifier>());
        context->BindInstance(uninjected->GetComponent<Match3CameraAligner>());
        context->BindInstance(uninjected->GetComponent<AssetManager>());
        context->BindInstance(uninjected->GetComponent<AudioSystem>());
        context->BindInstance(uninjected->GetComponent<ExplosionEffectSystem>());
        context->BindInstance(Assets::Load<ImpactType>("Board/Impacts#ChipReplace"), "ChipReplace");
        context->BindInstance(Assets::Load<ImpactType>("Board/Impacts#ChipBonusReplace"), "ChipBonusReplace");
        context->BindInstance(std::static_pointer_cast<SceneAssetsDatabase>(TypeOf<SceneAssetsDatabase>().Create()));
        context->BindSceneComponent<LevelResourcesPreloader>();
        context->BindInstance<IGoalsSystem>(Ref<IGoalsSystem>(uninjected->GetComponent<NoGoals>()));
        context->BindInstance<ICustomRandom>(std::make_shared<CustomRandom>(std::vector<int>{1}), "Random");
        context->BindInstance(Assets::Load<LevelBuilderOriginsFactory>("Board/Origins"));
        context->BindInstance(Assets::Load<ChipTagContainer>("Board/AllTags"));
        context->BindInstance(std::make_shared<JsonNodeSerializer>());
        context->BindInstance<ICurrentLevelInfoProvider>(Ref<ICurrentLevelInfoProvider>(currentLevel));
        const Ref<GameObject> board = context->GetInstantiator()->Instantiate(Assets::Load<GameObject>("Fuzz/Level"));
        // The chips' views load between reading the layout and building the board, as behind a loading screen.
        const ProcessPtr preload = board->GetComponentInChildren<LevelBuilder>(Inactive::Include)->Preload();
        for (int frame = 0; frame < 600 && preload->KeepWaiting(); ++frame) {
            TheRun().application->RunFrame(1.0 / 60);
        }
        board->SetActive(true);
    } catch (const Error&) {
        // A layout that is no JSON object is refused as the builder starts, for the level's loader to report.
    }
    root->SetActive(false);
    root->DestroyImmediate();
    uninjected->DestroyImmediate();
    Assets::ReleaseUnreferenced();
}

}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Log::SetEcho(false);
    Run& run = TheRun();
    std::string pattern = std::filesystem::temp_directory_path() / "kestrane-layout-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::abort();
    }
    run.folder = pattern;
    std::filesystem::create_directories(run.folder / "Data");
    WriteContent("Fuzz/Uninjected.template.json", UninjectedTemplate);
    WriteContent("Fuzz/Level.template.json", LevelTemplate);
    ApplicationSettings settings;
    settings.dataFolder = run.folder / "Data";
    settings.contentFolders = Application::InstalledContent();
    settings.contentFolders.push_back(run.folder / "Content");
    run.application.emplace(std::move(settings));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string layout(reinterpret_cast<const char*>(data), size);
    (void)Kestrane::Fuzz::ReadTree(layout);
    OpenLevel(std::move(layout));
    return 0;
}
