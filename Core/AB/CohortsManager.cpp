#include "Core/AB/CohortsManager.h"

#include "Engine/Randomness/Random.h"

namespace Kestrane::Core::Runtime::inline AB {

KESTRANE_TYPE(CohortsManager);

void CohortsManager::Describe(Type<CohortsManager>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, ISynchronizable, ISynchronizer<std::shared_ptr<UserCohort>>>().Field(
        "_cohorts", &CohortsManager::_cohorts);
}

const std::shared_ptr<UserCohort>& CohortsManager::GetUserCohort() {
    if (!_currentCohort) {
        _currentCohort = DrawCohort();
    }
    return _currentCohort;
}

void CohortsManager::InjectDependencies(DependencyContainer& container) {
    _saveGroup = container.Resolve<SaveGroup>();
}

void CohortsManager::Init() {
    _saveGroup->RegisterSynchronizable("CohortsManager", this);
}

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

std::shared_ptr<UserCohort> CohortsManager::DrawCohort() const {
    if (_cohorts.empty()) {
        throw InvalidOperationError("There are no cohorts to draw from.");
    }
    std::int64_t total = 0;
    for (const std::shared_ptr<UserCohort>& cohort : _cohorts) {
        total += Required(cohort).Weight();
    }
    std::vector<std::shared_ptr<UserCohort>> ordered = _cohorts;
    std::ranges::stable_sort(ordered, {}, &UserCohort::Weight);

    const float drawn = Random::Range(0.0F, static_cast<float>(total));
    float sum = 0;
    for (const std::shared_ptr<UserCohort>& cohort : ordered) {
        sum += static_cast<float>(cohort->Weight());
        if (sum >= drawn) {
            return cohort;
        }
    }
    return ordered.back();
}

}
