/*
 * Checks how a singleton is found, what becomes of a second instance, and how long global events
 * keep their handlers. Each small class picks its policy in Initialise: report the newcomer, keep
 * the first across scene loads, or destroy the older one. The tests run frames before they check
 * that an object is gone. Instances and event handlers are state shared by the whole engine, which
 * RestartEngine clears.
 */
#include "foundation/Singleton.h"

#include "foundation/GlobalEvents.h"
#include "support/EngineTest.h"

namespace plink {
namespace {

using testing::ElementsAre;

using SingletonTest = EngineTest;
using GlobalEventsTest = EngineTest;

class Reporter : public Singleton<Reporter> {
    void Initialise() override { ReportDuplicate(); }
};

class Keeper : public Singleton<Keeper> {
    void Initialise() override { KeepFirstPersistent(); }
};

class Replacer : public Singleton<Replacer> {
    void Initialise() override { ReplacePrevious(); }
};

TEST_F(SingletonTest, IsAbsentFromTheMomentItsDestructionIsAskedFor) {
    Reporter& first = NewObject().Add<Reporter>();
    // Disabling is not destruction: a disabled component is still found.
    first.SetEnabled(false);
    EXPECT_EQ(Reporter::Instance(), &first);
    first.SetEnabled(true);

    first.Owner().Destroy();
    // No frame has run since Destroy, so the request alone must hide the instance. This failed
    // lookup also logs the warning taken below.
    EXPECT_EQ(Reporter::Instance(), nullptr);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Unable to find Reporter. Is it in the scene?"));

    Reporter& second = NewObject().Add<Reporter>();
    RunFrames();
    EXPECT_EQ(Reporter::Instance(), &second);
    RestartEngine();
    EXPECT_FALSE(Reporter::HasInstance());
}

TEST_F(SingletonTest, ReportsADuplicateAndKeepsTheFirst) {
    Reporter& first = NewObject().Add<Reporter>();
    NewObject().Add<Reporter>();
    EXPECT_EQ(Reporter::Instance(), &first);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[Reporter] Already has an instance", "More than one instance of Reporter found!"));
}

TEST_F(SingletonTest, APersistentManagerOutlivesItsSceneAndItsCopies) {
    Scenes::Register("Scene", {[](SceneObject& root) { root.AddChild("Keeper").Add<Keeper>(); }});
    const auto load = [] {
        const auto progress = Scenes::Load("Scene", SceneLoadMode::Single);
        RunUntil([&] { return progress->done; });
        RunFrames();
    };
    load();
    // A handle turns false once its object is gone, so it can tell whether the first Keeper
    // survived the second load. A plain reference could dangle.
    const Handle<Keeper> first = Keeper::Instance();
    load();
    ASSERT_TRUE(first);
    EXPECT_EQ(first, Keeper::Instance());
    // The first Keeper has left the scene and the copy from the second load is gone, so no child
    // remains.
    EXPECT_EQ(Scenes::ActiveRoot().ChildCount(), 0);
}

TEST_F(SingletonTest, AReplacingManagerDestroysTheOlderOne) {
    const Handle<Replacer> first = NewObject().Add<Replacer>();
    Replacer& second = NewObject().Add<Replacer>();
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(Replacer::Instance(), &second);
}

struct Listener : Object {
    void HandleStage(int stage) { stages.push_back(stage); }

    std::vector<int> stages;
};

TEST_F(GlobalEventsTest, EachEventHasItsOwnHandlersUntilTheRunEnds) {
    Listener listener;
    GlobalEvents::OnTutorialStageComplete.Add(&listener, &Listener::HandleStage);
    GlobalEvents::OnTutorialStageComplete.Add(&listener, &Listener::HandleStage);
    GlobalEvents::SendTutorialStageComplete(1);
    GlobalEvents::SendDialogueCompleteEvent(2);
    // The handler was added twice and this takes away one entry, so stage 3 arrives once, after
    // two calls for stage 1.
    GlobalEvents::OnTutorialStageComplete.Remove(&listener, &Listener::HandleStage);
    GlobalEvents::SendTutorialStageComplete(3);

    RestartEngine();
    GlobalEvents::SendTutorialStageComplete(4);
    EXPECT_EQ(GlobalEvents::OnTutorialStageComplete.HandlerCount(), 0u);
    EXPECT_THAT(listener.stages, ElementsAre(1, 1, 3));
}

TEST_F(GlobalEventsTest, CountsAHandlerThatOutlivesItsTarget) {
    // The optional lets the listener's life end inside the test while its handler is still
    // registered.
    std::optional<Listener> listener(std::in_place);
    GlobalEvents::OnAdFinished.Add(&*listener, &Listener::HandleStage);
    EXPECT_EQ(GlobalEvents::AbandonedHandlerCount(), 0u);
    listener.reset();
    EXPECT_EQ(GlobalEvents::AbandonedHandlerCount(), 1u);
}

} // namespace
} // namespace plink
