#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>

// Space is left-handed: x right, y up, z forward. Angles are in degrees; positive yaw turns +z toward +x.
// Screen and widget coordinates have y up.
namespace plink {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegreesToRadians = kPi / 180.0f;
inline constexpr float kRadiansToDegrees = 180.0f / kPi;
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

// Straight (not premultiplied) sRGB channels, 0 to 1.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    // From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {float(rgb >> 16 & 255) / 255.0f, float(rgb >> 8 & 255) / 255.0f, float(rgb & 255) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kTransparent{0.0f, 0.0f, 0.0f, 0.0f};

struct Rect {
    Vec2 min{0.0f}, max{0.0f};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    bool operator==(const Rect&) const = default;
};

// A box along the axes.
struct Bounds {
    Vec3 min{0.0f}, max{0.0f};

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
};

struct Ray {
    Vec3 origin{0.0f}, direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
    // Each gives the distance, in lengths of the direction, at which the ray first meets the shape.
    std::optional<float> HitBox(const Bounds& box) const;
    std::optional<float> HitSphere(Vec3 center, float radius) const;
    std::optional<float> HitPlane(Vec3 point, Vec3 normal) const;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// The Lerp family clamps t to 0..1; glm::mix does not.
inline float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
Quat Slerp(Quat from, Quat to, float t);
// Where the value lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
// The shortest turn from one angle to the other, -180 to 180.
float DeltaAngle(float fromDegrees, float toDegrees);
// Halves go to the even neighbour. Values beyond int saturate and a NaN gives 0.
int RoundToInt(double value);

// A zero vector stays zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
float SquaredLength(Vec3 vector);
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);
bool IsFinite(Vec3 vector);

// Pitch about x, yaw about y and roll about z; roll is applied first, then pitch, then yaw.
Quat FromEuler(Vec3 degrees);
// Each angle is in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Turns +z along the direction; no rotation for a zero direction.
Quat LookRotation(Vec3 direction, Vec3 up = kUp);

} // namespace plink
