/*
 * Assigns the player one cohort by weighted random draw, stores that choice in the save data as
 * the cohort's id, and offers buttons to change it. The draw is lazy: the first GetUserCohort call
 * makes it and keeps the result in _currentCohort, which loading and the cheat buttons also write.
 * Dependencies must be injected before Init, which registers with both of them.
 */
#include "Core/AB/CohortsManager.h"

#include "Engine/DebugGui/Gui.h"
#include "Engine/Randomness/Random.h"

namespace Kestrane::Core::Runtime::inline AB {

KESTRANE_TYPE(CohortsManager);

void CohortsManager::Describe(Type<CohortsManager>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, ISynchronizable, ISynchronizer<std::shared_ptr<UserCohort>>>()
        .Field("_category", &CohortsManager::_category)
        .Field("_cohorts", &CohortsManager::_cohorts);
}

const std::shared_ptr<UserCohort>& CohortsManager::GetUserCohort() {
    if (!_currentCohort) {
        _currentCohort = DrawCohort();
    }
    return _currentCohort;
}

void CohortsManager::InjectDependencies(DependencyContainer& container) {
    _cheatPanel = container.Resolve<CheatPanel>();
    _saveGroup = container.Resolve<SaveGroup>();
}

void CohortsManager::Init() {
    _saveGroup->RegisterSynchronizable("CohortsManager", this);
    _cheatPanel->AddDrawer(_category, {this, &CohortsManager::DrawCheats});
}

// Works on a local copy, so that a null coming back, as Deserialize gives for an id no longer
// listed, leaves the present cohort in place.
void CohortsManager::Sync(State& state) {
    std::shared_ptr<UserCohort> cohort = _currentCohort;
    state.SyncObject("Cohort", cohort, nullptr, *this);
    if (cohort) {
        _currentCohort = cohort;
    }
}

NodePtr CohortsManager::Serialize(const std::shared_ptr<UserCohort>& cohort) {
    return MakeValueNode(Required(cohort).GUID());
}

std::shared_ptr<UserCohort> CohortsManager::Deserialize(const NodePtr& node) {
    const auto& id = NodeValueAs<std::string>(node);
    const auto found =
        std::ranges::find_if(_cohorts, [&](const auto& cohort) { return Required(cohort).GUID() == id; });
    return found == _cohorts.end() ? nullptr : *found;
}

void CohortsManager::DrawCheats(const Rect& /*area*/, const GuiSkin& skin) {
    constexpr float ButtonMinWidth = 40;
    // This call also makes sure that _currentCohort is set before the loop below dereferences it.
    const std::string caption = "Cohort name - " + GetUserCohort()->Name();
    Gui::Label(caption);
    Gui::Space(2 * Gui::Measure(caption, skin.label).y);
    for (const std::shared_ptr<UserCohort>& cohort : _cohorts) {
        if (Gui::Button(cohort->Name(), {.minWidth = ButtonMinWidth, .isEnabled = *cohort != *_currentCohort})) {
            _currentCohort = cohort;
        }
    }
}

std::shared_ptr<UserCohort> CohortsManager::DrawCohort() const {
    if (_cohorts.empty()) {
        throw InvalidOperationError("There are no cohorts to draw from.");
    }
    // Summed in 64 bits, so that large int weights don't overflow.
    std::int64_t total = 0;
    for (const std::shared_ptr<UserCohort>& cohort : _cohorts) {
        total += Required(cohort).Weight();
    }
    // Sorts a copy, which leaves the authored order for the cheat buttons.
    std::vector<std::shared_ptr<UserCohort>> ordered = _cohorts;
    std::ranges::stable_sort(ordered, {}, &UserCohort::Weight);

    const float drawn = Random::Range(0.0F, static_cast<float>(total));
    float sum = 0;
    // Walks the running sum up to the drawn point. Weights 1, 3 and 6 give a total of 10; a draw
    // of 3.5 passes the sum 1 and stops at 4, on the second cohort.
    for (const std::shared_ptr<UserCohort>& cohort : ordered) {
        sum += static_cast<float>(cohort->Weight());
        if (sum >= drawn) {
            return cohort;
        }
    }
    // Reached if float rounding leaves the running sum just under a draw close to the total.
    return ordered.back();
}

}
