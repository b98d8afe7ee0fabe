/*
 * Fills the global scene's container with the services shared by rooms and levels. Some objects
 * come from fields set on the installer, others are looked up as scene components, and the
 * counted-item synchronizer is built here. Several objects are bound more than once, under their
 * own type and under interfaces, so that consumers reach the same instance whichever of those
 * types they ask for. Counted items are also queued for injection, as they are assets rather than
 * components of the scene.
 */
#include "Game/Installers/GlobalInstaller.h"

#include "Core/AB/CohortsManager.h"
#include "Core/CurrencyConversion/CurrencyDatabase.h"
#include "Core/GameStates/GameStatesSystem.h"
#include "Core/General/ExitGameTimeTracker.h"
#include "Core/General/InternetReachabilityChecker.h"
#include "Core/General/SingleUsePerSessionController.h"
#include "Core/Inventory/CountedItem.h"
#include "Core/Inventory/CountedItemContainer.h"
#include "Core/Inventory/CountedItemSynchronizer.h"
#include "Core/Inventory/Price.h"
#include "Core/Inventory/ProductPack.h"
#include "Core/Inventory/Reward.h"
#include "Core/KeyWords/KeyWordsReplacementSystem.h"
#include "Core/LocalNotifications/BaseLocalNotificationsSystem.h"
#include "Core/Saves/SaveGroup.h"
#include "Core/TransformLookup/TransformLookupSystem.h"
#include "Core/Tutorials/ConditionalTutorialData.h"
#include "Game/Advertisement/AdsManager.h"
#include "Game/Haptic/HapticSystem.h"
#include "Game/KeyWords/UserNameReplacementProvider.h"
#include "Game/LocalNotifications/SoftNotificationsManager.h"
#include "Game/LocalSession/LocalSessionManager.h"
#include "Game/Match3Services/LevelAttemptsCounter.h"
#include "Game/Rooms/LoadingSequenceM3.h"
#include "Game/Rooms/RoomManagerNew.h"
#include "Game/User/UserSettings.h"
#include "Match3/Hud/ChipTagAssets.h"
#include "Match3/Hud/RoomRenderedSpritesHolder.h"
#include "Match3/LevelCompletion/LevelCompleteChecker.h"
#include "Match3/LevelCompletion/LevelFailureSystem.h"
#include "Match3/Levels/LevelPackSelector.h"
#include "Match3/Levels/LevelSystem.h"

