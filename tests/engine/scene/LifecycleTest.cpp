/*
 * Checks the order in which components get their hooks as objects and scenes are made, hidden,
 * destroyed, paused and replaced. Tracers write each hook into one string that all of them share,
 * and a test takes that string after every stage and compares it whole, so an extra hook fails as
 * surely as a missing one. Time is driven by hand, through frames, Step and the simulated clock.
 * Destruction and scene loads take effect in later frames, so the number of frames run between two
 * checks matters.
 */
#include "support/EngineTest.h"

#include "engine/core/Clock.h"
#include "engine/core/Mailbox.h"
#include "engine/core/Time.h"

namespace plink {
namespace {

// Writes each hook that it gets into a shared trace, as "name.hook ".
class Tracer : public Component {
public:
    Tracer(std::string& trace, std::string name) : m_Trace(trace), m_Name(std::move(name)) {}

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }
    // A tracer becomes a manager by its name alone.
    bool IsManager() const override { return m_Name == "manager"; }

    // Runs after the hook is noted, so a test can act from inside a hook. What it captures has to
    // outlive the component, or it must be cleared in time.
    std::function<void(std::string_view hook)> m_Also;

protected:
    void Note(const std::string& hook) {
        m_Trace += m_Name + "." + hook + " ";
        if (m_Also)
            m_Also(hook);
    }

private:
    std::string& m_Trace;
    std::string m_Name;
};

// Adds the three hooks that Tracer leaves out, so that the traces of the other tests stay free of
// them.
class FullTracer : public Tracer {
    using Tracer::Tracer;
    void OnFixedStep() override { Note("fixed"); }
    void OnAnimate() override { Note("animate"); }
    void OnAfterAnimation() override { Note("after"); }
};

class LifecycleTest : public EngineTest {
protected:
    // Tearing down the engine still sends hooks that write into m_Trace. That member would be
    // destroyed before the base class and its engine, so the engine has to go first.
    ~LifecycleTest() override { m_Engine.reset(); }

    Tracer& Trace(SceneObject& parent, const std::string& name) {
        return parent.AddChild(name).Add<Tracer>(m_Trace, name);
    }
    // Returns the trace and empties it, so that each check sees only what came since the last one.
    std::string TakeTrace() { return std::exchange(m_Trace, {}); }

