/*
 * Gives degenerate input a defined result: equal limits, a length of zero and vectors too short to
 * divide by all yield zero. Turns are about the z axis, in degrees.
 */
#include "Engine/Math/Math.h"

#include <cmath>
#include <limits>

namespace Kestrane::Engine::Math {
namespace {

constexpr float ShortestVector = 1e-5F;

int Saturate(float whole) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or an out-of-range float to int is undefined. The clamp is in double because
    // float cannot hold 2147483647 exactly.
    return std::isnan(whole) ? 0 : static_cast<int>(Clamp<double>(whole, Limits::min(), Limits::max()));
}

}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    // Flooring wraps negative values upwards: -1 with length 4 gives 3.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.0F, length) : 0;
}

bool Approximately(float a, float b) {
    // The second limit serves values near zero: for 0 and 0 the first is 0, and the strict
    // comparison would fail.
    return std::abs(b - a) <
           std::max(1e-6F * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

bool Approximately(Vector3 a, Vector3 b) {
    return glm::distance(a, b) < ShortestVector;
}

int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}

int FloorToInt(float value) {
    return Saturate(std::floor(value));
}

int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}

Vector2 Normalized(Vector2 vector) {
    return Normalized(Vector3(vector, 0));
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > ShortestVector ? vector / length : Vector3();
}

Quaternion RotationZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vector3(0, 0, 1));
}

float AngleZ(const Quaternion& rotation) {
    const Vector3 right = rotation * Vector3(1, 0, 0);
    return glm::degrees(std::atan2(right.y, right.x));
}

Quaternion FromToRotation(Vector2 from, Vector2 to) {
    // Both arguments carry the product of the two lengths, so neither vector needs normalizing:
    // (2, 0) to (0, 3) gives atan2(6, 0), 90 degrees.
    return RotationZ(glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to))));
}

}
