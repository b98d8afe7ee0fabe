/*
 * Keeps the state behind the popup's closing reports: a currency amount renewed at each enabling,
 * and a closing count carried over from one showing to the next. OnEnable and OnDisable drive it,
 * while OnSoftCountChanged adjusts the amount in between.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Requirements/IGoalsSystem.h"

namespace Kestrane::Core::Runtime::inline Inventory {
class CountedItem;
class CountedItemInstance;
class CountedItemInstanceContainer;
}
namespace Kestrane::Core::Runtime::inline Popups {
class Popup;
}
namespace Kestrane::Game::Runtime::inline LocalSession {
class LocalSessionManager;
class Match3SessionIdProvider;
}

namespace Kestrane::Game::Runtime::inline Tracking {

/// Reports each closing of the out-of-moves popup: what the player chose, how far the goals had come, and how many
/// times in a row the popup has been closed since the player last gave up.
class OutOfMovesResultTrackingEvent final : public BaseBehaviour, public virtual IInjectable, public virtual IInitable {
public:
    static void Describe(Type<OutOfMovesResultTrackingEvent>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;

    void TrackEvent();
    // The first argument is ignored; the previous count is the one that is stored.
    void OnSoftCountChanged(int count, int previousCount);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string _eventName;
    std::string _decisionParamName;
    std::string _levelNameParamName;
    std::string _match3LevelUniqueIdParamName = "Match3_level_unique_id";
    std::string _sessionIdParamName = "session_unique_id";
    std::string _goalParamNameFormat;
    std::string _messageNumberParamName = "message_number";
    std::string _softCurrencyParamName;

    Ref<IGoalsSystem> _goalsSystem;
    Ref<ICurrentLevelInfoProvider> _currentLevelInfoProvider;
    // Held as the base type and cast to OutOfMovesPopup where the decision is read, so the popup
    // resolved here must be of that class.
    Ref<Popup> _popup;
    Ref<Match3SessionIdProvider> _match3SessionIdProvider;
    Ref<LocalSessionManager> _localSessionManager;
    Ref<CountedItemInstanceContainer> _countedItemInstanceContainer;
    std::shared_ptr<CountedItem> _softCurrency;

    std::shared_ptr<CountedItemInstance> _softCurrencyInstance;
    // The amount before the last change seen during this showing, or the amount at opening if
    // there was none.
    int _softCurrencyCount = 0;
    // Lives as long as this object, so a newly made one starts counting from zero.
    int _closingCount = 0;
};

}
