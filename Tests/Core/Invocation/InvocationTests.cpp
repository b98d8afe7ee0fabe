/*
 * Tests small tools for finishing work later: an invocation that waits for its locks, a counter of
 * disposable handles, and an instruction that tracks parallel processes. In each, the final
 * callback depends on the last outstanding holder, and the tests try early, repeated and nested
 * releases.
 */
#include "Core/General/ReferenceCounter.h"
#include "Core/General/SimultaneousProcessesInstruction.h"
#include "Core/Invocation/DeferredInvocation.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

TEST(DeferredInvocationTest, TheLastReleaseRunsTheActionEvenIfTheInvocationIsGone) {
    std::string calls;
    InvocationHandle held;
    // The invocation is a temporary and is gone after this statement. The lock taken inside the
    // callback keeps the action and its argument alive until it is released.
    DeferredInvocation([&](const std::string& text) { calls += text; }, std::string("action"))
        .StartAndRelease([&](const InvocationHandle& handle) { held = handle->Lock(); });
    held->Invoking += [&] { calls += ", listener"; };
    EXPECT_EQ(calls, "");

    held->Unlock();
    EXPECT_EQ(calls, "action, listener");
    // Once the action has run the handle is spent, and further use throws.
    EXPECT_THROW(held->Lock(), InvalidOperationError);
    EXPECT_THROW(held->Unlock(), InvalidOperationError);
}

TEST(DeferredInvocationTest, ItCanBeStartedAgainUntilItIsDisposed) {
    int runs = 0;
    DeferredInvocation invocation([&] { ++runs; });
    // Starting again during a start throws, yet the outer one is still released and runs the
    // action once.
    EXPECT_THROW(invocation.StartAndRelease([&](auto) { invocation.Start(); }), InvalidOperationError);
    EXPECT_EQ(runs, 1);

    const InvocationHandle handle = invocation.Start();
    EXPECT_TRUE(invocation.KeepWaiting());
    invocation.Dispose();
    EXPECT_FALSE(invocation.KeepWaiting());
    // Disposal ended the waiting and dropped the action, so this late release runs nothing.
    handle->Unlock();
    EXPECT_EQ(runs, 1);
    EXPECT_THROW(DeferredInvocation(nullptr).Start(), ArgumentNullError);
}

TEST(ActionDisposableTest, ACounterReleasesWithItsLastHandleHoweverOftenEachIsDisposed) {
    int releases = 0;
    ReferenceCounter counter([&] { ++releases; });
    // This handle disposes itself again from its own callback and is disposed twice below, but
    // must count as one release.
    ActionDisposable first([](ActionDisposable& self) { self.Dispose(); });
    ActionDisposable second;
    counter.Aquire(first);
    counter.Aquire(second);

    first.Dispose();
    first.Dispose();
    EXPECT_EQ(releases, 0);
    second.Dispose();
    EXPECT_EQ(releases, 1);
}

TEST(SimultaneousProcessesTest, ItCallsBackWheneverNothingIsOutstanding) {
    int completions = 0;
    Action<> report;
    auto instruction = std::make_shared<SimultaneousProcessesInstruction>([&] { ++completions; });
    // This process finishes inside the call, so nothing is outstanding and the first completion
    // comes at once. The second arrives through the stored callback, after the last pointer here
    // was dropped.
    instruction->SimultaneousCall([](const Action<>& done) { done(); });
    instruction->SimultaneousCall([&](const Action<>& done) { report = done; });
    EXPECT_TRUE(instruction->KeepWaiting());

    instruction = nullptr;
    report();
    EXPECT_EQ(completions, 2);
}

}
}
