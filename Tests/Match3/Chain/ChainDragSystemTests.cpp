/*
 * Checks the steps by which a dragged chain is judged, announced, finished and consumed. Handlers
 * and listeners write into one shared log, so a test compares the whole sequence of calls as text.
 * The listener for the reaching event can lock its handle, which holds back the finish and the
 * consumption until the test unlocks it.
 */
#include "Match3/Cell/CellComponent.h"
#include "Match3/Chain/ChainDragSystem.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Throws.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

/// Answers as it is told, and writes down what it was asked to do.
class RecordingHandler final : public Object, public IChainDragHandler {
public:
    // Keeps a reference to the log, which must therefore outlive the handler; the fixture owns
    // both.
    RecordingHandler(std::string name, bool answer, std::vector<std::string>& log)
        : _name(std::move(name)), _answer(answer), _log(log) {}

    bool IsChainDragSuccess(const CellChain& chain) override {
        _log.push_back(fmt::format("{} judges {}", _name, chain.size()));
        return _answer;
    }

    void HandleChainDrag(const CellChain& chain) override {
        _log.push_back(fmt::format("{} consumes {}", _name, chain.size()));
    }

private:
    std::string _name;
    bool _answer;
    std::vector<std::string>& _log;
};

class ChainDragSystemTest : public EngineTest {
protected:
    ChainDragSystemTest() {
        system = GameObject::Create("Chain")->AddComponent<ChainDragSystem>();
        const Ref<GameObject> cells = GameObject::Create("Cells");
        // Deactivated before the components are added, so that the bare cells do not wake. The
        // tests use just their identity and number.
        cells->SetActive(false);
        for (int index = 0; index < 3; ++index) {
            chain.push_back(cells->AddComponent<CellComponent>());
        }
        // Added in the opposite order to that in which they must run.
        system->AddChainDragFinishedHandler({this, &ChainDragSystemTest::OnFinishedLast},
                                            ChainDragFinishedHandlerOrder::MovesSystem);
        system->AddChainDragFinishedHandler({this, &ChainDragSystemTest::OnFinishedFirst},
                                            ChainDragFinishedHandlerOrder::DragChainInput);
        system->ChainDragSucceedReaching += {this, &ChainDragSystemTest::OnReaching};
    }

    void AddHandler(std::string name, bool answer) {
        handlers.push_back(std::make_shared<RecordingHandler>(std::move(name), answer, log));
        // The system receives a raw pointer, so `handlers` keeps the object alive for as long as
        // the fixture exists.
        system->RegisterHandler(handlers.back().get());
    }

    void OnFinishedFirst(const CellChain& finished, bool isAccepted) {
        log.push_back(fmt::format("input hears {} {}", finished.size(), isAccepted));
        // As the drag input does: its own list is emptied here.
        chain.clear();
    }

    void OnFinishedLast(const CellChain& finished, bool isAccepted) {
        log.push_back(fmt::format("moves hear {} {}", finished.size(), isAccepted));
    }

    void OnReaching(const CellChain& reached, const InvocationHandle& handle) {
        log.push_back(fmt::format("reaching {}", reached.size()));
        if (lockOnReaching) {
            // Keeps what Lock returned, in the order of the chains, so that a test can release
            // them one at a time.
            heldHandles.push_back(handle->Lock());
        }
    }

    Ref<ChainDragSystem> system;
    CellChain chain;
    std::vector<std::shared_ptr<RecordingHandler>> handlers;
    std::vector<std::string> log;
    std::vector<InvocationHandle> heldHandles;
    bool lockOnReaching = false;
};

