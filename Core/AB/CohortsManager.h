#pragma once

#include "Core/AB/UserCohort.h"
#include "Core/Debug/CheatPanel.h"
#include "Core/Saves/SaveGroup.h"

namespace Kestrane::Core::Runtime::inline AB {

/// Draws the player's cohort by weight, once, and keeps it in the save group, so that the player keeps one level pack.
class CohortsManager final : public BaseBehaviour,
                             public virtual IInjectable,
                             public virtual IInitable,
                             public ISynchronizable,
                             public ISynchronizer<std::shared_ptr<UserCohort>> {
public:
    static void Describe(Type<CohortsManager>& type);

    /// Ask once the save group has loaded: a saved cohort replaces one that was drawn before.
    const std::shared_ptr<UserCohort>& GetUserCohort();

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Sync(State& state) override;
    NodePtr Serialize(const std::shared_ptr<UserCohort>& cohort) override;
    /// Null for an id that no listed cohort has.
    std::shared_ptr<UserCohort> Deserialize(const NodePtr& node) override;

    /// Its drawer on the cheat panel, where a tester picks another cohort.
    void DrawCheats(const Rect& area, const GuiSkin& skin);

private:
    std::shared_ptr<UserCohort> DrawCohort() const;

    std::shared_ptr<CheatPanelCategory> _category;
    std::vector<std::shared_ptr<UserCohort>> _cohorts;
    std::shared_ptr<UserCohort> _currentCohort;
    Ref<CheatPanel> _cheatPanel;
    Ref<SaveGroup> _saveGroup;
};

}
