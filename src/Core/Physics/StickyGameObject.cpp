/*
 * Each step works in two stages: it refreshes the stored offset from the fighter's move, then
 * writes this object's transform from the followed one. The offset is a field, so the last value
 * read stays in force whenever the first stage finds nothing.
 */
#include "Core/Physics/StickyGameObject.h"

#include "Core/Definitions/Character/HitBox.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Physics/ControlsScript.h"

namespace Ovak3D {

void StickyGameObject::Describe(Reflect::Fields<StickyGameObject>& f)
{
    f.Base<Platform::Component>();
    f("parentTransform", &StickyGameObject::parentTransform)("offSet", &StickyGameObject::offSet);
    f("stickPosition", &StickyGameObject::stickPosition)("stickRotation", &StickyGameObject::stickRotation);
    f("cScript", &StickyGameObject::cScript)("customHitBoxIndex", &StickyGameObject::customHitBoxIndex);
}

void StickyGameObject::FixedUpdate()
{
    const ControlsScript* fighter = cScript.Get();
    if (customHitBoxIndex != -1 && fighter && fighter->currentMove) {
        const MoveInfo& move = *fighter->currentMove;
        if (const CustomHitBoxesInfo* custom = move.animData.customHitBoxDefinition.get()) {
            const auto index = static_cast<size_t>(customHitBoxIndex);
            const auto frame = static_cast<size_t>(move.currentFrame);
            // A negative index or frame would turn into a huge size_t, so the signed values are
            // tested as well. A frame past the end of activeFrames keeps the earlier offset.
            if (customHitBoxIndex >= 0 && index < custom->customHitBoxes.size() && move.currentFrame >= 0 &&
                frame < custom->customHitBoxes[index].activeFrames.size())
                offSet = custom->customHitBoxes[index].activeFrames[frame].position.ToVector();
        }
    }
    const Platform::Transform* followed = parentTransform.Get();
    if (!followed)
        return;
    // The offset is added as it stands, not turned by the followed rotation, so a turning parent
    // does not swing it around.
    if (stickPosition)
        transform().SetPosition(followed->position() + offSet);
    if (stickRotation)
        transform().SetRotation(followed->rotation());
}

} // namespace Ovak3D
