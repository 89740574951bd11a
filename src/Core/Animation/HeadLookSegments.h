#pragma once
// The bone chains and joints of a character's head look, as its definition holds them.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "Core/Definitions/Character/CharacterEnums.h"
#include "Core/Definitions/Character/HitBox.h"

namespace Ovak3D {

// A chain of bones that bends towards the look target. The fields after responsiveness are the chain's state,
// filled when the head look starts; a copy copies them too.
struct BendingSegment
{
    BoneReference firstTransform; // top bone of the chain (its parent gives the reference frame)
    BoneReference lastTransform;  // bottom bone of the chain (the look starts from its position)
    BodyPart bodyPart = BodyPart::head;
    float thresholdAngleDifference = 0; // degrees of look angle that cause no bending
    float bendingMultiplier = 0.7f;     // share of the angle beyond the threshold that the chain bends
    float maxAngleDifference = 30;      // degrees the look may lag the target
    float maxBendingAngle = 80;         // limit of the bend in each direction, degrees
    float responsiveness = 4;           // speed of approach, per second
    float angleH = 0;
    float angleV = 0;
    glm::vec3 dirUp{0, 0, 0};
    glm::vec3 referenceLookDir{0, 0, 0};
    glm::vec3 referenceUpDir{0, 0, 0};
    int32_t chainLength = 0;
    std::vector<glm::quat> origRotations; // rest local rotations; index chainLength - 1 is lastTransform

    BendingSegment Clone() const { return *this; }
    static void Describe(Reflect::Fields<BendingSegment>& f);
};

// A joint whose animated pointing direction is restored after the look.
struct NonAffectedJoints
{
    BoneReference joint;
    BodyPart bodyPart = BodyPart::none;
    float effect = 0;

    NonAffectedJoints Clone() const { return *this; }
    static void Describe(Reflect::Fields<NonAffectedJoints>& f);
};

} // namespace Ovak3D