TEST_F(ChainDragSystemTest, AChainCountsOnlyIfEveryHandlerAcceptsIt) {
    struct Case {
        std::vector<bool> answers;
        std::vector<std::string> expected;
    };
    // Both handlers judge even when the first refuses, so judging does not stop at a "false". A
    // refusal skips the reaching event and the consumption, but the finished listeners still hear
    // of it. With no handlers the chain is accepted.
    const std::vector<Case> cases{
        {{false, true}, {"0 judges 3", "1 judges 3", "input hears 3 false", "moves hear 3 false"}},
        {{true, false}, {"0 judges 3", "1 judges 3", "input hears 3 false", "moves hear 3 false"}},
        {{}, {"reaching 3", "input hears 3 true", "moves hear 3 true"}},
        {{true, true},
         {"0 judges 3", "1 judges 3", "reaching 3", "input hears 3 true", "moves hear 3 true", "0 consumes 3",
          "1 consumes 3"}},
    };
    // A copy is needed because OnFinishedFirst empties `chain` in every case.
    const CellChain cells = chain;
    for (const Case& test : cases) {
        // Drops the handlers of the previous case, while the listeners added in the constructor
        // stay and go on logging.
        system->Dispose();
        chain = cells;
        log.clear();
        for (std::size_t index = 0; index < test.answers.size(); ++index) {
            AddHandler(std::to_string(index), test.answers[index]);
        }
        system->TryConsumeChain(chain);
        EXPECT_EQ(log, test.expected) << testing::PrintToString(test.answers);
    }
}

TEST_F(ChainDragSystemTest, AHeldHandleDelaysTheEndOfTheDragAndTheConsumptionOfTheChainAsItWas) {
    AddHandler("match", true);
    lockOnReaching = true;
    system->TryConsumeChain(chain);
    // The first chain is still held, so `chain` has not been emptied and its front cell can be
    // used. This argument is a temporary, so the held consumption cannot depend on the caller's
    // list.
    system->TryConsumeChain({chain.front()});
    EXPECT_EQ(log, (std::vector<std::string>{"match judges 3", "reaching 3", "match judges 1", "reaching 1"}));

    // The first consumption was replaced as the last one, yet still runs when its holder lets go.
    log.clear();
    heldHandles.front()->Unlock();
    EXPECT_EQ(log, (std::vector<std::string>{"input hears 3 true", "moves hear 3 true", "match consumes 3"}));

    log.clear();
    heldHandles.back()->Unlock();
    EXPECT_EQ(log, (std::vector<std::string>{"input hears 1 true", "moves hear 1 true", "match consumes 1"}));
}

TEST_F(ChainDragSystemTest, AFailingListenerStillLetsTheChainBeConsumedAndThenPassesTheErrorOn) {
    AddHandler("match", true);
    system->ChainDragSucceedReaching +=
        [](const CellChain&, const InvocationHandle&) { throw InvalidOperationError("listener failed"); };
    // The error reaches the caller, yet the log below runs to "match consumes 3": the exception is
    // passed on after the remaining steps.
    EXPECT_THAT([&] { system->TryConsumeChain(chain); }, FailsWith<InvalidOperationError>("listener failed"));
    EXPECT_EQ(log, (std::vector<std::string>{"match judges 3", "reaching 3", "input hears 3 true", "moves hear 3 true",
                                             "match consumes 3"}));
}

TEST_F(ChainDragSystemTest, ADisabledSystemForgetsItsHandlersButNotItsListeners) {
    // Taken now, because consuming the chain empties `chain` before the cell is needed again.
    const Ref<CellComponent> first = chain.front();
    // This handler would refuse the chain, so the acceptance logged below proves that disabling
    // the system removed it.
    AddHandler("match", false);
    system->SetEnabled(false);
    system->TryConsumeChain(chain);
    EXPECT_EQ(log, (std::vector<std::string>{"reaching 3", "input hears 3 true", "moves hear 3 true"}));

    std::vector<Ref<CellComponent>> starts;
    system->ChainDragStarted += [&](Ref<CellComponent> cell) { starts.push_back(cell); };
    system->StartChainDrag(first);
    EXPECT_EQ(starts, std::vector{first});
}

}
}
