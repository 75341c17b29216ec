/*
 * Builds the parts that show something and take no input: texts, pictures, price tags, bars,
 * badges and particles. AddLabel and AddImage make the single widgets, and the larger parts are
 * put together from them. Where a screen needs more than one widget, it gets a struct of
 * references to them.
 */
#include "engine/ui/kit/Kit.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasParticles.h"

namespace plink::kit {

namespace {

constexpr float kIconPerLetterHeight = 1.35f;
constexpr float kBadgeSize = 56.0f;
constexpr float kBarRim = 6.0f;

} // namespace

Text& AddLabel(const Spot& spot, const TextStyle& role, std::string_view text) {
    Text& label = spot.Add<Text>();
    label.SetStyle(role);
    label.SetText(text);
    return label;
}

Text& AddWorldLabel(SceneObject& parent, std::string name, float letterHeight, std::string_view text) {
    auto& canvas = parent.AddChild(std::move(name)).Add<Canvas>();
    // Scales canvas units so that the title size comes out at the wanted height: letters 0.5 high
    // with a title size of 50 would give a scale of 0.01.
    canvas.SetInWorld(Vec2(0.0f), letterHeight / kTitle.size);
    return AddLabel({canvas, "Label", At::Center(kFit, kFit)}, kTitle, text);
}

Image& AddIcon(const Spot& spot, std::string_view picture) {
    Image& icon = AddImage(spot, picture);
    icon.SetPreserveAspect(true);
    return icon;
}

Image& AddImage(const Spot& spot, std::string_view picture) {
    Image& image = spot.Add<Image>();
    image.SetPicture(picture);
    return image;
}

PriceTag AddPriceTag(const Spot& spot, std::string_view icon, std::string_view amount, const TextStyle& role,
                     Align align) {
    Widget& row = AddRow(spot, kSmallGap, align);
    // The icon follows the text size: a role of size 40 gets an icon of 54.
    const float iconSize = role.size * kIconPerLetterHeight;
    return {row, AddIcon({row, "Icon", At::Center(iconSize, iconSize)}, icon),
            AddLabel({row, "Amount", At::Left(kFit)}, role.OneLine(), amount)};
}

ProgressBar AddProgressBar(const Spot& spot, Color color) {
    Image& track = AddImage(spot, "kit/bar_track");
    Image& fill = AddImage({track, "Fill", At::Fill().Inset(kBarRim)}, "kit/bar_fill");
    fill.SetColor(color);
    fill.SetFillAmount(0.0f);
    // The slider only drives the fill. It is disabled and the track takes no touches, so the
    // player cannot drag the bar.
    auto& slider = track.Owner().Add<Slider>();
    slider.m_Fill = fill;
    slider.SetEnabled(false);
    track.SetTakesTouches(false);
    return {slider, track, fill, AddLabel({track, "Label", At::Fill().Inset(kGap, 0.0f)}, kOverIslandSmall.OneLine())};
}

Badge AddBadge(SceneObject& parent, std::string name) {
    // The dot's middle lies 14 left of and 12 below the corner. With a size of 56 it therefore
    // sticks out 14 to the right and 16 above.
    const Placement corner = At::TopRight(kBadgeSize, kBadgeSize).Pivoted(0.5f, 0.5f).Moved(-14.0f, -12.0f);
    Image& dot = AddIcon({parent, std::move(name), corner.Floating()}, "kit/badge");
    AddPulse(dot.Owner());
    return {dot, AddLabel({dot, "Count"}, Inked(32.0f, kWhite, FontWeight::ExtraBold).OneLine(), "!")};
}

ParticleSystem& AddParticles(const Spot& spot, ParticleSettings settings) {
    // Has to be set before the settings are moved into the system.
    settings.inCanvas = true;
    auto& widget = spot.Add<CanvasParticles>();
    widget.m_System = widget.Owner().Add<ParticleSystem>(std::move(settings));
    return *widget.m_System;
}

} // namespace plink::kit
