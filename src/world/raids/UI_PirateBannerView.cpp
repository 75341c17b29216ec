/*
 * Builds the banner and the one clip that runs it. The widgets come first, because the clip's
 * tracks refer to them by name. The clip then moves them and fires named events, and the animator
 * passes these on to the banner's script. The last event is what starts the raid, so the timing
 * here also decides how long the announcement holds it back.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/kit/Kit.h"
#include "foundation/text/Global_Localisation.h"
#include "world/raids/UI_PirateBannerScript.h"

namespace plink {

using namespace kit;

namespace {

// Seconds: the blades meet, the skull lands on them, and all of it leaves.
constexpr float kClash = 0.55f;
constexpr float kSkullLands = 0.95f;
constexpr float kLeave = 2.3f;
constexpr float kEnd = 2.6f;

// The side is -1 for the blade that comes from the left.
void AddCutlass(Widget& crest, AnimationClip& clip, const std::string& name, float side) {
    Image& blade = AddIcon({crest, name, At::Center(440, 440)}, "raids/cutlass");
    // Mirrors the one picture for the right blade: the scale is 1 on the left and -1 on the right.
    blade.Owner().SetLocalScale({-side, 1.0f, 1.0f});
    // The left blade flies in from x = -900 and the right one from 900. Both reach the crest's
    // middle at 0.55 seconds, just as their turn ends.
    clip.Move(name, {{0.2f, {side * 900.0f, -200.0f, 0.0f}}, {kClash, Vec3(0.0f), Ease::InCubic}});
    clip.Turn(name, {{0.2f, {0.0f, 0.0f, side * -200.0f}}, {kClash, Vec3(0.0f), Ease::InCubic}});
}

} // namespace

void UI_PirateBannerScript::Build(SceneObject& root) {
    auto& banner = root.Add<UI_PirateBannerScript>();
    Widget& sheet = AddGroup(Spot::On(root, At::Middle(320).Moved(0, 80)));
    AddImage({sheet, "Band", At::Fill().Inset(-16, 0)}, "raids/banner");
    AddLabel({sheet, "Title", At::Middle(140).Inset(kScreenMargin, 0).Moved(0, -36)}, kBanner.Colored(kGold).OneLine(),
             Global_Localisation::GetText("RARESPAWN_BANNER_TITLE"));

    AnimationClip clip("Announce", kEnd);
    // Has no size of its own and serves as the common centre of the blades and the skull.
    Widget& crest = AddGroup({sheet, "Crest", At::Center(0, 0).Moved(0, 216)});
    AddCutlass(crest, clip, "LeftCutlass", -1.0f);
    AddCutlass(crest, clip, "RightCutlass", 1.0f);
    AddIcon({crest, "Skull", At::Center(272, 272)}, "UI/UIAssets/HUD/Pirate");

    // The skull grows from 0.7 to 0.95 seconds and the title from 0.85 to 1.15. The fade fills the
    // last 0.3 seconds, so nothing is visible any more when DestroyMe fires.
    clip.Scale("Band", {{0.0f, {1.0f, 0.0f, 1.0f}}, {0.3f, Vec3(1.0f), Ease::OutBack}})
        .Scale("Skull", {{kSkullLands - 0.25f, Vec3(0.0f)}, {kSkullLands, Vec3(1.0f), Ease::OutBack}})
        .Scale("Title", {{kSkullLands - 0.1f, Vec3(0.0f)}, {kSkullLands + 0.2f, Vec3(1.0f), Ease::OutBack}})
        .Drive({&sheet, &Widget::SetOpacity}, {{kLeave, 1.0f}, {kEnd, 0.0f}})
        .Fire(0.0f, "PlayRareSpawnZoom")
        .Fire(kClash, "PlayRareSpawnSword")
        .Fire(kSkullLands, "PlayExplosion")
        .Fire(kEnd, "DestroyMe");

    auto& animator = root.Add<Animator>();
    // The clip is moved away here, so its tracks and events have to be complete by now.
    animator.AddState(std::move(clip));
    animator.On("PlayRareSpawnZoom", {&banner, &UI_PirateBannerScript::PlayRareSpawnZoom});
    animator.On("PlayRareSpawnSword", {&banner, &UI_PirateBannerScript::PlayRareSpawnSword});
    animator.On("PlayExplosion", {&banner, &UI_PirateBannerScript::PlayExplosion});
    animator.On("DestroyMe", {&banner, &UI_PirateBannerScript::DestroyMe});
}

} // namespace plink
