/*
 * Shows either an arrow made from a template or the object's own image, turning. OnStart decides
 * which, and m_Arrow then tells OnFrame whether there is anything to spin.
 */
#include "presentation/tutorial/TutorialArrow.h"

#include "engine/core/Time.h"
#include "engine/ui/kit/Kit.h"

namespace plink {

namespace {

constexpr float kArrowSize = 160.0f;
constexpr float kDegreesPerSecond = 75.0f;

void BuildArrow(SceneObject& root) {
    using namespace kit;
    const Placement square = At::Center(kArrowSize, kArrowSize);
    AddGroup(Spot::On(root, At::Center(0, 0)));
    AddPulse(AddIcon({root, TutorialArrow::kPulseName, square}, "UI/UIAssets/Tutorial/Pulse").Owner());
    // The pivot lies in the middle of an edge instead of the centre, so that the tip rests on the
    // object.
    AddPulse(
        AddIcon({root, TutorialArrow::kImageName, square.Pivoted(0.5f, 0.0f)}, "UI/UIAssets/Tutorial/Arrow").Owner());
}

} // namespace

ObjectTemplate TutorialArrow::Template() {
    return {"UI_TutorialArrow", BuildArrow};
}

void TutorialArrow::OnStart() {
    m_Arrow = Instantiate(m_TutorialArrowTemplate, &Owner());
    // The own image goes only once a replacement exists.
    if (Image* own = Owner().Get<Image>(); own && m_Arrow)
        own->SetEnabled(false);
}

void TutorialArrow::OnFrame() {
    if (m_Arrow)
        return;
    // At a rotation speed of 2, a frame of 0.02 seconds turns it by 3 degrees.
    const float degrees = Time::Delta() * kDegreesPerSecond * m_RotationSpeed;
    Owner().SetLocalRotation(Owner().LocalRotation() * FromEuler(kUp * degrees));
}

} // namespace plink
