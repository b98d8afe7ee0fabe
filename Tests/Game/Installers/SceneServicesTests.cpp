/*
 * Starts the real game at its first scene, then checks what the dependency containers hand out and
 * that the cheat panel obeys its key. The fixture's constructor loads the scene and runs until the
 * rooms screen is active, so a test body begins with the contexts already built. The project
 * container is reached through its singleton, and a scene's container through the installer that
 * sits beside its SceneContext. Many checks compare identity: two ways of resolving must give one
 * object, or two scopes must give different ones.
 */
#include "Core/Audio/AudioMixerExposedParameter.h"
#include "Core/Audio/AudioSourceProviderController.h"
#include "Core/Audio/AudioSystemPlayer.h"
#include "Core/Debug/CheatPanel.h"
#include "Core/DependencyInjection/ContextId.h"
#include "Core/DependencyInjection/ProjectContext.h"
#include "Core/DependencyInjection/SceneContext.h"
#include "Core/Inventory/CountedItem.h"
#include "Core/Inventory/CountedItemContainer.h"
#include "Core/LoadingScreens/LoadingPresenter.h"
#include "Core/Saves/SaveGroup.h"
#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Engine/Input/Input.h"
#include "Game/Installers/CoreInstaller.h"
#include "Game/Installers/GlobalInstaller.h"
#include "Game/Installers/MetaInstaller.h"
#include "Game/Rooms/RoomManagerNew.h"
#include "Game/Rooms/UIRoomSwiper.h"
#include "Match3/Impacting/IHapticSystem.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

using Game::Runtime::CoreInstaller;
using Game::Runtime::GlobalInstaller;
using Game::Runtime::MetaInstaller;
using Game::Runtime::RoomManagerNew;
using Game::Runtime::UIRoomSwiper;

/// The real game's contexts, once the rooms screen is up.
class SceneServicesTest : public EngineTest {
protected:
    SceneServicesTest() {
        SceneManager::Load(Assets::FirstScene(), LoadSceneMode::Single);
        // Loading the first scene only begins the start-up. A test that looked for its installers
        // before the rooms screen is up could find them still absent.
        EXPECT_TRUE(RunUntil([] {
            const Ref<UIRoomSwiper> swiper = SceneManager::FindFirst<UIRoomSwiper>();
            return swiper && swiper->IsActiveAndEnabled();
        }));
    }

    // Finds a scene's container by the type of its installer, which must be in a loaded scene and
    // share its object with the SceneContext. Inactive objects are searched too.
    template <class TInstaller>
    static DependencyContainer& ContainerOf() {
        return SceneManager::FindFirst<TInstaller>(Inactive::Include)
            ->template GetComponent<SceneContext>()
            ->Container();
    }
};

TEST_F(SceneServicesTest, TheProjectOffersItsServicesUnderOneSerializer) {
    DependencyContainer& project = ProjectContext::Instance()->Container();
    EXPECT_EQ(project.Resolve<ContextId>()->Id(), "ProjectContext");
    // AsObject brings both pointers to one type, so this compares the objects themselves: the
    // interface and the concrete type must lead to the same serializer.
    EXPECT_EQ(AsObject(&*project.Resolve<INodeSerializer>()), project.Resolve<JsonNodeSerializer>().get());
    EXPECT_TRUE(project.Resolve<SaveGroup>());
    EXPECT_TRUE(project.Resolve<Transform>(Instantiator::DefaultParentId));
}

TEST_F(SceneServicesTest, TheCoreAndGlobalScenesBindTheirServicesUnderTheirIds) {
    DependencyContainer& core = ContainerOf<CoreInstaller>();
    // The id is part of the binding, so the save group without an id and the one under "Settings"
    // must be two objects.
    EXPECT_NE(core.Resolve<SaveGroup>(), core.Resolve<SaveGroup>("Settings"));
    EXPECT_EQ(core.Resolve<AudioMixerExposedParameter>(CoreInstaller::SoundParameterId)->Id(), "mixer.sound-parameter");
    EXPECT_EQ(core.Resolve<AudioMixerExposedParameter>(CoreInstaller::MusicParameterId)->Id(), "mixer.music-parameter");

    DependencyContainer& global = ContainerOf<GlobalInstaller>();
    const std::pair<const char*, const char*> items[] = {
        {"HardCurrency", "item.hard-currency"}, {"SoftCurrency", "item.soft-currency"}, {"Moves", "item.moves"}};
    for (const auto& [id, asset] : items) {
        EXPECT_EQ(global.Resolve<CountedItem>(id)->GUID(), asset);
    }
    // The list is resolved without an id and must hold just the three items checked above, so
    // adding an item means changing both checks.
    EXPECT_EQ(global.Resolve<CountedItemList>().size(), 3);

    // The level flow sees the room manager only through its interfaces.
    const Ref<RoomManagerNew> manager = global.Resolve<RoomManagerNew>();
    ASSERT_TRUE(manager);
    EXPECT_EQ(AsObject(&*global.Resolve<ICurrentLevelInfoProvider>()), manager.Get());
    EXPECT_EQ(AsObject(&*global.Resolve<ILevelLoader>()), manager.Get());
    EXPECT_EQ(AsObject(&*global.Resolve<ILevelSelection>()), manager.Get());
    EXPECT_TRUE(global.Resolve<IHapticSystem>());
    EXPECT_NE(global.Resolve<SaveGroup>(), core.Resolve<SaveGroup>()) << "the global scene saves on its own";

    const Ref<AudioSourceProviderController> music =
        core.Resolve<AudioSourceProviderController>(CoreInstaller::BackgroundMusicPlayerId);
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->GetGameObject()->GetComponent<AudioSystemPlayer>()->IsLooped()) << "the rooms' music plays";

    DependencyContainer& meta = ContainerOf<MetaInstaller>();
    EXPECT_EQ(meta.Resolve<UIRoomSwiper>(), SceneManager::FindFirst<UIRoomSwiper>());
    EXPECT_EQ(meta.Resolve<RoomManagerNew>(), manager) << "the rooms reach the global scene";
}

TEST_F(SceneServicesTest, TheCheatPanelOpensOnItsKeyWhenCheatsAreAllowed) {
    const Ref<CheatPanel> panel = SceneManager::FindFirst<CheatPanel>(Inactive::Include);
    ASSERT_TRUE(panel);
    // This press comes before cheats are allowed and must leave the panel off. Without it, a panel
    // that ignored the setting would pass too.
    Input::ReportKey(Key::F1);
    RunFrames();
    EXPECT_FALSE(panel->IsEnabled());
    const_cast<ApplicationSettings&>(Application::Settings()).areCheatsAllowed = true;
    Input::ReportKey(Key::F1);
    RunFrames();
    EXPECT_TRUE(panel->IsEnabled());
    // The key toggles, so the same press now closes the panel that the last one opened.
    Input::ReportKey(Key::F1);
    RunFrames(2);
    EXPECT_FALSE(panel->IsEnabled());
}

}
}
