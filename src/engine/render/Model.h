#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace plink {

// Which of a recipe's forms to build.
struct ModelVariant {
    // For "if level>=3" and "$level": an item's stars, for instance.
    int level = 1;
    // For "if winter".
    std::set<std::string> tags;
    // Colours, as 0xRRGGBB, that replace the recipe's own for these palette slots.
    std::map<std::string, std::uint32_t> palette;

    auto operator<=>(const ModelVariant&) const = default;
};

// The values are known to the model shader.
enum class Finish : std::uint8_t { Matte, Shiny, Glow, Tread };

struct ModelVertex {
    // Both in the space of the vertex's joint.
    Vec3 position{0.0f}, normal{0.0f};
    // Above the model's origin, at rest.
    float height = 0.0f;
    std::uint8_t red = 0, green = 0, blue = 0;
    Finish finish = Finish::Matte;
    std::uint32_t joint = 0;
};

// A part of a model that can be moved, at rest.
struct ModelJoint {
    std::string name;
    // Parents come before their children. Joint 0 is the model itself.
    int parent = 0;
    Vec3 position{0.0f};
    Quat rotation = kNoRotation;
    Mat4 toModel{1.0f};
};

// An oval of shade, by its middle and the two directions across it, each as long as the oval is in that direction.
struct ShadowBlob {
    Vec3 center{0.0f}, width = kRight, depth = kForward;
};

// One mesh, whose vertices each follow one joint. Models are shared and never change; they come from Models::Find
// (engine/assets/Models.h).
struct Model : std::enable_shared_from_this<Model> {
    int TriangleCount() const { return int(indices.size() / 3); }

    std::string name;
    ModelVariant variant;
    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<ModelJoint> joints{1};
    // At rest.
    Bounds bounds;
    std::vector<ShadowBlob> shadows;
    // It is darker toward y = 0, up to this height.
    float shadeHeight = 0.0f;
};

using ModelRef = std::shared_ptr<const Model>;

} // namespace plink
