/*
 * Looks up variables and palette slots through a chain of nested blocks, and turns the words of a
 * recipe into paints and conditions. A block stores only what it sets itself; a lookup walks
 * outward through m_Outer and takes the innermost match, so an inner block can hide a name without
 * changing it outside. For paints, ReadPaint splits a blend, ReadTone applies a percentage, and
 * ReadBase finds the colour itself.
 */
#include "engine/assets/recipe/RecipeScope.h"

#include "engine/assets/recipe/Expression.h"
#include "engine/assets/recipe/Recipe.h"
#include "engine/assets/recipe/Statement.h"

#include <fmt/format.h>

#include <charconv>

namespace plink {
namespace {

constexpr std::string_view kLevel = "level";
constexpr std::string_view kInherited = "it";
constexpr std::string_view kBlend = "..";

Vec3 FromHex(std::uint32_t rgb) {
    const Color color = Color::Hex(rgb);
    return {color.r, color.g, color.b};
}

// Toward white or, growing a little richer, toward black.
Vec3 Toned(Vec3 color, float percent) {
    // For -50, a channel of 0.5 is mixed 0.3 of the way to its square, giving 0.425, and then
    // halved to 0.2125. Squaring takes proportionally more from weak channels than from strong
    // ones, which enriches the colour.
    const float amount = Clamp01(std::abs(percent) / 100.0f);
    return percent >= 0.0f ? glm::mix(color, Vec3(1.0f), amount)
                           : glm::mix(color, color * color, 0.6f * amount) * (1.0f - amount);
}

} // namespace

RecipeScope::RecipeScope(const ModelVariant& variant) : RecipeScope(&variant, nullptr) {
    m_Variables = {{std::string(kLevel), std::to_string(variant.level)}, {"i", "0"}};
}

// Place, joint and paint are copied, so changes to them stay inside; variables and slots are
// reached through the pointer to this scope.
RecipeScope RecipeScope::Inner() const {
    RecipeScope inner(m_Variant, this);
    inner.m_ToModel = m_ToModel;
    inner.m_Joint = m_Joint;
    inner.m_JointSuffix = m_JointSuffix;
    inner.m_Still = m_Still;
    inner.m_Paint = m_Paint;
    return inner;
}

void RecipeScope::SetVariable(const std::string& name, const std::string& value) {
    if (name == "r")
        throw RecipeError("$r is always a random number; choose another name");
    m_Variables[name] = Expression::LooksLikeOne(value) ? fmt::format("{}", Expression::Evaluate(value)) : value;
}

const std::string& RecipeScope::Variable(std::string_view name) const {
    for (const RecipeScope* scope = this; scope; scope = scope->m_Outer)
        if (const auto found = scope->m_Variables.find(name); found != scope->m_Variables.end())
            return found->second;
    throw RecipeError(fmt::format("there is no variable ${}", name));
}

void RecipeScope::SetSlot(const std::string& name, Paint paint) {
    if (Statement::IsModifier(name) || name == kInherited)
        throw RecipeError(fmt::format("\"{}\" means something else, and cannot name a colour", name));
    // The finish that the recipe gave is kept, but a blend becomes one flat colour.
    if (const auto swapped = m_Variant->palette.find(name); swapped != m_Variant->palette.end())
        paint.bottom = paint.top = FromHex(swapped->second);
    m_Slots[name] = paint;
}

// The first half gives the bottom and the finish; of the second, only the top is used.
Paint RecipeScope::ReadPaint(std::string_view text) const {
    const std::size_t blend = text.find(kBlend);
    Paint paint = ReadTone(text.substr(0, blend));
    if (blend != text.npos)
        paint.top = ReadTone(text.substr(blend + kBlend.size())).top;
    return paint;
}

bool RecipeScope::Holds(std::string_view condition) const {
    if (condition.starts_with('!'))
        return !Holds(condition.substr(1));
    if (condition.find_first_of("<=>") == condition.npos)
        return m_Variant->tags.contains(std::string(condition));
    // With level 2, "level>=3" is compared as "2>=3".
    if (condition.starts_with(kLevel))
        return Expression::Compare(Variable(kLevel) + std::string(condition.substr(kLevel.size())));
    return Expression::Compare(condition);
}

Paint RecipeScope::ReadTone(std::string_view text) const {
    // The sign stays with the number, so "wood-20" is the slot wood, toned by -20.
    const std::size_t sign = text.find_first_of("+-");
    Paint paint = ReadBase(text.substr(0, sign));
    if (sign != text.npos) {
        const float percent = Expression::Evaluate(text.substr(sign));
        paint.bottom = Toned(paint.bottom, percent);
        paint.top = Toned(paint.top, percent);
    }
    return paint;
}

Paint RecipeScope::ReadBase(std::string_view name) const {
    if (name == kInherited)
        return m_Paint;
    // Anything but six hexadecimal digits falls through to the slots, and ends in the error below
    // unless a slot has that name.
    if (name.starts_with('#') && name.size() == 7) {
        std::uint32_t rgb = 0;
        if (std::from_chars(name.data() + 1, name.data() + name.size(), rgb, 16).ptr == name.data() + name.size())
            return {FromHex(rgb), FromHex(rgb)};
    }
    for (const RecipeScope* scope = this; scope; scope = scope->m_Outer)
        if (const auto found = scope->m_Slots.find(name); found != scope->m_Slots.end())
            return found->second;
    throw RecipeError(fmt::format("\"{}\" is neither a colour nor a modifier", name));
}

} // namespace plink
