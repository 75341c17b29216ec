/*
 * Shows a timed advertisement. Build lays out the widgets and leaves their handles in the
 * component, whose OnFrame drives the slides, the bobbing island and the countdown from one
 * elapsed time. The sheet ends with Finished when the time is up, or with Skipped on the button or
 * the Escape key.
 */
#include "platform/services/sheets/AdvertisementSheet.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/kit/Kit.h"
#include "platform/services/Advertisements.h"
#include "platform/services/SheetTexts.h"

#include <fmt/format.h>

namespace plink {

using namespace kit;

namespace {

struct Slide {
    std::string_view icon;
    const char* slogan;
};

constexpr std::array<Slide, 3> kSlides{{
    {kRudarIcon, "SHEET_AD_SLOGAN_1"},
    {kGemIcon, "SHEET_AD_SLOGAN_2"},
    {kSparkIcon, "SHEET_AD_SLOGAN_3"},
}};

constexpr float kBobUnits = 18.0f;
constexpr float kBobRadiansPerSecond = 2.2f;

} // namespace

void AdvertisementSheet::Build(SceneObject& root, const SheetTexts& texts, float seconds, Callback<AdResult> finish) {
    auto& sheet = root.Add<AdvertisementSheet>(texts, seconds, std::move(finish));
    auto& canvas = AddCanvas(root, "Advertisement", 0);
    AddImage({canvas, "Sky"}, "sheets/sky").SetTakesTouches(true);
    auto& page = AddColumn({canvas, "Page", At::Fill().Inset(kScreenMargin, kScreenMargin)}, kWideGap);

    auto& top = AddRow({page, "Top", At::Top(kTouchSize)});
    AddLabel({top, "Notice"}, kOverIslandSmall.Left(), texts.Get("SHEET_AD_NOTICE"));
    AddButton({top, "SkipAd", At::Right(280.0f)}, ButtonColor::Blue, texts.Get("SHEET_AD_SKIP"))
        .OnClicked.Add(&sheet, &AdvertisementSheet::Skip);

    AddLabel({page, "Headline", At::Top(200.0f)}, Outlined(128.0f), texts.Get("SHEET_AD_HEADLINE"));
    sheet.m_Island = AddIcon({AddGroup({page, "Stage"}), "Island"}, "sheets/island");

    // The holder keeps the slide's place in the column while ShowSlide switches the slide off and
    // on.
    auto& slide = AddListRow({AddGroup({page, "SlideHolder", At::Top(224.0f)}), "Slide"}, Surface::Framed);
    AddPopIn(slide.Owner());
    sheet.m_Slide = slide.Owner();
    sheet.m_SlideIcon = AddIcon({slide, "Icon", At::Center(176.0f, 144.0f)});
    sheet.m_Slogan = AddLabel({slide, "Slogan"}, kHeading);

    const ProgressBar bar = AddProgressBar({page, "Progress", At::Top(64.0f)}, kGold);
    sheet.m_Progress = bar.slider;
    sheet.m_Countdown = bar.label;
}

// Needed because m_SlideIndex starts at 0: OnFrame sees no change for the first slide and would
// leave it blank.
void AdvertisementSheet::OnStart() {
    ShowSlide(0);
}

void AdvertisementSheet::OnFrame() {
    if (Input::WasKeyPressed(Key::Escape))
        return Skip();
    m_Elapsed += Time::Delta();
    const float progress = m_Elapsed / m_Seconds;
    // Leaving here keeps progress below 1, and so the slide index below within the array.
    if (progress >= 1.0f)
        return m_Finish(AdResult::Finished);

    // Each slide gets an equal share: of 15 seconds, 6 are progress 0.4, and 0.4 * 3 = 1.2 gives
    // slide 1.
    if (const int slide = static_cast<int>(progress * kSlides.size()); slide != m_SlideIndex)
        ShowSlide(slide);
    m_Island->SetAnchoredY(kBobUnits * std::sin(m_Elapsed * kBobRadiansPerSecond));
    m_Progress->SetValue(progress);
    // Rounded up, so that the last 0.3 seconds still read 1 rather than 0.
    m_Countdown->SetText(fmt::format("{} {:.0f}", m_Texts.Get("SHEET_AD_COUNTDOWN"), std::ceil(m_Seconds - m_Elapsed)));
}

void AdvertisementSheet::ShowSlide(int index) {
    m_SlideIndex = index;
    m_SlideIcon->SetPicture(kSlides.at(index).icon);
    m_Slogan->SetText(m_Texts.Get(kSlides.at(index).slogan));
    // Showing it anew makes it pop in.
    m_Slide->SetActive(false);
    m_Slide->SetActive(true);
}

void AdvertisementSheet::Skip() {
    m_Finish(AdResult::Skipped);
}

} // namespace plink
