/*
 * Binds the fields of the two head look records to names for reflection, settings and running
 * state alike.
 */
#include "Core/Animation/HeadLookSegments.h"

#include "Platform/Scene/MathFields.h"
#include "Platform/Scene/Object.h"

namespace Ovak3D {

void BendingSegment::Describe(Reflect::Fields<BendingSegment>& f)
{
    using R = BendingSegment;
    f("firstTransform", &R::firstTransform)("lastTransform", &R::lastTransform)("bodyPart", &R::bodyPart);
    f("thresholdAngleDifference", &R::thresholdAngleDifference)("bendingMultiplier", &R::bendingMultiplier);
    f("maxAngleDifference", &R::maxAngleDifference)("maxBendingAngle", &R::maxBendingAngle);
    // The two angles and dirUp carry the easing from step to step; if they were lost, the bend
    // would start again from zero. The entries after them come from StartSegment and are read, not
    // changed, while bending.
    f("responsiveness", &R::responsiveness)("angleH", &R::angleH)("angleV", &R::angleV)("dirUp", &R::dirUp);
    f("referenceLookDir", &R::referenceLookDir)("referenceUpDir", &R::referenceUpDir);
    f("chainLength", &R::chainLength)("origRotations", &R::origRotations);
}

void NonAffectedJoints::Describe(Reflect::Fields<NonAffectedJoints>& f)
{
    f("joint", &NonAffectedJoints::joint)("bodyPart", &NonAffectedJoints::bodyPart)("effect",
                                                                                    &NonAffectedJoints::effect);
}

} // namespace Ovak3D