namespace Kestrane::Game::Runtime::inline Installers {

KESTRANE_TYPE(GlobalInstaller);

void GlobalInstaller::Describe(Type<GlobalInstaller>& type) {
    // Fields are set from the scene by these names; InstallBindings hands them on as they stand,
    // and only the counted items go through Required first.
    type.Is<BaseSceneInstaller>()
        .Field("_countedItems", &GlobalInstaller::_countedItems)
        .Field("_hardCurrencyItem", &GlobalInstaller::_hardCurrencyItem)
        .Field("_softCurrencyItem", &GlobalInstaller::_softCurrencyItem)
        .Field("_movesItem", &GlobalInstaller::_movesItem)
        .Field("_singleUsePerSessionController", &GlobalInstaller::_singleUsePerSessionController)
        .Field("_exitGameTimeTracker", &GlobalInstaller::_exitGameTimeTracker)
        .Field("_currencyDatabase", &GlobalInstaller::_currencyDatabase)
        .Field("_adsManager", &GlobalInstaller::_adsManager)
        .Field("_cohortsManager", &GlobalInstaller::_cohortsManager)
        .Field("_levelPackSelector", &GlobalInstaller::_levelPackSelector)
        .Field("_levelSystem", &GlobalInstaller::_levelSystem)
        .Field("_roomManager", &GlobalInstaller::_roomManager)
        .Field("_chipTagIconSettings", &GlobalInstaller::_chipTagIconSettings)
        .Field("_chipTagIconShadowSettings", &GlobalInstaller::_chipTagIconShadowSettings)
        .Field("_roomRenderedSpritesHolder", &GlobalInstaller::_roomRenderedSpritesHolder)
        .Field("_hapticSystem", &GlobalInstaller::_hapticSystem)
        .Field("_localNotificationsSystemAndroid", &GlobalInstaller::_localNotificationsSystemAndroid)
        .Field("_localNotificationsSystem", &GlobalInstaller::_localNotificationsSystem)
        .Field("_localNotificationsSystemIOS", &GlobalInstaller::_localNotificationsSystemIOS);
}

void GlobalInstaller::InstallBindings(Context& context) {
    BaseSceneInstaller::InstallBindings(context);
    // Taken once, so the synchronizer, the bound list and the injection queue below all work from
    // the same items.
    const CountedItemList items = Required(_countedItems).GetAssets();
    const auto synchronizer = std::make_shared<CountedItemSynchronizer>(items);
    context.BindInstance(synchronizer);
    // One synchronizer under three types: a request for the class or for either interface yields
    // the same object, and so the same state.
    context.BindInstance<ISynchronizer<std::shared_ptr<CountedItem>>>(synchronizer);
    context.BindInstance<IKeySynchronizer<std::shared_ptr<CountedItem>>>(synchronizer);
    // Three items of one type, told apart only by id. These ids are plain strings here, so a
    // consumer has to spell them exactly alike.
    context.BindInstance(_hardCurrencyItem, "HardCurrency");
    context.BindInstance(_softCurrencyItem, "SoftCurrency");
    context.BindInstance(_movesItem, "Moves");
    context.BindInstance(items);
    context.BindSceneComponent<InternetReachabilityChecker>();
    context.BindSceneComponent<TransformLookupSystem>();
    // Bound by interface, so consumers need not know which component of the scene does the work.
    context.BindSceneComponent<ISynchronizationFactory<Reward::Instance>>();
    // The save group is taken from this installer's own object, not from a field, so the component
    // has to sit beside the installer.
    context.BindInstance(GetGameObject()->GetComponent<SaveGroup>());
    context.BindSceneComponent<KeyWordsReplacementSystem>();
    context.BindSceneComponent<ProductPackInstanceContainer>();
    context.BindSceneComponent<CountedItemInstanceContainer>();
    context.BindSceneComponent<RewardInstanceContainer>();
    context.BindSceneComponent<ISynchronizer<std::shared_ptr<ProductPack>>>();
    context.BindSceneComponent<PriceInstanceContainer>();
    context.BindInstance(_singleUsePerSessionController);
    context.BindInstance(_exitGameTimeTracker);
    context.BindInstance(_currencyDatabase);
    // The currency and moves items are queued only as members of this list; one that is bound
    // above but absent from it would not be queued here.
    for (const std::shared_ptr<CountedItem>& item : items) {
        context.QueueForInject(item);
    }
    context.BindSceneComponent<GameStatesSystem>();
    context.BindInstance(_adsManager);
    context.BindInstance(_cohortsManager);
    context.BindInstance<ILevelPackSelector>(_levelPackSelector);
    context.BindInstance(_levelSystem);
    // Also bound as itself, for consumers that need more than the three interfaces below.
    context.BindInstance(_roomManager);
    // The level flow reaches the room manager only through these.
    context.BindInstance<ICurrentLevelInfoProvider>(_roomManager);
    context.BindInstance<ILevelLoader>(_roomManager);
    context.BindInstance<ILevelSelection>(_roomManager);
    context.BindInstance(_chipTagIconSettings);
    context.BindInstance(_chipTagIconShadowSettings);
    context.BindInstance(_roomRenderedSpritesHolder);
    context.BindSceneComponent<BaseLoadingSequenceM3>();
    context.BindSceneComponent<LoadingSequenceM3>();
    context.BindSceneComponent<UserNameReplacementProvider>();
    context.BindSceneComponent<LevelFailureSystem>();
    context.BindSceneComponent<LevelCompleteChecker>();
    // The scene's haptic components resolve the class itself, while code that knows only the
    // interface gets the same object from the second binding.
    context.BindInstance(_hapticSystem);
    context.BindInstance<IHapticSystem>(_hapticSystem);
    context.BindSceneComponent<LocalSessionManager>();
    // HapticSystem resolves this at its own injection and asks it whether the player has haptics
    // on.
    context.BindSceneComponent<UserSettings>();
    // Consumers ask for the interface, so the choice between the three platform variants is
    // confined to this line.
    context.BindInstance<ILocalNotificationsSystem>(_localNotificationsSystem);
    context.BindSceneComponent<SoftNotificationsManager>();
    context.BindSceneComponent<ConditionalTutorialDataSynchronizer>();
    context.BindSceneComponent<ConditionalTutorialDataInstanceContainer>();
    context.BindSceneComponent<LevelAttemptsCounter>();
}

}