    std::string m_Trace;
};

TEST_F(LifecycleTest, HooksRunInTheirOrder) {
    SceneObject& object = Instantiate("a", [this](SceneObject& root) {
        root.Add<FullTracer>(m_Trace, "a");
        EXPECT_EQ(m_Trace, "") << "hooks wait for the builder";
    });
    // Creation and enabling happen within Instantiate, while the start waits for the next frame.
    EXPECT_EQ(TakeTrace(), "a.create a.enable ");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.start a.fixed a.frame a.animate a.after ");
    object.Destroy();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.disable a.destroy ");
}

TEST_F(LifecycleTest, HidingDisablesAtOnceAndKeepsTheOrder) {
    SceneObject& group = NewObject();
    Trace(group, "a");
    Trace(NewObject(), "b");
    RunFrames();
    TakeTrace();

    group.SetActive(false);
    EXPECT_EQ(TakeTrace(), "a.disable ");
    RunFrames();
    m_Engine->SetInBackground(true);
    // The frame that runs in the background adds nothing to the trace, and the hidden tracer hears
    // nothing of leaving or returning.
    RunFrames();
    m_Engine->SetInBackground(false);
    EXPECT_EQ(TakeTrace(), "b.frame b.blur b.pause b.resume b.focus ");
    group.SetActive(true);
    RunFrames();
    // The tracer returns to its old place before b and is not started a second time.
    EXPECT_EQ(TakeTrace(), "a.enable a.frame b.frame ");
}

// The frames stop with the window in front, and the game learns of it only from the clock.
TEST_F(LifecycleTest, AFrameLongAfterTheLastIsAnAbsenceThatBeganAtTheLast) {
    std::vector<double> clocks;
    Tracer& tracer = Trace(NewObject(), "a");
    tracer.m_Also = [&](std::string_view hook) {
        if (hook != "frame")
            clocks.push_back(Clock::UnixSeconds());
    };
    RunFrames();
    TakeTrace();
    const auto stall = [&](float seconds) {
        clocks.clear();
        m_Engine->Step(seconds);
        return TakeTrace();
    };

    // A gap of exactly the limit is still an ordinary, if slow, frame.
    EXPECT_EQ(stall(float(Time::kLongestGapSeconds)), "a.frame ");
    const double last = Clock::UnixSeconds();
    EXPECT_EQ(stall(600.0f), "a.blur a.pause a.resume a.focus a.frame ");
    // The clock is set back for the first two hooks: blur and pause see the time of the last
    // frame, resume and focus the time 600 seconds later. Work that measures the absence in these
    // hooks thus gets its full length.
    EXPECT_THAT(clocks, testing::ElementsAre(last, last, last + 600.0, last + 600.0));
    EXPECT_EQ(stall(-3600.0f), "a.frame ") << "a clock that goes back is followed";
    // Measured from the clock as it was set back, not from its earlier, higher value.
    EXPECT_EQ(stall(3600.0f), "a.blur a.pause a.resume a.focus a.frame ");

    // A real absence is told of once, and one told of late began at the last frame.
    m_Engine->SetInBackground(true);
    Clock::Advance(600.0);
    m_Engine->SetInBackground(false);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.blur a.pause a.resume a.focus a.frame ");
    const double lastFrame = Clock::UnixSeconds();
    clocks.clear();
    // The clock moves on before the engine hears of the background, so blur and pause have to be
    // dated back to the last frame.
    Clock::Advance(600.0);
    m_Engine->SetInBackground(true);
    m_Engine->SetInBackground(false);
    EXPECT_THAT(clocks, testing::ElementsAre(lastFrame, lastFrame, lastFrame + 600.0, lastFrame + 600.0));
    // The lambda refers to locals of this test, and the engine's teardown still sends hooks after
    // they are gone.
    tracer.m_Also = nullptr;
}

// A frame that stalls is clamped, but the clock's time that it covers is told in full up to the longest gap; a longer
// one is an absence, and a clock that went back covers nothing.
TEST_F(LifecycleTest, AFrameTellsTheClocksSecondsThatItCoversUpToTheLongestGap) {
    float frame = -1.0f;
    float clock = -1.0f;
    Tracer& tracer = Trace(NewObject(), "a");
    tracer.m_Also = [&](std::string_view hook) {
        if (hook == "frame") {
            frame = Time::Delta();
            clock = Time::ClockDelta();
        }
    };
    RunFrames();
    struct Case {
        float step;
        float frame;
        float clock;
    };
    const float longest = float(Time::kLongestGapSeconds);
    // Each step comes with the expected frame time and clock time. The 5 second step is clamped in
    // the first but told in full in the second. The 600 second step covers no clock time, because
    // pause and resume have already told of it. The last case shows that counting goes on normally
    // after the clock went back.
    for (const Case& c : {Case{0.02f, 0.02f, 0.02f}, Case{5.0f, Time::kMaxFrameSeconds, 5.0f},
                          Case{longest, Time::kMaxFrameSeconds, longest}, Case{600.0f, Time::kMaxFrameSeconds, 0.0f},
                          Case{-60.0f, 0.0f, 0.0f}, Case{1.0f, Time::kMaxFrameSeconds, 1.0f}}) {
        SCOPED_TRACE(c.step);
        m_Engine->Step(c.step);
        EXPECT_FLOAT_EQ(frame, c.frame);
        EXPECT_NEAR(clock, c.clock, 1e-3f);
    }

    // The time in the background is the return's to settle.
    m_Engine->SetInBackground(true);
    Clock::Advance(5.0);
    m_Engine->SetInBackground(false);
    m_Engine->Step(0.02f);
    EXPECT_NEAR(clock, 0.02f, 1e-3f);
    tracer.m_Also = nullptr;
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrame) {
    SceneObject& panel = NewObject();
    // A handle turns empty when its object is destroyed, which is what the last two checks rely
    // on.
    const Handle<Tracer> closer = Trace(panel, "a");
    const Handle<Tracer> rescued = Trace(panel, "b");
    RunFrames();
    closer->m_Also = [&](std::string_view hook) {
        if (hook != "frame")
            return;
        panel.Destroy();
        // Until the frame ends the component still exists and can be used; it is only marked.
        EXPECT_TRUE(closer && closer->IsDestroyRequested());
        // What counts is who is below the panel when the frame ends, not when Destroy was called,
        // so moving b out saves it.
        rescued->Owner().SetParent(nullptr);
    };
    TakeTrace();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.frame b.frame a.disable a.destroy ");
    EXPECT_FALSE(closer);
    EXPECT_TRUE(rescued);
}

TEST_F(LifecycleTest, AComponentThatDestroysItselfOnCreationIsNeverEnabled) {
    Instantiate("a", [this](SceneObject& root) {
        // The hooks wait until the builder returns, so m_Also is in place in time for the create
        // hook. As the tracer was never enabled, it gets no disable either.
        root.Add<Tracer>(m_Trace, "a").m_Also = [&root](std::string_view) { root.Destroy(); };
    });
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.create a.destroy ");
}

TEST_F(LifecycleTest, ScenesLoadInStepsAndReplaceEachOther) {
    Handle<Tracer> keeper;
    Scenes::Register("One", {[&](SceneObject& root) { Trace(root, "manager"); },
                             [&](SceneObject& root) { keeper = Trace(Trace(root, "a").Owner(), "b"); }});
    Scenes::Register("Two", {[](SceneObject&) {}, [](SceneObject&) {}});

    const auto load = Scenes::Load("One", SceneLoadMode::Additive);
    RunFrames();
    // Each frame runs one of the two building steps. No hook runs until the last step is done, so
    // no component sees a half-built scene.
    EXPECT_FLOAT_EQ(load->progress, 0.5f);
    EXPECT_EQ(TakeTrace(), "");
    RunFrames();
    EXPECT_TRUE(load->done);
    // Create and enable come as a pair for each component, but every start comes before the first
    // focus, and every focus before the first frame.
    EXPECT_EQ(TakeTrace(), "manager.create manager.enable a.create a.enable b.create b.enable "
                           "manager.start a.start b.start manager.focus a.focus b.focus "
                           "manager.frame a.frame b.frame ");

    // Lifts b out from under a, so that it survives the scene it was built in.
    keeper->Owner().MakePersistent();
    const Handle<SceneObject> madeLater = NewObject();
    Scenes::Load("Two", SceneLoadMode::Single);
    RunFrames(2);
    // From the call of Load on, a and the manager get no more frames, and they are destroyed
    // between the two frames of b. The manager goes last, after the component that might still
    // need it.
    EXPECT_EQ(TakeTrace(), "b.frame a.disable a.destroy manager.disable manager.destroy b.frame ");
    EXPECT_FALSE(madeLater || Scenes::IsLoaded("One"));

    // Shutting down sends blur and pause before quit, so work done on pause also happens when the
    // game simply ends.
    m_Engine.reset();
    EXPECT_EQ(TakeTrace(), "b.blur b.pause b.quit b.disable b.destroy ");
}

TEST_F(LifecycleTest, ACoveredGameResumesBeforeItGetsAnswers) {
    Trace(NewObject(), "game");
    // The overlay root is outside the part that Cover pauses, so the sheet goes on getting frames.
    Trace(Scenes::OverlayRoot(), "sheet");
    RunFrames();
    TakeTrace();

    m_Engine->Cover();
    // Posted while the game is covered, so the answer is held back and comes after resume and
    // focus but before the game's next frame.
    m_Engine->GetMailbox()->Post([this] { m_Trace += "answer "; });
    RunFrames();
    m_Engine->Uncover();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "game.blur game.pause sheet.frame game.resume game.focus answer game.frame sheet.frame ");
}

