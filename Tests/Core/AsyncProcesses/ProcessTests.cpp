/*
 * Checks the life of an asynchronous process, alone and in groups: it completes once, may fail and
 * be retried, and reports its progress by weight. The tests drive two deferred processes by hand,
 * which makes the order of completions and failures exact. Groups are built on top of these and
 * observed from outside.
 */
#include "Core/AsyncProcesses/AsyncOperationProcess.h"
#include "Core/AsyncProcesses/CompletedAsyncProcess.h"
#include "Core/AsyncProcesses/DeferredAsyncProcess.h"
#include "Core/AsyncProcesses/ParallelAsyncProcess.h"
#include "Core/AsyncProcesses/SequentialAsyncProcess.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AsyncProcessTest : public EngineTest {
protected:
    const ProcessPtr a = DeferredAsyncProcess::Create();
    const ProcessPtr b = DeferredAsyncProcess::Create();
    // One shared exception object, so that a group's error can be compared with it for identity.
    const std::exception_ptr error = std::make_exception_ptr(IoError("disk"));
};

TEST_F(AsyncProcessTest, AProcessEndsOnlyOnce) {
    int completions = 0;
    a->DoWhenCompleted([&] { ++completions; });
    // There is no failure to retry yet, so this is refused.
    EXPECT_THROW(a->Retry(), InvalidOperationError);
    a->OnErrorOccured(error);
    // Rejected with a log entry, as the process is in error. Only after the retry does a
    // completion count.
    a->OnCompleted();
    a->Retry();
    a->OnCompleted();
    a->OnCompleted();
    a->OnErrorOccured(error, true);

    EXPECT_EQ(completions, 1);
    EXPECT_THROW(a->Retry(), InvalidOperationError);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("disk"), HasSubstr("after error"), HasSubstr("already completed proess"),
                            HasSubstr("after process has completed")));
}

TEST_F(AsyncProcessTest, AParallelGroupFailsOnlyOnceNothingIsPending) {
    // The null member is left out. With one of two members done the progress below is 1/2; counted
    // as a finished third, it would make 2/3.
    const ProcessPtr group = ParallelAsyncProcess::Create({a, nullptr, b});
    a->OnErrorOccured(error, true);
    // The failure is held back while the other member is still running.
    EXPECT_TRUE(group->KeepWaiting());
    b->OnCompleted();

    EXPECT_EQ(group->GetError(), error);
    EXPECT_FLOAT_EQ(group->Progress(), 0.5F);
    EXPECT_TRUE(ParallelAsyncProcess::Create({})->IsCompleted());
    // A total weight of zero must give 0 and not the result of a division by zero.
    EXPECT_EQ(ParallelAsyncProcess::CreateWeighted({{a, 0}})->Progress(), 0);
}

TEST_F(AsyncProcessTest, ASequenceStopsAtAFailureAndARetryReachesTheStepThatFailed) {
    bool hasLastStarted = false;
    const auto last = [&] {
        hasLastStarted = true;
        return CompletedAsyncProcess::Instance();
    };
    // The weights are 2, 1 and 1, and the empty step counts for nothing. Once the first step is
    // done, progress is 2/4.
    const ProcessPtr sequence = SequentialAsyncProcess::Create({{[&] { return a; }, 2}, {}, [&] { return b; }, last});
    a->OnCompleted();
    EXPECT_FLOAT_EQ(sequence->Progress(), 0.5F);
    b->OnErrorOccured(error, true);
    EXPECT_EQ(sequence->GetError(), error);
    EXPECT_FALSE(hasLastStarted);

    // Passed on to the failed step, which is why its completion is accepted on the next line. The
    // first step is not run again.
    sequence->Retry();
    b->OnCompleted();
    EXPECT_TRUE(hasLastStarted && sequence->IsCompleted());
}

TEST_F(AsyncProcessTest, ADroppedGroupStillCompletesAndIsThenFreed) {
    bool isDone = false;
    // The two processes of the fixture already exist and are counted both here and at the end.
    const int liveBefore = Object::LiveCount();
    // Nobody keeps the sequence, so it has to stay alive by itself until its last step ends. The
    // first step returns no process and is passed over.
    SequentialAsyncProcess::Create(
        {[] { return nullptr; }, [&] { return a; }, [&] { return ParallelAsyncProcess::Create({b}); }})
        ->DoWhenCompleted([&] { isDone = true; });
    // Starts the last step, a group that waits for the other process, so the sequence is not done
    // yet.
    a->OnCompleted();
    EXPECT_FALSE(isDone);
    b->OnCompleted();

    EXPECT_TRUE(isDone);
    EXPECT_EQ(Object::LiveCount(), liveBefore);
}

TEST_F(AsyncProcessTest, AFailedLoadIsLoggedAndCompletesWithoutAResult) {
    // A failed load ends as completed and not as an error, so whoever waits for it goes on and has
    // to check the result.
    const auto load = AsyncOperationHandleProcess<AssetLoad>::Create([] { return Assets::LoadAsync("Nowhere"); });

    ASSERT_TRUE(RunUntil([&] { return load->IsCompleted(); }));
    EXPECT_FALSE(load->Operation()->Result<Asset>());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

}
}
