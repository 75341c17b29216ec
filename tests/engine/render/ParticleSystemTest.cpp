/*
 * Runs particle systems for a fixed time and checks how many particles they hold, how long they
 * count as alive and where they are drawn. Counts are read from the system, while places and sizes
 * are read from the quads that it writes into a draw list. Playing, stopping and hiding a parent
 * also act on the systems below it.
 */
#include "engine/render/ParticleSystem.h"

#include "support/EngineTest.h"

namespace plink {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static ParticleSystem& Add(ParticleSettings settings) {
        return NewObject().Add<ParticleSystem>(std::move(settings));
    }

    // The first particle's quad.
    static Rect DrawnRect(const ParticleSystem& system) {
        DrawList list;
        list.Reset({1000.0f, 1000.0f});
        system.DrawInCanvas(list, kNoClip, 1.0f);
        const auto vertices = list.Quads(QuadLayer::Screen).Vertices();
        // Vertices 0 and 2 are opposite corners of the quad. A system without particles gives an
        // empty rect.
        return vertices.empty() ? Rect() : Rect{Vec2(vertices[0].position), Vec2(vertices[2].position)};
    }
};

TEST_F(ParticleSystemTest, EmitsWhatItsSettingsSay) {
    // Counts after 2.5 seconds. Only whole particles appear: 10.5 a second for one second gives
    // 10, and 11 a second in the half second after the delay gives 5. The looping burst of 3 comes
    // round three times, which makes 9.
    const std::pair<ParticleSettings, int> cases[] = {
        {{.duration = 1.0f, .rate = 10.5f}, 10},
        {{.delay = 2.0f, .rate = 11.0f}, 5},
        {{.bursts = {{0.0f, 3}, {0.5f, 4}}}, 7},
        {{.loop = true, .bursts = {{0.0f, 3}}}, 9},
        {{.loop = true, .rate = 100.0f, .maxParticles = 12}, 12},
        {{.playOnEnable = false, .rate = 100.0f}, 0},
    };
    for (auto [settings, expected] : cases) {
        // Longer than the run, so that no particle dies and the count equals the number emitted.
        settings.lifetime = 10.0f;
        const ParticleSystem& system = Add(settings);
        RunSeconds(2.5);
        EXPECT_EQ(system.ParticleCount(), expected);
    }
}

TEST_F(ParticleSystemTest, LivesUntilTheLastParticleBelowItDies) {
    ParticleSystem& parent = Add({.duration = 0.1f, .bursts = {{0.0f, 1}}, .lifetime = 0.2f});
    auto& child = parent.Owner().AddChild("Smoke").Add<ParticleSystem>(ParticleSettings{.loop = true, .rate = 30.0f});
    EXPECT_TRUE(parent.IsAlive());

    RunSeconds(2.0);
    // Stops the looping child too; otherwise the parent would never stop being alive.
    parent.Stop();
    RunSeconds(0.5);
    EXPECT_EQ(parent.ParticleCount(), 0);
    // The parent's own particle lasted 0.2 seconds, but the child's last ones are still in the
    // air.
    EXPECT_TRUE(parent.IsAlive());
    RunSeconds(0.6);
    EXPECT_FALSE(parent.IsAlive());

    parent.Play();
    RunFrames(3);
    EXPECT_GT(child.ParticleCount(), 0);
    parent.Owner().SetActive(false);
    EXPECT_EQ(child.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesMoveInTheObjectsUnitsAndFollowItOnlyIfAsked) {
    for (const bool follows : {false, true}) {
        ParticleSystem& system = Add({.inCanvas = true,
                                      .followsObject = follows,
                                      .spread = 0.0f,
                                      .lifetime = 2.0f,
                                      .speed = 100.0f,
                                      .size = 10.0f,
                                      .sizeOverLife = {1.0f, 5.0f}});
        system.Owner().SetLocalScale(2.0f);
        system.Owner().SetPosition({100.0f, 100.0f, 0.0f});
        system.Emit(1);
        // Moves the object after the particle is out, which tells the two modes apart: the
        // particle stays at x = 100 or comes along to 500.
        system.Owner().SetPosition({500.0f, 100.0f, 0.0f});
        RunFrames(30);

        const Rect rect = DrawnRect(system);
        // Thirty frames are one second. The speed of 100 is doubled by the object's scale, so y
        // goes from 100 to 300.
        EXPECT_LT(glm::distance(rect.Center(), Vec2(follows ? 500.0f : 100.0f, 300.0f)), 0.1f);
        // Halfway through its life the particle is at 3 times its size, between 1 and 5, so 10 * 3
        // * 2 for the scale gives 60.
        EXPECT_NEAR(rect.Size().x, 60.0f, 0.1f);
    }
}

} // namespace
} // namespace plink
