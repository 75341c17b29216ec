#pragma once

#include "engine/render/Model.h"
#include "engine/render/Picture.h"

namespace plink {

// How a model is photographed.
struct IconStyle {
    // Pixels along each side.
    int size = 224;
    // The way in which the camera looks, in degrees. A yaw of 180 looks the model in the face; the usual
    // one turns its front toward the sun.
    float yaw = 150.0f;
    float pitch = 24.0f;
    // The width in pixels of the dark line around it, which matches that of the drawn icons.
    int outline = 4;
};

// The model, filling a square, on a transparent ground. Empty without a model or a graphics driver.
Bitmap RenderModelIcon(const ModelRef& model, const IconStyle& style = {});
// A picture of a shipped model, which is neither built nor rendered until the picture is drawn. None if there is no
// such model.
Picture MakeModelIcon(std::string pictureName, std::string modelName, ModelVariant variant = {}, IconStyle style = {});

} // namespace plink
