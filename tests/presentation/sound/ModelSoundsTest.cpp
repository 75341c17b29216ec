/*
 * Checks which sounds units, buildings and explosions make once ModelSounds has equipped their
 * models. Units are played directly through their Audio_UnitData, and the tests then ask it, or
 * the mix, what can be heard. Where a controller exists, units register with it and it decides by
 * distance which of a type may play. Buildings are driven through the events of an animation clip
 * instead.
 */
#include "presentation/sound/ModelSounds.h"

#include "engine/animation/Animator.h"
#include "presentation/sound/Audio_BuildingData.h"
#include "presentation/sound/Audio_DataController.h"
#include "presentation/sound/Audio_UnitData.h"
#include "support/EngineTest.h"
#include "support/Mix.h"

namespace plink {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

class ModelSoundsTest : public EngineTest {
protected:
    // The name matters, as the controller groups units by it. The scene owns the unit, so the
    // reference is good until its object is destroyed.
    static Audio_UnitData& NewUnit(std::string name, UnitSoundSet set = UnitSoundSet::Tiko) {
        return *Instantiate(std::move(name), [set](SceneObject& model) {
                    AddUnitSounds(model, set);
                }).Get<Audio_UnitData>();
    }
};

TEST_F(ModelSoundsTest, ADyingUnitStopsMovingAndIsHeardOut) {
    for (const auto set : {UnitSoundSet::Tiko, UnitSoundSet::Varn, UnitSoundSet::Kogg, UnitSoundSet::Tower}) {
        Audio_UnitData& unit = NewUnit("Unit", set);
        unit.PlayMove(unit.Move);
        EXPECT_TRUE(unit.IsAudioIdleMovePlaying());
        unit.PlayAttack(unit.Attack);
        EXPECT_TRUE(unit.IsAudioAttackDeathPlaying());
        unit.PlayDeath(unit.Death);
        // A single audible clip shows that the death sound has cut off both the walk and the
        // attack.
        EXPECT_THAT(Mix::AudibleClips(), ElementsAre(::testing::HasSubstr("_death_")));
        // Waiting for silence also keeps this unit's death out of the next unit's list of audible
        // clips.
        EXPECT_TRUE(RunUntil([&] { return !unit.IsAnyAudioSourcePlaying(); }, 2.0));
    }
}

// A unit that dies in silence, or that the crowd keeps quiet, must not go on walking in the player's ears.
TEST_F(ModelSoundsTest, DeathEndsTheSoundsOfMovingEvenWhenItHasNothingToPlay) {
    for (const bool mayPlay : {true, false}) {
        for (const bool hasDeathClips : {true, false}) {
            SCOPED_TRACE(testing::Message() << "may play " << mayPlay << ", death clips " << hasDeathClips);
            Audio_UnitData& unit = NewUnit("Unit");
            unit.PlayMove(unit.Move);
            unit.PlayIdleVO(unit.IdleVO);
            ASSERT_TRUE(unit.IsAudioIdleMovePlaying() && unit.IsAudioIdleMoveVOPlaying());
            // Permission is withdrawn after the sounds have begun, so PlayDeath must stop them
            // even though it may not start one itself.
            unit.m_CanPlayAudio = mayPlay;
            if (!hasDeathClips)
                unit.Death.clear();

            unit.PlayDeath(unit.Death);
            EXPECT_FALSE(unit.IsAudioIdleMovePlaying() || unit.IsAudioIdleMoveVOPlaying());
            EXPECT_EQ(unit.IsAudioAttackDeathPlaying(), mayPlay && hasDeathClips);
            // Clears the unit away before the next of the four combinations makes its own.
            unit.Owner().Destroy();
            RunFrames();
        }
    }
}

TEST_F(ModelSoundsTest, OnlyTheNearestThreeOfATypeMayPlay) {
    auto& controller = NewObject().Add<Audio_DataController>();
    std::vector<Audio_UnitData*> units;
    // The units at 4, 9, 1, 7 and 3 are carts, where a "(Clone)" suffix does not make another
    // type; the one at 12 is a shark and competes with none of them.
    for (const float distance : {4.0f, 9.0f, 1.0f, 7.0f, 3.0f, 12.0f}) {
        units.push_back(&NewUnit(distance > 10.0f ? "Shark" : distance > 5.0f ? "Cart (Clone)" : "Cart"));
        units.back()->Owner().SetPosition(kRight * distance);
        units.back()->RegisterToAudioDataController(true);
    }
    // Registering a second time must not add a second entry, which the count of five at the end
    // relies on.
    units[0]->RegisterToAudioDataController(true);
    const auto whoPlays = [&] {
        RunFrames();
        std::string marks;
        for (Audio_UnitData* unit : units) {
            // Silences what the previous round started, so that a mark shows only whether the unit
            // may play now.
            unit->StopAllAudios();
            unit->PlayMove(unit->Move);
            marks += unit->IsAnyAudioSourcePlaying() ? 'x' : '.';
        }
        return marks;
    };
    // Carts at 1, 3 and 4 win. Once the second cart moves from 9 to 2, the nearest are 1, 2 and 3,
    // and the first cart at 4 falls silent.
    EXPECT_EQ(whoPlays(), "x.x.xx");
    units[1]->Owner().SetPosition(kRight * 2.0f);
    EXPECT_EQ(whoPlays(), ".xx.xx");

    // Switching the shark off removes it from the controller, and its category goes with it.
    units[5]->Owner().SetActive(false);
    EXPECT_EQ(controller.GetAllAudioData().size(), 5u);
    EXPECT_EQ(controller.GetCategories().size(), 1u);
}

TEST_F(ModelSoundsTest, ABuildingsClipEventsAndANewExplosionPlayTheirSounds) {
    Instantiate("Hut", [](SceneObject& model) {
        AddBuildingSounds(model);
        // All three events fire at the start of the clip. The first gives the alarm, the second a
        // voice, and "Other" adds no sound.
        model.Add<Animator>().AddState(
            AnimationClip("Alarm", 1.0f).Fire(0.0f, "CalmToAlertSFX").Fire(0.0f, "HitVO").Fire(0.0f, "Other"));
    });
    Instantiate("Explosion", AddExplosionSound);
    RunFrames(2);
    EXPECT_THAT(Mix::AudibleClips(), ElementsAre(StartsWith("blast_"), "building_alarm_1", StartsWith("tiko_voice_")));
}

} // namespace
} // namespace plink
