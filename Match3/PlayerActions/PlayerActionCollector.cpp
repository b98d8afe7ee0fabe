/*
 * Asks the providers that support a type whether they have a move, or gathers their moves into one
 * list in the order of registration.
 */
#include "Match3/PlayerActions/PlayerActionCollector.h"

#include "Core/General/DataCache.h"

namespace Kestrane::Match3::Runtime::inline PlayerActions {

void PlayerActionCollector::UnregisterPlayerActionProvider(Ref<IPlayerActionProvider> provider) {
    if (const auto found = std::ranges::find(_playerActionProviders, provider); found != _playerActionProviders.end()) {
        _playerActionProviders.erase(found);
    }
}

bool PlayerActionCollector::HasPlayerActions(const TypeInfo& type) const {
    // Stops at the first provider that has a move. The type is checked before the moves, so an
    // unsuitable provider is not made to search, and an empty list gives false.
    return std::ranges::any_of(_playerActionProviders, [&type](const Ref<IPlayerActionProvider>& provider) {
        return provider && provider->IsPlayerActionTypeSupported(type) && provider->HasPlayerActions();
    });
}

std::vector<PlayerActionPtr> PlayerActionCollector::Collect(const TypeInfo& type) const {
    // One cache for the whole collection, so that providers can share what they searched for.
    DataCache dataCache;
    std::vector<PlayerActionPtr> playerActions;
    // Runs over a copy, so a provider that registers or unregisters one while collecting does not
    // invalidate the loop.
    for (const Ref<IPlayerActionProvider>& provider : std::vector(_playerActionProviders)) {
        if (provider && provider->IsPlayerActionTypeSupported(type)) {
            provider->CollectPlayerActions(dataCache, playerActions);
        }
    }
    return playerActions;
}

}
