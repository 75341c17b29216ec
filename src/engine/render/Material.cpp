/*
 * Keeps the register of look names and lets a material's parameters be set by name. Each setter
 * searches the table for its own type through one shared template, which finds a pointer to the
 * field and writes through it. The looks live apart from that, in a map shared by registering and
 * finding.
 */
#include "engine/render/Material.h"

#include "engine/core/Local.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <map>

namespace plink {
namespace {

constexpr float kTranslucentSolidity = 0.8f;

struct LookNames {
    // The transparent comparison lets Find search with a string_view without building a string.
    std::map<std::string, Look, std::less<>> looks;
};

template <class T>
struct Parameter {
    std::string_view name;
    T Material::*field;
};

constexpr Parameter<float> kFloats[] = {{"_Transparent", &Material::opacity},
                                        {"_DamageFlash", &Material::damageFlash},
                                        {"_FreezeFlash", &Material::freezeFlash},
                                        {"_Greying", &Material::greying},
                                        {"_MaxHeight", &Material::maxHeight}};
constexpr Parameter<int> kInts[] = {{"_WhichTexture", &Material::whichTexture},
                                    {"_ColorReplaceMode", &Material::colorReplaceMode}};
constexpr Parameter<Vec4> kVectors[] = {{"_ColorMod", &Material::colorMod}, {"_ExtraVars", &Material::extraVars}};

// A name that exists only in another type's table counts as unknown: SetFloat with "_WhichTexture"
// logs an error and changes nothing.
template <class T, std::size_t Count>
void Set(Material& material, const Parameter<T> (&parameters)[Count], std::string_view name, T value) {
    const auto found = std::ranges::find(parameters, name, &Parameter<T>::name);
    if (found == std::end(parameters))
        Log::Error(fmt::format("A material has no parameter {} of that type", name));
    else
        material.*found->field = value;
}

} // namespace

void Looks::Register(std::string name, Look look) {
    // Registering a name again replaces its look.
    Local<LookNames>().looks[std::move(name)] = look;
}

std::optional<Look> Looks::Find(std::string_view name) {
    const auto& looks = Local<LookNames>().looks;
    const auto found = looks.find(name);
    return found == looks.end() ? std::nullopt : std::optional(found->second);
}

void Material::SetFloat(std::string_view name, float value) {
    Set(*this, kFloats, name, value);
}

float Material::Solidity() const {
    // The clamp comes before the look's factor, so a translucent material never exceeds 0.8; with
    // an opacity of 0.5 and an opaque tint it gives 0.4.
    return Clamp01(opacity * tint.a) * (look == Look::Translucent ? kTranslucentSolidity : 1.0f);
}

void Material::SetInt(std::string_view name, int value) {
    Set(*this, kInts, name, value);
}

void Material::SetVector(std::string_view name, Vec4 value) {
    Set(*this, kVectors, name, value);
}

} // namespace plink
