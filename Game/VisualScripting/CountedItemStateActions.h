/*
 * Declares two state actions that hand out an item, one with a set amount and one that works the
 * amount out. The item is a field, the container is injected, and the work is done in OnEnter.
 */
#pragma once

#include "Core/Core.h"
#include "Engine/StateMachines/StateAction.h"

namespace Kestrane::Core::Runtime::inline Inventory {
class CountedItem;
class CountedItemInstanceContainer;
}

namespace Kestrane::Game::Runtime::inline VisualScripting {

/// Gives some of an item, never beyond its maximum.
class GiveCountedItemStateAction final : public StateAction, public virtual IInjectable {
public:
    static void Describe(Type<GiveCountedItemStateAction>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnter() override;

    std::shared_ptr<CountedItem> _item;
    // The amount asked for, before the maximum is taken into account.
    int _count = 0;
    Ref<CountedItemInstanceContainer> _countedItemInstanceContainer;
};

/// Fills an item up to its maximum.
class MaximizeCountedItemStateAction final : public StateAction, public virtual IInjectable {
public:
    static void Describe(Type<MaximizeCountedItemStateAction>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnter() override;

    // There is no count beside it, because OnEnter derives the amount from what is missing.
    std::shared_ptr<CountedItem> _item;
    Ref<CountedItemInstanceContainer> _countedItemInstanceContainer;
};

}