TEST_F(LifecycleTest, AnswersBehindOneThatStartsAReloadWaitUntilTheOldSceneIsGone) {
    Scenes::Register("Next", {[](SceneObject&) {}, [](SceneObject&) {}});
    // Bound to an object of the scene that is about to go, so it must be dropped and not called
    // late.
    const Callback<> toOldScene(&NewObject(), [this] { m_Trace += "stale "; });
    Mailbox& mailbox = *m_Engine->GetMailbox();
    mailbox.Post([&] {
        Scenes::Load("Next", SceneLoadMode::Single);
        // Posted from inside a message, so it joins the queue behind those already waiting and
        // comes out after "first".
        mailbox.Post([this] { m_Trace += "second "; });
    });
    mailbox.Post(toOldScene);
    mailbox.Post([this] { m_Trace += "first "; });
    RunFrames(3);
    EXPECT_EQ(TakeTrace(), "first second ");
}

TEST_F(LifecycleTest, ALoadThatIsGivenUpLeavesNoTaskBehind) {
    TaskId task = TaskId::None;
    Scenes::Register("Slow",
                     {[&](SceneObject& root) { task = Trace(root, "a").CallLater(9.0f, {}); }, [](SceneObject&) {}});
    Scenes::Register("Other", {});
    Scenes::Load("Slow", SceneLoadMode::Additive);
    // One frame runs only the first of the two steps, so the scene is half built but its delayed
    // call is already pending.
    RunFrames();
    ASSERT_TRUE(Component::IsTaskPending(task));
    // The single load throws away the unfinished one at once, together with its tasks; no frame
    // runs before the check.
    Scenes::Load("Other", SceneLoadMode::Single);
    EXPECT_FALSE(Component::IsTaskPending(task));
}

