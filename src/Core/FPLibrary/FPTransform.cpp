/*
 * Moves and turns a placement by updating its position and rotation in place. Offsets and
 * direction vectors go through a matrix built from the current rotation at each call, so they
 * follow earlier turns at once. Scale plays no part in these methods.
 */
#include "Core/FPLibrary/FPTransform.h"

namespace FPLibrary {

void FPTransform::Translate(const FPVector& translation, Space relativeTo)
{
    if (relativeTo == Space::Self)
        _position += FPVector::Transform(translation, FPMatrix::CreateFromQuaternion(_rotation));
    else
        _position += translation;
}

void FPTransform::Translate(const FPVector& translation, const FPTransform& relativeTo)
{
    // Only the other transform's rotation is used; its position has no effect.
    _position += FPVector::Transform(translation, FPMatrix::CreateFromQuaternion(relativeTo._rotation));
}

void FPTransform::Rotate(const FPVector& eulerAngles, Space relativeTo)
{
    const FPQuaternion turn = FPQuaternion::Euler(eulerAngles);
    _rotation = relativeTo == Space::Self ? _rotation * turn : turn * _rotation;
    // Each floored product can shift the length slightly, so it is restored after every turn to
    // keep errors from building up.
    _rotation.Normalize();
}

void FPTransform::Rotate(const FPVector& axis, Fix64 angle, Space relativeTo)
{
    const FPQuaternion turn = FPQuaternion::AngleAxis(angle, axis);
    _rotation = relativeTo == Space::Self ? _rotation * turn : turn * _rotation;
    _rotation.Normalize();
}

void FPTransform::RotateAround(const FPVector& point, const FPVector& axis, Fix64 angle)
{
    FPVector offset = _position - point;
    // The matrix takes radians, while Rotate below takes degrees, so only this call converts the
    // angle.
    offset = FPVector::Transform(offset, FPMatrix::AngleAxis(angle * Fix64::Deg2Rad, axis));
    _position = point + offset;
    Rotate(axis, angle, Space::Self);
}

void FPTransform::LookAt(const FPVector& target)
{
    // The view depends on the current position, so move first and then call this.
    _rotation = FPQuaternion::CreateFromMatrix(FPMatrix::CreateFromLookAt(_position, target));
}

FPVector FPTransform::forward() const
{
    return FPVector::Transform(FPVector::forward, FPMatrix::CreateFromQuaternion(_rotation));
}

FPVector FPTransform::right() const
{
    return FPVector::Transform(FPVector::right, FPMatrix::CreateFromQuaternion(_rotation));
}

FPVector FPTransform::up() const
{
    return FPVector::Transform(FPVector::up, FPMatrix::CreateFromQuaternion(_rotation));
}

} // namespace FPLibrary
