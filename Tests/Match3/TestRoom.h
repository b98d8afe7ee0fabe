#pragma once

#include "Core/Core.h"
#include "Match3/Requirements/IRoomLogic.h"

namespace Kestrane::Tests {

/// The room beside a test's board. By default there is none and the level may finish; a test that gives it parts
/// sees each repair reached once, and with a log it writes down every repair and every next batch of goals.
class TestRoom final : public BaseBehaviour, public Match3::Runtime::IRoomLogic {
public:
    bool HasRoom() const override { return hasRoom; }
    bool LevelCanFinish() const override { return canFinish; }
    /// Repairs one of the parts left, if any, and reports it reached.
    void RepareAviableEnvironments(const Action<>& reached) override;
    void ActivateNextGoals() override;

    bool hasRoom = false;
    bool canFinish = true;
    int partsLeft = 0;
    std::string* log = nullptr;
};

}
