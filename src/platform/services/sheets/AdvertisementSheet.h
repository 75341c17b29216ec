#pragma once

#include "engine/scene/Component.h"

namespace plink {

class Image;
class SheetTexts;
class Slider;
class Text;
enum class AdResult;

// The game's own advertisement: an island bobbing in the sky under three slogans in turn. It ends by itself, unless it
// is skipped.
class AdvertisementSheet : public Component {
public:
    static void Build(SceneObject& root, const SheetTexts& texts, float seconds, Callback<AdResult> finish);

    AdvertisementSheet(const SheetTexts& texts, float seconds, Callback<AdResult> finish)
        : m_Texts(texts), m_Finish(std::move(finish)), m_Seconds(seconds) {}

private:
    void OnStart() override;
    void OnFrame() override;

    void ShowSlide(int index);
    void Skip();

    const SheetTexts& m_Texts;
    Callback<AdResult> m_Finish;
    Handle<Image> m_Island;
    Handle<SceneObject> m_Slide;
    Handle<Image> m_SlideIcon;
    Handle<Text> m_Slogan;
    Handle<Slider> m_Progress;
    Handle<Text> m_Countdown;
    float m_Seconds;
    float m_Elapsed = 0.0f;
    int m_SlideIndex = 0;
};

} // namespace plink
