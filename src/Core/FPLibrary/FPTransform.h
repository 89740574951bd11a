#pragma once
// FPTransform: the fixed-point placement of a character or projectile (position, rotation, scale), stepped by the
// simulation and never by the platform; UpdateTransform copies its position to the drawn object. Angles in degrees.
#include <glm/vec3.hpp>

#include "Core/FPLibrary/FPMatrix.h"
#include "Core/FPLibrary/FPQuaternion.h"

namespace FPLibrary {

// The two-valued space selector of the platform's transforms.
enum class Space : int
{
    World = 0,
    Self = 1
};

class FPTransform
{
public:
    FPVector _position;
    FPQuaternion _rotation = FPQuaternion::identity;
    FPVector _scale = FPVector::one;

    template <class F>
    static void Describe(F& f)
    {
        f("_position", &FPTransform::_position)("_rotation", &FPTransform::_rotation)("_scale", &FPTransform::_scale);
    }

    FPTransform() = default;
    FPTransform(const FPVector& position, const FPQuaternion& rotation, const FPVector& scale)
        : _position(position), _rotation(rotation), _scale(scale)
    {}

    const FPVector& position() const { return _position; }
    void position(const FPVector& value) { _position = value; }
    const FPQuaternion& rotation() const { return _rotation; }
    void rotation(const FPQuaternion& value) { _rotation = value; }
    const FPVector& scale() const { return _scale; }
    void scale(const FPVector& value) { _scale = value; }

    // Self space: the offset is turned by the own rotation first; world space: added as it is.
    void Translate(const FPVector& translation) { Translate(translation, Space::Self); }
    void Translate(const FPVector& translation, Space relativeTo);
    void Translate(Fix64 x, Fix64 y, Fix64 z, Space relativeTo) { Translate(FPVector(x, y, z), relativeTo); }
    // Note: world space, unlike Translate(vector).
    void Translate(Fix64 x, Fix64 y, Fix64 z) { Translate(FPVector(x, y, z), Space::World); }
    // Turned by the other transform's rotation.
    void Translate(const FPVector& translation, const FPTransform& relativeTo);
    void Translate(Fix64 x, Fix64 y, Fix64 z, const FPTransform& relativeTo)
    {
        Translate(FPVector(x, y, z), relativeTo);
    }

    // Self space: rotation * Euler(angles); world space: Euler(angles) * rotation; then normalised.
    void Rotate(const FPVector& eulerAngles, Space relativeTo);
    void Rotate(const FPVector& eulerAngles) { Rotate(eulerAngles, Space::Self); }
    void Rotate(Fix64 x, Fix64 y, Fix64 z, Space relativeTo) { Rotate(FPVector(x, y, z), relativeTo); }
    void Rotate(Fix64 x, Fix64 y, Fix64 z) { Rotate(FPVector(x, y, z), Space::Self); }
    void Rotate(const FPVector& axis, Fix64 angle, Space relativeTo);
    void Rotate(const FPVector& axis, Fix64 angle) { Rotate(axis, angle, Space::Self); }

    // Moves around the point and turns by the same angle about the axis (self space).
    void RotateAround(const FPVector& point, const FPVector& axis, Fix64 angle);
    // Only turns, as Rotate(axis, angle) does.
    void RotateAround(const FPVector& axis, Fix64 angle) { Rotate(axis, angle, Space::Self); }

    void LookAt(const FPVector& target);
    void LookAt(const FPTransform& target) { LookAt(target._position); }

    FPVector forward() const;
    FPVector right() const;
    FPVector up() const;
    FPVector eulerAngles() const { return _rotation.eulerAngles(); }

    // Writes the position, converted to floats, into the drawn object's position.
    void UpdateTransform(glm::vec3& platformPosition) const { platformPosition = _position.ToVector(); }
};

} // namespace FPLibrary
