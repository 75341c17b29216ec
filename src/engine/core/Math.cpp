/*
 * Ray tests and arithmetic on vectors, angles, colors and rotations. The ray tests answer in
 * multiples of the ray's direction, which need not have unit length, and never with a negative
 * number. Angles are in degrees outside and radians inside. A rotation without turn looks along
 * positive z, and Euler angles hold pitch, yaw and roll in x, y and z.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <limits>

namespace plink {

namespace {

constexpr float kTiny = 1e-6f;

// Brings an angle to between 0 and 360: -90 gives 270, and 725 gives 5.
float WrapDegrees(float degrees) {
    const float wrapped = degrees - 360.0f * std::floor(degrees / 360.0f);
    // A hair below zero is rounding noise, not nearly a full turn.
    return wrapped > 359.9999f ? 0.0f : wrapped;
}

} // namespace

std::optional<float> Ray::HitBox(const Bounds& box) const {
    // The ray is within the box where its stretches between the three pairs of faces overlap.
    // Starting at 0 leaves out boxes behind the origin and gives 0 from inside.
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these faces there is nothing to divide by, so the origin alone decides.
        if (direction[axis] == 0.0f) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis])
                return std::nullopt;
            continue;
        }
        const float toMin = (box.min[axis] - origin[axis]) / direction[axis];
        const float toMax = (box.max[axis] - origin[axis]) / direction[axis];
        // A negative direction meets the max face first, hence the sorting.
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> Ray::HitSphere(Vec3 center, float radius) const {
    const float lengthSquared = SquaredLength(direction);
    if (lengthSquared == 0.0f)
        return std::nullopt;
    const float closest = glm::dot(center - origin, direction) / lengthSquared;
    const float depthSquared = radius * radius - SquaredLength(At(closest) - center);
    if (depthSquared < 0.0f)
        return std::nullopt;
    // Half the chord, in multiples of the direction. With radius 5, a unit direction and a ray
    // passing 3 from the center, it is 4.
    const float half = std::sqrt(depthSquared / lengthSquared);
    // The sphere is missed only if its far side is behind the origin; from inside, the answer is
    // 0.
    return closest + half >= 0.0f ? std::optional(std::max(closest - half, 0.0f)) : std::nullopt;
}

std::optional<float> Ray::HitPlane(Vec3 point, Vec3 normal) const {
    const float approach = glm::dot(direction, normal);
    // A ray along the plane misses, even when it lies within it. Otherwise either side can be hit.
    if (std::abs(approach) < kTiny)
        return std::nullopt;
    const float distance = glm::dot(point - origin, normal) / approach;
    return distance >= 0.0f ? std::optional(distance) : std::nullopt;
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    // Also works downwards: from 10 to 0, the value 4 gives 0.6.
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for 0 matters when the step is negative, as the first one then lets equal points
    // through to the division.
    return distance <= maxStep || distance == 0.0f ? to : from + (to - from) * (maxStep / distance);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // With 30 degrees allowed out of 90, this goes a third of the way.
    return angle <= maxDegrees || angle == 0.0f ? to : Slerp(from, to, maxDegrees / angle);
}

float DeltaAngle(float fromDegrees, float toDegrees) {
    // The shorter way round, with its sign: 350 to 10 gives 20, and 10 to 350 gives -20. A half
    // turn is positive.
    const float turn = WrapDegrees(toDegrees - fromDegrees);
    return turn > 180.0f ? turn - 360.0f : turn;
}

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, which is undefined for values outside int; NaN would pass through
    // the clamp, so it is tested first.
    return std::isnan(value) ? 0 : int(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Vec2 Normalized(Vec2 vector) {
    return Vec2(Normalized(Vec3(vector, 0.0f)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    // Callers here compare the result with zero to notice a vector without direction.
    return length > kTiny ? vector / length : Vec3(0.0f);
}

float SquaredLength(Vec3 vector) {
    return glm::dot(vector, vector);
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arc cosine does
    // not.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadiansToDegrees;
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the smaller
    // turn, at most 180 degrees.
    return 2.0f * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadiansToDegrees;
}

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 half = degrees * (0.5f * kDegreesToRadians);
    const float cx = std::cos(half.x), sx = std::sin(half.x);
    const float cy = std::cos(half.y), sy = std::sin(half.y);
    const float cz = std::cos(half.z), sz = std::sin(half.z);
    // The product of yaw, pitch and roll written out, with w first: roll is applied first, then
    // pitch, then yaw. ToEuler relies on this order.
    return {cy * cx * cz + sy * sx * sz, cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz};
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The horizontal length of the forward axis. It is not negative, so pitch stays within 90
    // degrees of level before wrapping: -30 comes out as 330.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll are one turn; it is reported as yaw.
    const bool upright = level < 1e-4f;
    const float yaw = upright ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float roll = upright ? 0.0f : std::atan2(axes[0].y, axes[1].y);
    const Vec3 degrees = Vec3(pitch, yaw, roll) * kRadiansToDegrees;
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0.0f) ? kNoRotation : glm::angleAxis(degrees * kDegreesToRadians, unit);
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3(0.0f))
        return kNoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // Up is zero or in line with forward, so another right is needed: kRight without its part
    // along forward or, when forward is too close to kRight, one made from kUp.
    if (right == Vec3(0.0f))
        right = std::abs(forward.x) < 0.9f ? Normalized(kRight - forward * forward.x)
                                           : Normalized(glm::cross(kUp, forward));
    // The columns are right, up and forward, at right angles to each other, as quat_cast needs.
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

} // namespace plink
