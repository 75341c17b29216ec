#pragma once

#include "engine/render/Model.h"

namespace plink {

// A colour, or a blend from the bottom of a shape to its top, with a finish.
struct Paint {
    Vec3 bottom{1.0f}, top{1.0f};
    Finish finish = Finish::Matte;
};

// What a block of a recipe's lines knows: where it is, what it belongs to, and the variables and palette slots of its
// own and of the blocks around it.
class RecipeScope {
public:
    // The outermost block.
    explicit RecipeScope(const ModelVariant& variant);
    // A block inside this one, which must outlive it.
    RecipeScope Inner() const;

    // A value that is arithmetic is worked out at once. All of these throw RecipeError.
    void SetVariable(const std::string& name, const std::string& value);
    const std::string& Variable(std::string_view name) const;
    // The variant's colour for the slot, if it has one, wins.
    void SetSlot(const std::string& name, Paint paint);
    // "#C08040", "wood", "wood-20", "it+10" or "leaf-15..leaf+15".
    Paint ReadPaint(std::string_view text) const;
    // "winter", "!winter" or "level>=3".
    bool Holds(std::string_view condition) const;

    // From the block's space to the model's.
    Mat4 m_ToModel{1.0f};
    int m_Joint = 0;
    // Tells the joints of mirrored and repeated blocks apart.
    std::string m_JointSuffix;
    // Its joints are plain groups.
    bool m_Still = false;
    // For shapes that name no colour.
    Paint m_Paint;

private:
    RecipeScope(const ModelVariant* variant, const RecipeScope* outer) : m_Variant(variant), m_Outer(outer) {}

    Paint ReadTone(std::string_view text) const;
    Paint ReadBase(std::string_view name) const;

    const ModelVariant* m_Variant;
    const RecipeScope* m_Outer;
    std::map<std::string, std::string, std::less<>> m_Variables;
    std::map<std::string, Paint, std::less<>> m_Slots;
};

} // namespace plink
