#pragma once
// Field tables of the glm vectors and rotations that scene files and components use, written as arrays of numbers
// ([x, y, z]); an object with the member names is read as well.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Platform/Reflect/Reflect.h"

namespace Reflect {

template <>
struct Describe<glm::vec2>
{
    static void Build(Fields<glm::vec2>& f) { f("x", &glm::vec2::x)("y", &glm::vec2::y).Tuple(); }
};
template <>
struct Describe<glm::vec3>
{
    static void Build(Fields<glm::vec3>& f) { f("x", &glm::vec3::x)("y", &glm::vec3::y)("z", &glm::vec3::z).Tuple(); }
};
template <>
struct Describe<glm::vec4>
{
    static void Build(Fields<glm::vec4>& f)
    {
        f("x", &glm::vec4::x)("y", &glm::vec4::y)("z", &glm::vec4::z)("w", &glm::vec4::w).Tuple();
    }
};
// A rotation is written x, y, z, w (w last), as most tools export it.
template <>
struct Describe<glm::quat>
{
    static void Build(Fields<glm::quat>& f)
    {
        f("x", &glm::quat::x)("y", &glm::quat::y)("z", &glm::quat::z)("w", &glm::quat::w).Tuple();
    }
};

} // namespace Reflect
