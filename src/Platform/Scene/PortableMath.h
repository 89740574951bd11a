#pragma once
// Trigonometry that gives the same bits on every processor and compiler. The C library's sine, arc-tangent and
// the like may differ in their last bit between machines, and the camera, the scene transforms and the shots that
// a stored frame holds pass through them; these are built from +, -, x, / and the square root only, which IEEE
// rounds alike everywhere, and work in double inside, so a float result is the nearest float or one next to it.
// Angles are in radians. NaN in gives NaN out.
#include <glm/gtc/quaternion.hpp>

namespace Platform::PortableMath {

float Sin(float radians);
float Cos(float radians);
// The angle of (x, y) in [-pi, pi], with the signs of zeros and the quadrants of the C library's atan2.
float Atan2(float y, float x);
// For x outside [-1, 1] both give NaN.
float Asin(float x);
float Acos(float x);

// The rotation by `radians` about the unit vector `axis`.
glm::quat AngleAxis(float radians, const glm::vec3& axis);

// Spherical interpolation from `a` (t = 0) to `b` (t = 1) the shorter way round, t not limited; rotations less than
// a float's epsilon apart are interpolated linearly. The result is not normalized.
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);

} // namespace Platform::PortableMath
