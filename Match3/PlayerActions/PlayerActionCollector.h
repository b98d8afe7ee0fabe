/*
 * Puts typed templates in front of two private functions that work with a runtime type, so callers
 * get actions of the type they ask for while the providers are handled in one place.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/PlayerActions/BasePlayerAction.h"
#include "Match3/PlayerActions/IPlayerActionProvider.h"

namespace Kestrane::Match3::Runtime::inline PlayerActions {

/// Gathers the possible moves of a kind from every provider that makes them.
class PlayerActionCollector final : public Object {
public:
    void RegisterPlayerActionProvider(Ref<IPlayerActionProvider> provider) {
        // Duplicates are not checked: a provider added twice is asked twice, and has to be
        // unregistered twice.
        _playerActionProviders.push_back(provider);
    }
    void UnregisterPlayerActionProvider(Ref<IPlayerActionProvider> provider);

    template <class TPlayerAction>
    bool HasPlayerActions() const {
        return HasPlayerActions(TypeOf<TPlayerAction>());
    }

    /// Replaces what the list holds.
    template <class TPlayerAction>
    void CollectPlayerActions(std::vector<std::shared_ptr<TPlayerAction>>& playerActions) const {
        playerActions.clear();
        for (const PlayerActionPtr& action : Collect(TypeOf<TPlayerAction>())) {
            // Keeps the order of collection; nothing is sorted by weight here.
            playerActions.push_back(Cast<TPlayerAction>(action));
        }
    }

private:
    bool HasPlayerActions(const TypeInfo& type) const;
    std::vector<PlayerActionPtr> Collect(const TypeInfo& type) const;

    // An entry may be null, which both queries skip.
    std::vector<Ref<IPlayerActionProvider>> _playerActionProviders;
};

}
