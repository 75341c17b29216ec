#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace plink {

// How a model is shaded.
enum class Look {
    Lit,
    // Half see-through.
    Translucent,
    // A blueprint that is printed from the ground up to the material's maximum height, again and again.
    Construction,
    // Washed in green or red.
    Okay,
    Error,
    Unlit
};

// The names by which a game asks for looks.
class Looks {
public:
    static void Register(std::string name, Look look);
    static std::optional<Look> Find(std::string_view name);
};

// The look of one renderer and the parameters of the model shader. Changing any of them costs no draw call. They can
// be set directly or by the names given here; an unknown name is an error.
struct Material {
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value);
    void SetVector(std::string_view name, Vec4 value);
    // From 0 to 1, with the look taken into account.
    float Solidity() const;

    Look look = Look::Lit;
    // Multiplies the model's colours.
    Color tint = kWhite;
    // "_Transparent": 1 is solid and 0 invisible.
    float opacity = 1.0f;
    // "_DamageFlash", "_FreezeFlash", "_Greying": 0 to 1, toward hot white, ice blue and grey.
    float damageFlash = 0.0f;
    float freezeFlash = 0.0f;
    float greying = 0.0f;
    // "_MaxHeight": for the construction look, in the model's own units; 0 means its whole height.
    float maxHeight = 0.0f;
    // "_WhichTexture": above 0, the model is built with the tag "texture1", "texture2" and so on.
    int whichTexture = 0;
    // "_ColorReplaceMode": 1 washes it faintly in "_ColorMod", more or less so by the x of "_ExtraVars"; 2 and 3 wash
    // it strongly; 4 darkens it; any other value does nothing.
    int colorReplaceMode = 0;
    Vec4 colorMod{1.0f};
    Vec4 extraVars{0.0f};
    // Scrolls the stripes of parts with the tread finish, by the sum of x and y.
    Vec2 textureOffset{0.0f};
};

} // namespace plink
