#pragma once

#include "Core/DependencyInjection/BaseSceneInstaller.h"

namespace Kestrane::Core::Runtime::inline AB {
class CohortsManager;
}
namespace Kestrane::Core::Runtime::inline CurrencyConversion {
class CurrencyDatabase;
}
namespace Kestrane::Core::Runtime::inline General {
class ExitGameTimeTracker;
class SingleUsePerSessionController;
}
namespace Kestrane::Core::Runtime::inline Inventory {
class CountedItem;
class CountedItemContainer;
}
namespace Kestrane::Core::Runtime::inline LocalNotifications {
class BaseLocalNotificationsSystem;
}
namespace Kestrane::Match3::Runtime::inline Hud {
class ChipTagIconSettings;
class ChipTagIconShadowSettings;
class RoomRenderedSpritesHolder;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class LevelPackSelector;
class LevelSystem;
}
namespace Kestrane::Game::Runtime::inline Advertisement {
class AdsManager;
}
namespace Kestrane::Game::Runtime::inline Haptic {
class HapticSystem;
}
namespace Kestrane::Game::Runtime::inline Rooms {
class RoomManagerNew;
}

namespace Kestrane::Game::Runtime::inline Installers {

/// The global scene's services, alive from the rooms screen to the board and back: items and currencies, game
/// states, cohorts, level packs and the level choice, bookkeeping of wins and losses, and the player's services.
class GlobalInstaller final : public BaseSceneInstaller {
public:
    static void Describe(Type<GlobalInstaller>& type);

    void InstallBindings(Context& context) override;

private:
    std::shared_ptr<CountedItemContainer> _countedItems;
    std::shared_ptr<CountedItem> _hardCurrencyItem;
    std::shared_ptr<CountedItem> _softCurrencyItem;
    std::shared_ptr<CountedItem> _movesItem;
    Ref<SingleUsePerSessionController> _singleUsePerSessionController;
    Ref<ExitGameTimeTracker> _exitGameTimeTracker;
    std::shared_ptr<CurrencyDatabase> _currencyDatabase;
    Ref<AdsManager> _adsManager;
    Ref<CohortsManager> _cohortsManager;
    Ref<LevelPackSelector> _levelPackSelector;
    Ref<LevelSystem> _levelSystem;
    Ref<RoomManagerNew> _roomManager;
    std::shared_ptr<ChipTagIconSettings> _chipTagIconSettings;
    std::shared_ptr<ChipTagIconShadowSettings> _chipTagIconShadowSettings;
    std::shared_ptr<RoomRenderedSpritesHolder> _roomRenderedSpritesHolder;
    Ref<HapticSystem> _hapticSystem;
    /// The desktop's, which keeps the player's choice and the permission in the save; this build binds it.
    Ref<BaseLocalNotificationsSystem> _localNotificationsSystem;
    // The phones' own variants.
    Ref<BaseLocalNotificationsSystem> _localNotificationsSystemAndroid;
    Ref<BaseLocalNotificationsSystem> _localNotificationsSystemIOS;
};

}
