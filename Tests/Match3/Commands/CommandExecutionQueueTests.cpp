/*
 * Runs small commands through the queue and reads the order of their starts and ends from one
 * shared string. A lowercase letter marks a start and a capital an end, so overlapping commands
 * would show up as mixed letters.
 */
#include "Match3/Commands/BaseCommand.h"
#include "Match3/Commands/CommandExecutionQueue.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

/// Writes its letter when it starts, and the capital when it ends.
class LetterCommand final : public BaseCommand {
public:
    LetterCommand(std::string& trace, char letter, int frames, Action<> onStart)
        : _trace(trace), _letter(letter), _frames(frames), _onStart(std::move(onStart)) {}

    Routine Execute() override {
        _trace += _letter;
        _onStart();
        for (int frame = 0; frame < _frames; ++frame) {
            co_await NextFrame();
        }
        _trace += static_cast<char>(std::toupper(_letter));
    }

private:
    // Held by reference, so the string must outlive the command.
    std::string& _trace;
    char _letter;
    int _frames;
    Action<> _onStart;
};

class CommandExecutionQueueTest : public EngineTest {
protected:
    void Queue(char letter, int frames, Action<> onStart = {}) {
        queue->ExecuteCommand(std::make_shared<LetterCommand>(trace, letter, frames, std::move(onStart)));
    }

    Ref<CommandExecutionQueue> queue = GameObject::Create()->AddComponent<CommandExecutionQueue>();
    std::string trace;
};

TEST_F(CommandExecutionQueueTest, CommandsRunOneAtATimeEvenWhenACommandQueuesThem) {
    Queue('a', 0);
    Queue('b', 2, [this] { Queue('c', 1); });
    Queue('d', 0);
    // Command a needs no frame and ends inside its Queue call. Command b queues c while starting,
    // which puts c ahead of d.
    EXPECT_EQ(trace, "aAb");
    RunFrames(6);
    EXPECT_EQ(trace, "aAbBcCdD");
}

TEST_F(CommandExecutionQueueTest, DisablingStopsTheRunningCommandAndKeepsTheRest) {
    Queue('a', 2);
    Queue('b', 2);
    queue->SetEnabled(false);
    RunFrames(5);
    // No capital A ever follows: the stopped command is dropped, not resumed, and b starts once
    // the queue is enabled again.
    EXPECT_EQ(trace, "a");

    queue->SetEnabled(true);
    Queue('c', 0);
    RunFrames(5);
    EXPECT_EQ(trace, "abBcC");
}

}
}
