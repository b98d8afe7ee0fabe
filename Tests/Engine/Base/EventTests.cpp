/*
 * Tests how references and events behave when their targets are freed or changed in the middle of
 * use. Listener writes each value it hears, plus its own offset, into a vector owned by the test,
 * so the numbers there show who was called and in what order. The vector is declared before the
 * listeners, as they keep only a pointer to it.
 */
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

// Does not derive from Object, so a reference made from this interface has to find the object
// behind it.
class IHearing {
public:
    virtual ~IHearing() = default;
    virtual void Hear(int value) = 0;
};

class Listener final : public Object, public IHearing {
public:
    explicit Listener(std::vector<int>& heard, int offset = 0) : _heard(&heard), _offset(offset) {}

    void Hear(int value) override { _heard->push_back(value + _offset); }

private:
    std::vector<int>* _heard;
    int _offset;
};

TEST(RefTest, KeepsItsIdentityButThrowsOnceItsTargetIsFreed) {
    std::vector<int> heard;
    auto listener = std::make_shared<Listener>(heard);
    const Ref<Listener> byClass = listener;
    const Ref<IHearing> byInterface = static_cast<IHearing*>(listener.get());
    byInterface->Hear(1);
    EXPECT_EQ(byInterface.As<Listener>().Get(), listener.get());

    listener.reset();
    const auto successor = std::make_shared<Listener>(heard);

    EXPECT_FALSE(byClass);
    EXPECT_TRUE(byClass == byInterface);
    EXPECT_FALSE(byClass == successor.get()) << "the slot's next tenant is another object";
    EXPECT_THROW(byInterface->Hear(2), NullReferenceError);
    EXPECT_THROW(Ref<IHearing>()->Hear(3), NullReferenceError);
    EXPECT_THAT(heard, testing::ElementsAre(1));
}

TEST(EventTest, RemovesOneHandlerByTargetAndMethod) {
    std::vector<int> heard;
    Listener first(heard, 10);
    Listener second(heard, 20);
    Event<int> event;
    event += {&first, &Listener::Hear};
    event += {&second, &Listener::Hear};
    event += {&first, &Listener::Hear};
    event.Raise(1);
    event -= {&first, &Listener::Hear};
    event.Raise(2);
    // The handlers were first, second, first. One removal takes the later entry of first: taking
    // the earlier one would end in 22, 12.
    EXPECT_THAT(heard, testing::ElementsAre(11, 21, 11, 12, 22));
}

TEST(EventTest, ARaiseWalksTheHandlersItBeganWithAndSkipsFreedOnes) {
    std::vector<int> heard;
    Listener removed(heard, 10);
    Listener added(heard, 20);
    auto freed = std::make_shared<Listener>(heard, 30);
    Event<int> event;
    Action<int> meddler;
    // Runs as the first handler of the first raise and changes the list under the walk. It takes
    // itself off the event before clearing `meddler`, as the removal needs the action to compare
    // with.
    meddler = [&](int value) {
        heard.push_back(value);
        event -= meddler;
        event -= {&removed, &Listener::Hear};
        event += {&added, &Listener::Hear};
        freed.reset();
        meddler = nullptr;
    };
    event += meddler;
    event += {&removed, &Listener::Hear};
    event += {freed.get(), &Listener::Hear};

    event.Raise(1);
    event.Raise(2);
    // The first raise still reaches `removed` (11), passes over the freed listener and does not
    // call `added`. The second finds `added` alone (22).
    EXPECT_THAT(heard, testing::ElementsAre(1, 11, 22));
}

TEST(EventTest, AHandlerMayFreeTheEventAndASharedTargetLivesOn) {
    std::vector<int> heard;
    auto event = std::make_unique<Event<int>>();
    *event += [&event](int /*value*/) { event.reset(); };
    *event += {std::make_shared<Listener>(heard), &Listener::Hear};
    // The event held the last owner of the listener, so the raise itself must keep its handlers
    // alive after the first one destroys the event.
    event->Raise(7);
    EXPECT_THAT(heard, testing::ElementsAre(7));
}

}
}
