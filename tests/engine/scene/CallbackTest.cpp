/*
 * Checks events and routines through the order of the letters that their handlers write into a
 * trace. An event runs its handlers in the order of adding, over a snapshot, and skips those whose
 * target object is gone. A routine runs at once up to its first wait, and then goes on from frame
 * to frame for as long as its owner allows.
 */
#include "support/EngineTest.h"

namespace plink {
namespace {

struct Listener : Object {
    explicit Listener(std::string& trace) : trace(trace) {}
    void A(int value) { trace += "a" + std::to_string(value); }
    void B(int value) { trace += "b" + std::to_string(value); }

    // Refers to the test's own string, so that what was written stays readable after the listener
    // is destroyed.
    std::string& trace;
};

TEST(EventTest, DuplicatesRunTwiceAndRemovalTakesTheLast) {
    std::string trace;
    Listener listener(trace), other(trace);
    Event<int> event;
    event.Add(&listener, &Listener::A);
    event.Add(&listener, &Listener::B);
    event.Add(&listener, &Listener::A);
    event.Raise(1);
    // Matches nothing, since B was added for another target, so the list stays as it is.
    event.Remove(&other, &Listener::B);
    event.Remove(&listener, &Listener::A);
    event.Raise(2);
    // Removing the last A leaves a, b. Had the first A gone instead, the second raise would have
    // written b2a2.
    EXPECT_EQ(trace, "a1b1a1a2b2");
}

TEST(EventTest, ARaiseWalksASnapshotAndMayNest) {
    std::string trace;
    Listener listener(trace);
    Event<int> event;
    event.Add(&listener, [&](int value) {
        if (value != 1)
            return;
        // Changes the list in the middle of a raise. The nested raise sees the new list and writes
        // b2, while the outer one still runs its snapshot, in which A is present and B is not, and
        // writes a1.
        event.Remove(&listener, &Listener::A);
        event.Add(&listener, &Listener::B);
        event.Raise(2);
    });
    event.Add(&listener, &Listener::A);
    event.Raise(1);
    EXPECT_EQ(trace, "b2a1");
}

TEST(EventTest, AHandlerWhoseTargetIsGoneIsSkipped) {
    std::string trace;
    Listener killer(trace);
    auto victim = std::make_unique<Listener>(trace);
    Event<int> event;
    event.Add(&killer, [&](int) { victim.reset(); });
    // This handler is still in the snapshot when its target dies, so the check on the target has
    // to come right before the call.
    event.Add(victim.get(), &Listener::A);
    event.Raise(1);
    EXPECT_EQ(trace, "");
}

class RoutineTest : public EngineTest {
protected:
    // Takes the name by value, because a coroutine keeps its own copy of such a parameter. A
    // reference to the caller's temporary would dangle after the first wait. The loop has no end
    // of its own and stops only with its owner.
    Routine Count(std::string name) {
        for (;;) {
            m_Trace += name;
            co_await NextFrame();
        }
    }
    Routine Inner() {
        co_await Seconds(1.0f);
        m_Trace += "waited ";
    }
    Routine Outer() {
        co_await EndOfFrame();
        m_Trace += "end ";
        // Outer goes on only when Inner has run to its end.
        co_await Inner();
        co_await Until([this] { return m_Open; });
        m_Trace += "opened ";
    }

    std::string m_Trace;
    bool m_Open = false;
};

TEST_F(RoutineTest, EachKindOfWaitEndsOnTime) {
    const TaskId task = NewObject().Add<Component>().StartRoutine(Outer());
    // The wait of one second starts at the end of the first frame, so of these 30 frames only 29
    // count towards it and the next one completes it.
    RunFrames(30);
    EXPECT_EQ(m_Trace, "end ");
    RunFrames();
    EXPECT_EQ(m_Trace, "end waited ");
    RunFrames(5);
    EXPECT_TRUE(Component::IsTaskPending(task));
    m_Open = true;
    RunFrames();
    EXPECT_EQ(m_Trace, "end waited opened ");
    EXPECT_FALSE(Component::IsTaskPending(task));
}

TEST_F(RoutineTest, RoutinesResumeInStartOrderAndEndWithTheirOwner) {
    Component& hidden = NewObject().Add<Component>();
    Component& destroyed = NewObject().Add<Component>();
    Component& disabled = NewObject().Add<Component>();
    disabled.StartRoutine(Count("a"));
    destroyed.StartRoutine(Count("b"));
    hidden.StartRoutine(Count("c"));
    hidden.CallLater(0.1f, {&hidden, [this] { m_Trace += "!"; }});
    // The callback's target is the hidden component, which lives on, but the call belongs to the
    // destroyed one and must go with it.
    destroyed.CallLater(0.1f, {&hidden, [this] { m_Trace += "?"; }});
    RunFrames();
    // The first abc was written by StartRoutine itself, the second by the frame.
    EXPECT_EQ(m_Trace, "abcabc");

    hidden.Owner().SetActive(false);
    destroyed.Owner().Destroy();
    disabled.SetEnabled(false);
    RunFrames(3);
    // Hiding the object ends its routine c but not its delayed call, which writes the exclamation
    // mark. Destroying ends both b and the question mark. Disabling only the component lets a run
    // on.
    EXPECT_EQ(m_Trace, "abcabcaa!a");
}

} // namespace
} // namespace plink
