/*
 * Keeps objects in a tree and converts between local and world placement. Position, rotation and
 * scale are stored as local values; world values are worked out through the parent chain on each
 * call, and the world setters convert back through the parent before storing. Nothing is cached,
 * so a change to a parent shows at once in its children. Euler angles are converted to and from
 * the stored quaternion by the two functions at the top.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "Platform/Log/Log.h"
#include "Platform/Scene/Object.h"
#include "Platform/Scene/PortableMath.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/World.h"

namespace Platform {

namespace {

constexpr float DegreesPerRadian = 57.29577951308232f;

float NormalizeDegrees(float degrees)
{
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below. A tiny negative such as -1e-6
    // rounds to 360 when 360 is added, which the last test turns into 0.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f)
        d += 360.0f;
    if (d >= 360.0f - 1e-4f)
        d = 0.0f;
    return d;
}

} // namespace

// z first, then x, then y: q = qy * qx * qz, so that a vector is turned about z, then x, then y. Stored frames
// hold rotations made here, so the trigonometry is our own and gives the same bits on every processor.
glm::quat QuaternionFromEuler(const glm::vec3& degrees)
{
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = PortableMath::AngleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = PortableMath::AngleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = PortableMath::AngleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

// For M = Ry Rx Rz: M12 = -sin x, (M02, M22) = cos x (sin y, cos y), (M10, M11) = cos x (sin z, cos z).
glm::vec3 EulerFromQuaternion(const glm::quat& rotation)
{
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation)); // m[column][row]
    // Rounding can push the value slightly past 1, outside the range of the arcsine.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = PortableMath::Asin(sx);
    float y;
    float z;
    // Near 90 degrees of x, cos x approaches zero and both arguments of each Atan2 with it, so the
    // angles would be noise. The limit is reached at about 89.74 degrees.
    if (std::abs(sx) < 0.99999f) {
        y = PortableMath::Atan2(m[2][0], m[2][2]);
        z = PortableMath::Atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: z and y turn about the same axis; put it all in y.
        y = PortableMath::Atan2(-m[0][2], m[0][0]);
        // The split between y and z is lost here, so different angles can come back for the same
        // rotation: (90, 30, 10) returns as (90, 20, 0).
        z = 0.0f;
    }
    return {NormalizeDegrees(x * DegreesPerRadian), NormalizeDegrees(y * DegreesPerRadian),
            NormalizeDegrees(z * DegreesPerRadian)};
}

// ---- hierarchy ------------------------------------------------------------------------------------------------

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    SceneObject& self = gameObject();
    if (newParent == parentTransform)
        return;
    // Walks up from the new parent; meeting this transform on the way means the move would close a
    // loop, and the world getters, which climb the parents, would not end.
    for (Transform* t = newParent; t; t = t->parentTransform) {
        if (t == this) {
            Log::Error("SetParent: '{}' can't be put under itself or one of its children", self.name);
            return;
        }
    }
    const bool wasActive = self.activeInHierarchy();
    // Read before Detach, because these values are computed through the old parent.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();

    World::Detach(self);
    if (newParent) {
        parentTransform = newParent;
        newParent->children.push_back(this);
        if (Scene* scene = newParent->gameObject().scene())
            World::MoveToScene(self, *scene);
    } else if (Scene* scene = self.scene()) {
        scene->roots.push_back(&self);
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = parentTransform ? parentTransform->lossyScale() : glm::vec3(1.0f);
        // A world scale of 2 under a parent scale of 4 gives a local 0.5. Where the parent's scale
        // is 0 no local value can restore it, so the world value is kept and the division avoided.
        for (int i = 0; i < 3; ++i)
            localScale[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : worldScale[i];
    }
    // Comes last, when links and placement are final, and is given the activity from before the
    // move to compare with.
    self.PropagateActive(wasActive);
}

void Transform::SetSiblingIndex(size_t index)
{
    SceneObject& self = gameObject();
    // The index counts positions after the item is taken out: moving A to 1 in [A, B, C] gives [B,
    // A, C]. An index past the end puts it last. Generic, because children are Transforms and
    // scene roots are SceneObjects.
    auto move = [&](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end())
            return;
        list.erase(it);
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), item);
    };
    if (parentTransform)
        move(parentTransform->children, this);
    else if (Scene* scene = self.scene())
        move(scene->roots, &self);
}

Transform* Transform::Find(std::string_view path) const
{
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty())
            continue;
        // The first live child of that name is taken for good: if the rest of the path is missing
        // below it, a later sibling of the same name is not tried.
        const Transform* next = nullptr;
        for (const Transform* child : at->children)
            if (!child->gameObject().IsDestroyed() && child->gameObject().name == part) {
                next = child;
                break;
            }
        if (!next)
            return nullptr;
        at = next;
    }
    // A path with no names in it, such as "" or "/", leads nowhere and gives null, not this
    // transform.
    return at == this ? nullptr : const_cast<Transform*>(at);
}

// ---- placement ------------------------------------------------------------------------------------------------

glm::mat4 Transform::localToWorldMatrix() const
{
    // Read from right to left: a point is scaled, then turned, then moved, and after that goes
    // through the parent's matrix.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                      glm::scale(glm::mat4(1.0f), localScale);
    return parentTransform ? parentTransform->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const
{
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const
{
    // The node's own rotation and scale don't move its origin, so the parent's matrix and the
    // local position are enough.
    return parentTransform ? glm::vec3(parentTransform->localToWorldMatrix() * glm::vec4(localPosition, 1.0f))
                           : localPosition;
}

void Transform::SetPosition(const glm::vec3& world)
{
    localPosition = parentTransform ? glm::vec3(parentTransform->worldToLocalMatrix() * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::rotation() const
{
    return parentTransform ? parentTransform->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& world)
{
    // The inverse of rotation(): parent * inverse(parent) * world gives back `world`.
    localRotation = parentTransform ? glm::inverse(parentTransform->rotation()) * world : world;
}

glm::vec3 Transform::lossyScale() const
{
    // Multiplied axis by axis without regard to rotation, so for a turned child under an unevenly
    // scaled parent it is an approximation; the matrix has the exact shape.
    return parentTransform ? parentTransform->lossyScale() * localScale : localScale;
}

glm::vec3 Transform::localEulerAngles() const
{
    return EulerFromQuaternion(localRotation);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees)
{
    localRotation = QuaternionFromEuler(degrees);
}

glm::vec3 Transform::eulerAngles() const
{
    return EulerFromQuaternion(rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees)
{
    SetRotation(QuaternionFromEuler(degrees));
}

glm::vec3 Transform::forward() const
{
    return rotation() * glm::vec3(0, 0, 1);
}

glm::vec3 Transform::right() const
{
    return rotation() * glm::vec3(1, 0, 0);
}

glm::vec3 Transform::up() const
{
    return rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const
{
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const
{
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

void Transform::Translate(const glm::vec3& world)
{
    SetPosition(position() + world);
}

// Turns about the node's own axes, like setting Euler angles on top of the current rotation.
void Transform::Rotate(const glm::vec3& eulerDegrees)
{
    // Multiplying on the right makes the turn local. Normalizing keeps rounding errors from piling
    // up over many small turns.
    localRotation = glm::normalize(localRotation * QuaternionFromEuler(eulerDegrees));
}

// Turns +z towards the target, with +y as close to `worldUp` as it can be.
void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp)
{
    const glm::vec3 from = position();
    glm::vec3 f = worldTarget - from;
    // A target closer than about 1e-6 gives no direction, so the rotation is left as it is.
    if (glm::dot(f, f) < 1e-12f)
        return;
    f = glm::normalize(f);
    glm::vec3 r = glm::cross(worldUp, f);
    // `worldUp` is parallel to the view direction, so another axis stands in: y, or x when the
    // direction itself is close to y.
    if (glm::dot(r, r) < 1e-12f)
        r = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
    r = glm::normalize(r);
    // `f` and `r` are perpendicular unit vectors, so this one has length 1 already. Looking along
    // +z with +y up gives r = +x and u = +y, which is no rotation.
    const glm::vec3 u = glm::cross(f, r);
    SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::Describe(Reflect::Fields<Transform>& f)
{
    // Describes the rotation as the stored quaternion. Node files don't come this way: the loader
    // reads their placement through its own records, with Euler angles.
    f.Base<Component>()("localPosition", &Transform::localPosition)("localRotation", &Transform::localRotation)(
        "localScale", &Transform::localScale);
}

void RectTransform::Describe(Reflect::Fields<RectTransform>& f)
{
    f.Base<Transform>()("anchorMin", &RectTransform::anchorMin)("anchorMax", &RectTransform::anchorMax)(
        "anchoredPosition",
        &RectTransform::anchoredPosition)("sizeDelta", &RectTransform::sizeDelta)("pivot", &RectTransform::pivot);
}

} // namespace Platform
