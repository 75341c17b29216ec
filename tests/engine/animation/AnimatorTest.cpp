/*
 * Drives an Animator on a small model, Body with an Arm below it, and reads the result back from
 * the joints, the state name and a list of notes. States hold clips, transitions move between
 * states by parameters, triggers or the clip's end, and clips fire events into callbacks that add
 * notes. The first state added starts by itself, so the order of AddState calls matters. Time
 * passes only when a test steps the engine.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Resources.h"
#include "support/EngineTest.h"

namespace plink {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AnimatorTest : public EngineTest {
protected:
    // Runs after the members are built, so the Animator already exists when the arm gets its
    // place. The tests count on this being the rest pose: a height of 2 with no clip acting.
    AnimatorTest() { m_Arm.SetLocalPosition({1.0f, 2.0f, 0.0f}); }

    // Raises the arm evenly by 1 over one second.
    static AnimationClip Raise() {
        return AnimationClip("raise", 1.0f).Move("Arm", {{0.0f, Vec3(0.0f)}, {1.0f, kUp, Ease::Linear}});
    }
    // Ignores its arguments, so one helper serves events without any and state hooks that pass the
    // Animator.
    template <class... Args>
    Callback<Args...> Note(std::string text) {
        return Callback<Args...>::Unowned([this, text](Args...) { m_Notes.push_back(text); });
    }
    // Runs one frame of exactly this length. The tests use quarters and eighths of a second, which
    // floats hold exactly, so poses can be compared with EXPECT_EQ.
    void Step(float seconds) { m_Engine->Step(seconds); }
    float ArmHeight() const { return m_Arm.LocalPosition().y; }

    // The order of these members matters: the arm and the Animator are both made from the model.
    SceneObject& m_Model = NewObject();
    SceneObject& m_Arm = m_Model.AddChild("Body").AddChild("Arm");
    Animator& m_Animator = m_Model.Add<Animator>();
    std::vector<std::string> m_Notes;
};

TEST_F(AnimatorTest, PosesJointsRelativeToRestAndLeavesOtherChannelsAlone) {
    m_Model.SetLocalScale(2.0f);
    // The empty name means the Animator's own object. The model has no "Tail", and a channel for a
    // missing joint is passed over.
    m_Animator.AddState(Raise().Scale("", {{0.0f, Vec3(1.5f)}}).Turn("Tail", {{0.0f, kUp}}));
    m_Animator.AddState("Rest");
    Step(0.25f);
    m_Model.SetLocalPosition(kRight);
    Step(0.25f);
    // Half way through the clip the arm is at its rest height 2 plus 0.5. The scale is multiplied
    // instead, 2 * 1.5 = 3, and the position set between the steps survives because no channel
    // moves the model.
    EXPECT_EQ(m_Arm.LocalPosition(), Vec3(1.0f, 2.5f, 0.0f));
    EXPECT_EQ(m_Model.LocalScale(), Vec3(3.0f));
    EXPECT_EQ(m_Model.LocalPosition(), kRight);

    // A state without a clip puts the channels that the last one posed back to rest.
    m_Animator.Play("Rest");
    Step(0.25f);
    EXPECT_EQ(ArmHeight(), 2.0f);
    EXPECT_EQ(m_Model.LocalScale(), Vec3(2.0f));
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndUseUpTriggers) {
    m_Animator.AddState("Idle").OnExit(Note<Animator&>("left idle"));
    m_Animator.AddState("Walk", Raise().Loop()).OnEnter(Note<Animator&>("walks"));
    m_Animator.AddState("Fire", AnimationClip("fire", 0.5f));
    m_Animator.AddTransition("Idle", "Walk").IfAbove("Walking", 0.1f).IfEquals("Mood", 2);
    m_Animator.AddTransition("Walk", "Fire").OnTrigger("Fire");
    m_Animator.AddTransition("Fire", "Walk").AtEnd();

    m_Animator.SetTrigger("Fire");
    m_Animator.SetFloat("Walking", 1.0f);
    // No transition uses this name, so the value is dropped and reads back as false.
    m_Animator.SetBool("Undeclared", true);
    Step(0.25f);
    // Walking is above 0.1 but Mood is not yet 2, and a transition needs all its conditions. The
    // Fire trigger has no use here and stays set.
    EXPECT_EQ(m_Animator.CurrentStateName(), "Idle");
    EXPECT_FALSE(m_Animator.GetBool("Undeclared"));

    m_Animator.SetInt("Mood", 2);
    // Walk is entered first, then the waiting trigger leads to Fire, which lasts 0.5 s and so
    // shows for two steps. Back in Walk the trigger is used up, so the state holds.
    for (const char* expected : {"Walk", "Fire", "Fire", "Walk", "Walk"}) {
        Step(0.25f);
        EXPECT_EQ(m_Animator.CurrentStateName(), expected);
    }
    EXPECT_THAT(m_Notes, ElementsAre("left idle", "walks", "walks"));
}

TEST_F(AnimatorTest, AHeldConditionDoesNotRestartItsStateButATriggerDoes) {
    m_Animator.AddState("Idle");
    m_Animator.AddState("Up", Raise());
    m_Animator.AddTransition(Animator::kAnyState, "Up").If("Held");
    m_Animator.AddTransition(Animator::kAnyState, "Up").OnTrigger("Again");
    m_Animator.SetBool("Held", true);
    Step(0.25f);
    Step(0.25f);
    // Two steps of 0.25 s give 0.5, with the step that enters the state counted. Restarting on
    // each held frame would leave it at 0.25.
    EXPECT_EQ(m_Animator.NormalizedTime(), 0.5f);
    m_Animator.SetTrigger("Again");
    Step(0.25f);
    EXPECT_EQ(m_Animator.NormalizedTime(), 0.25f);
}

TEST_F(AnimatorTest, EventsFireOncePerLapEvenInALongFrame) {
    m_Animator.AddState(AnimationClip("tick", 0.1f).Loop().Fire(0.1f, "End").Fire(0.0f, "Begin", 7));
    m_Animator.On("End", Note<>("end"));
    m_Animator.OnWithArgument("Begin", {&m_Model, [this](int number) { m_Notes.push_back(std::to_string(number)); }});
    Step(0.25f);
    Step(0.01f);
    // One step of 0.25 s covers two and a half laps of 0.1 s: begin and end twice, then a third
    // begin. Events fire by their time, not in the order they were added, and the short second
    // step repeats none.
    EXPECT_THAT(m_Notes, ElementsAre("7", "end", "7", "end", "7"));
}

TEST_F(AnimatorTest, AnEventThatChangesStateOrHidesTheObjectDropsTheRestOfTheClip) {
    m_Animator.AddState(AnimationClip("First", 0.1f).Fire(0.0f, "Switch").Fire(0.1f, "Late"));
    m_Animator.AddState(AnimationClip("Second", 0.1f).Fire(0.0f, "Hide").Fire(0.1f, "Late"));
    m_Animator.On("Switch", {&m_Model, [this] { m_Animator.Play("Second"); }});
    m_Animator.On("Hide", {&m_Model, [this] { m_Model.SetActive(false); }});
    m_Animator.On("Late", Note<>("late"));
    // Each clip would reach its Late event within this one step, but the event at its start cuts
    // it off.
    Step(0.25f);
    Step(0.25f);
    EXPECT_FALSE(m_Model.IsActive());
    EXPECT_THAT(m_Notes, ElementsAre());
}

TEST_F(AnimatorTest, DrivenPropertyReachesItsLastKeyExactly) {
    // Starts outside the range of the keys, so a property that was never driven shows up. The
    // clip's end at 0.37 s need not fall on a frame, so the last key has to be applied when the
    // state is left.
    float alpha = -1.0f;
    m_Animator.AddState(AnimationClip("Fade", 0.37f)
                            .Drive({&m_Model, [&](float value) { alpha = value; }}, {{0.0f, 0.0f}, {0.37f, 1.0f}}));
    m_Animator.AddState("Done");
    m_Animator.AddTransition("Fade", "Done").AtEnd();
    RunSeconds(1.0);
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_TRUE(m_Animator.IsInState("Done"));
}

TEST_F(AnimatorTest, CrossFadeBlendsFromThePresentPose) {
    m_Animator.AddState("Up", Raise());
    m_Animator.AddState("Rest");
    // Finds the state by its clip's name, although the state is called Up, and starts it at its
    // end, where the arm stands at 3.
    m_Animator.Play("raise", 1.0f);
    Step(0.25f);
    m_Animator.CrossFade("Rest", 0.5f);
    // The fade takes 0.5 s from height 3 to the rest height 2, so it is at 2.5 half way.
    for (const float expected : {2.5f, 2.0f}) {
        Step(0.25f);
        EXPECT_EQ(ArmHeight(), expected);
    }
}

TEST_F(AnimatorTest, DisablingFreezesAndHidingRestarts) {
    m_Animator.AddState(Raise());
    m_Animator.SetSpeed(2.0f);
    Step(0.125f);
    m_Animator.SetEnabled(false);
    Step(0.125f);
    m_Animator.SetEnabled(true);
    Step(0.125f);
    // At double speed the two enabled steps make 0.5 s of the clip; the disabled one adds nothing.
    EXPECT_EQ(ArmHeight(), 2.5f);

    m_Model.SetActive(false);
    m_Model.SetActive(true);
    Step(0.125f);
    EXPECT_EQ(ArmHeight(), 2.25f);
}

TEST_F(AnimatorTest, PlaysAClipFromText) {
    const auto clip = AnimationClip::Parse(
        "wave", "# Waves.\nloop 1\nmove Arm,Tail 0:0 1:0,4,0:linear\nscale . 0:2\nevent 0.2 Hello 3\n", "wave.clip");
    ASSERT_TRUE(clip);
    m_Animator.AddState(*clip);
    m_Animator.On("Hello", Note<>("hello"));
    // Five steps make 1.25 s. The clip is 1 s long and loops, so the arm is a quarter of the way
    // to 4, at 2 + 1, and Hello at 0.2 s has fired twice.
    for (int i = 0; i < 5; ++i)
        Step(0.25f);
    EXPECT_EQ(ArmHeight(), 3.0f);
    EXPECT_EQ(m_Model.LocalScale(), Vec3(2.0f));
    EXPECT_EQ(m_Notes.size(), 2u);
}

TEST_F(AnimatorTest, AMalformedOrMissingClipGivesOneErrorWithItsPlace) {
    for (const char* line : {"move Arm", "move Arm 0:1,2", "move Arm 0:x", "turn Arm 1:0 0.5:0", "turn Arm 2:0",
                             "scale Arm 0:1:wobble", "event Hello", "jump Arm 0:0"}) {
        EXPECT_FALSE(AnimationClip::Parse("bad", std::string("once 1\n") + line, "bad.clip")) << line;
        // The bad line follows "once 1", hence place 2. TakeErrors empties the list, so each round
        // sees its own error alone.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad.clip:2"))) << line;
    }
    // The second request for the missing clip must not report it again.
    EXPECT_EQ(AnimationClip::Load("absent"), AnimationClip::Load("absent"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("absent.clip")));
}

TEST_F(AnimatorTest, EveryShippedClipLoads) {
    for (const std::string& name : Resources::List("models/clips/")) {
        if (name.ends_with(".clip")) {
            EXPECT_TRUE(AnimationClip::Parse(name, Resources::Require(name), name));
        }
    }
}

} // namespace
} // namespace plink
