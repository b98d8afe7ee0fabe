#pragma once

#include "Engine/Math/Vectors.h"

#include <algorithm>
#include <numbers>

namespace Kestrane::Engine::Math {

inline constexpr float Pi = std::numbers::pi_v<float>;

/// Unlike `std::clamp` it takes crossed limits, which content may hold.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : std::min(value, max);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0F, 1.0F);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float ratio) {
    return from + (to - from) * ratio;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float ratio) {
    return LerpUnclamped(from, to, Clamp01(ratio));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// Equal but for rounding: within a millionth of the larger one.
bool Approximately(float a, float b);
/// Less than a hundred-thousandth apart.
bool Approximately(Vector3 a, Vector3 b);

// These saturate, and take NaN as 0.
/// Halves go to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// The unit vector, or zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);

/// A counter-clockwise turn in the plane of the screen.
Quaternion RotationZ(float degrees);
/// The turn of `rotation` in the plane of the screen, from -180 to 180 degrees.
float AngleZ(const Quaternion& rotation);
/// The turn in the plane of the screen that takes one direction to another.
Quaternion FromToRotation(Vector2 from, Vector2 to);

}
