#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"

namespace plink {

// Shows a picture, stretched over the rectangle; one with borders is nine-sliced. Without a picture it shows nothing,
// unless it is solid.
class Image : public Graphic {
public:
    void SetPicture(Picture picture) { m_Picture = std::move(picture); }
    // By resource path; a path that is not shipped means none.
    void SetPicture(std::string_view path);
    const Picture& GetPicture() const { return m_Picture; }
    // Shown in place of the picture until it is set to none.
    void SetOverridePicture(Picture picture) { m_OverridePicture = std::move(picture); }
    const Picture& ShownPicture() const { return m_OverridePicture ? m_OverridePicture : m_Picture; }

    // Without a picture, fills the rectangle with its colour.
    void SetSolid(bool solid) { m_Solid = solid; }
    // Shows the picture as large as fits, centred, instead of stretching it.
    void SetPreserveAspect(bool preserve) { m_PreserveAspect = preserve; }
    // Draws this far outside its rectangle, for a picture that holds its own shadow.
    void SetOverhang(Insets overhang) { m_Overhang = overhang; }
    // The part that is shown, from the left: 0 to 1. A nine-sliced picture keeps both its ends.
    void SetFillAmount(float amount) { m_FillAmount = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f; }
    float FillAmount() const { return m_FillAmount; }

private:
    void Draw(WidgetPainter& painter) override;

    Picture m_Picture;
    Picture m_OverridePicture;
    Insets m_Overhang;
    float m_FillAmount = 1.0f;
    bool m_Solid = false;
    bool m_PreserveAspect = false;
};

} // namespace plink