TEST_F(LifecycleTest, FixedStepsRunAtFiftyHertzAndLongFramesAreClamped) {
    struct Counter : Component {
        // During a fixed step Delta gives the length of that step, so the sum is the time
        // simulated so far.
        void OnFixedStep() override { seconds += Time::Delta(); }
        float seconds = 0.0f;
    };
    const Counter& counter = NewObject().Add<Counter>();
    RunSeconds(2.0);
    // A step is 0.02 seconds, so the sum may lag behind by one step, and the tolerance is just
    // above that.
    EXPECT_NEAR(counter.seconds, 2.0f, 0.021f);
    m_Engine->Step(3600.0f);
    EXPECT_NEAR(counter.seconds, 2.0f + Time::kMaxFrameSeconds, 0.021f);
}

TEST_F(LifecycleTest, ReparentingCanKeepTheWorldPlace) {
    SceneObject& parent = NewObject();
    SceneObject& child = parent.AddChild("Child");
    child.SetLocalPosition({0.0f, 0.0f, 1.0f});
    EXPECT_EQ(child.Position(), kForward);
    parent.SetLocalEuler({0.0f, 90.0f, 0.0f});
    parent.SetLocalScale(2.0f);
    // A quarter turn about y sends forward to the right, and the scale doubles the distance: (0,
    // 0, 1) becomes (2, 0, 0).
    EXPECT_LT(glm::distance(child.Position(), Vec3(2.0f, 0.0f, 0.0f)), 1e-5f);

    // With true the child takes over the parent's share of its place, turn and scale. Without a
    // parent, its local values are then its world values.
    child.SetParent(nullptr, true);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2.0f, 0.0f, 0.0f)), 1e-5f);
    EXPECT_NEAR(child.LocalEuler().y, 90.0f, 1e-3f);
    EXPECT_EQ(child.LocalScale(), Vec3(2.0f));
}

} // namespace
} // namespace plink
