/*
 * Exercises the event types: ordered events, events by key, waiting for a raise, and dispatch by
 * object type. Handlers append one character each to a shared string, so a single comparison shows
 * which of them ran, how often and in what order. Much of it concerns handlers that change or
 * destroy the event while it is being raised.
 */
#include "Core/Coroutines/WaitForEvent.h"
#include "Core/General/EventDictionary.h"
#include "Core/General/EventProvider.h"
#include "Core/General/ObjectDispatcher.h"
#include "Core/General/OrderedEvent.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

class CoreEventTest : public EngineTest {
protected:
    Action<> Note(char mark) {
        return [this, mark] { calls += mark; };
    }

    std::string calls;
};

TEST_F(CoreEventTest, OrderedHandlersRunByOrderUntilCancelled) {
    OrderedEvent<> event;
    event.Add(Note('c'), 10, true);
    event.Add(Note('a'), -5);
    event.Add(Note('b'), -5);
    // The handlers at -5 run in the order they were added, then this one cancels the rest of the
    // raise and is used up. The handler at 10 also runs once, but being skipped does not use it
    // up. The three raises therefore give "ab", "abc" and "ab".
    event.Add([&] { event.Cancel(); }, 0, true);

    event.Invoke();
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, "ababcab");
}

TEST_F(CoreEventTest, AnOrderedRaiseOutlivesChangesAndItsOwnEvent) {
    auto event = std::make_unique<OrderedEvent<>>();
    const Action<> twice = Note('t');
    event->Add(twice, 1);
    event->Add(twice, 2, true);
    event->Add(
        [&] {
            // Both 't' handlers still run in the current raise although they are removed here, and
            // 'n' waits for the next. In that second raise a handler destroys the event, yet 'n'
            // is still written.
            event->Remove(twice);
            event->Add(Note('n'), 5);
            event->Add([&] { event = nullptr; });
        },
        0, true);

    event->Invoke();
    event->Invoke();
    EXPECT_EQ(calls, "ttn");
}

TEST_F(CoreEventTest, ADictionaryMayChangeWhileAllItsKeysAreRaised) {
    EventDictionary<int> events;
    const Action<> removed = Note('r');
    events.Add(7, [&] {
        events.Remove(3, removed);
        events.Add(9, Note('n'));
    });
    events.Add(3, removed);

    // Key 9 is added during this call and not raised by it. Later, key 3 is silent because its
    // handler was removed, key 4 was never added and does nothing, and key 9 writes the one 'n'.
    events.InvokeAll();
    events.Invoke(3);
    events.Invoke(4);
    events.Invoke(9);
    EXPECT_EQ(calls, "rn");
}

TEST_F(CoreEventTest, AWaitEndsAtTheFirstAcceptedRaiseAndUnsubscribes) {
    struct Bell : Object {
        Event<int> Rang;
    } bell;
    const auto third = WaitForEvent<int>::Create(&bell, bell.Rang, [](int count) { return count == 3; });
    bell.Rang.Raise(2);
    EXPECT_TRUE(third->KeepWaiting());
    bell.Rang.Raise(3);
    // The joined condition checks two things: the wait is over, and it has left no handler on the
    // event.
    EXPECT_FALSE(third->KeepWaiting() || bell.Rang.HasHandlers());

    const auto provider = Spawn(R"({"components": [{"type": "EventProvider"}]})")->GetComponent<EventProvider>();
    // This overload finds the event by its name, so a wrong name shows up as an exception when the
    // wait is created. Abandoning the wait unsubscribes without any raise.
    const auto named = WaitForEvent<>::Create(provider, "EventFired");
    EXPECT_TRUE(provider->EventFired.HasHandlers());
    named->Abandon();
    EXPECT_FALSE(provider->EventFired.HasHandlers());
    EXPECT_THAT(
        [&] { WaitForEvent<>::Create(provider, "Rang"); },
        testing::ThrowsMessage<ArgumentError>(testing::StrEq("Event Rang doesn't exist in the type EventProvider")));
}

TEST_F(CoreEventTest, ADispatcherReachesEveryTypeOfTheObjectWhateverOneSubscriberThrows) {
    ObjectDispatcher<Component> source;
    source.AddSubscriber<Component>([&](Component&) { calls += 'c'; });
    source.AddSubscriber<Transform>([&](Transform&) { calls += 't'; });
    source.AddSubscriber<EventProvider>([&](EventProvider&) { calls += 'x'; });
    ObjectDispatcher<Component> dispatcher;
    dispatcher.AddSubscriber<EventProvider>([&](EventProvider&) { throw InvalidOperationError("no"); });
    dispatcher.AddSubscriber<BaseBehaviour>([&](BaseBehaviour&) { calls += 'b'; });
    source.CopyTo(dispatcher);

    dispatcher.Send(*Spawn("{}")->AddComponent<EventProvider>());
    // The component is no Transform, so 't' is absent. 'x' is registered for the same type as the
    // throwing subscriber and is not reached, but the subscribers of the base types still run, the
    // more derived one first.
    EXPECT_EQ(calls, "bc");
    EXPECT_EQ(TakeErrors().size(), 1);
}

}
}
