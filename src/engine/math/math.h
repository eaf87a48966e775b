#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }

/// Whole seconds, cut toward zero.
constexpr int HoursToSeconds(float hours) { return static_cast<int>(hours * 3600); }

constexpr float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// Blends numbers, vectors or colours, with `t` held to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

inline float Length(Vec3 vector) { return glm::length(vector); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }

/// The vector laid into the ground plane.
constexpr Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

/// The unit vector, or zero for a vector no longer than 0.00001.
Vec3 Normalized(Vec3 vector);

/// Steps toward `to` by at most `step` and never past it.
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);

bool IsFinite(Vec3 vector);
bool IsFinite(Quat rotation);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }

/// The inverse of `Euler`, each angle in -180..180.
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// The rotation that points z along `forward`. No rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

float Angle(Quat a, Quat b);

/// Blends along the shorter arc, with `t` held to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat SlerpUnclamped(Quat from, Quat to, float t);

/// Turns toward `to` by at most `degrees` and never past it.
Quat RotateTowards(Quat from, Quat to, float degrees);

}  // namespace engine
