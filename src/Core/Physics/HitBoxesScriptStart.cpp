/*
 * Connects a fighter's hit-box script to its neighbours when it starts: the controls script on the
 * parent object, the move set on its own object and, when some move asks for render bounds, a mesh
 * renderer below it. It also resolves the invincible body parts of each move to actual boxes. The
 * walks over the move list share one helper that tolerates empty entries.
 */
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/HitBoxesScript.h"
#include "Core/Physics/MoveSetScript.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Components.h"
#include "Platform/Render/Texture.h"

namespace Ovak3D {

namespace {

constexpr const char* emptyEntries =
    "You have empty entries in your move list. Check your special moves under Character Editor.";

const std::vector<std::shared_ptr<MoveInfo>>& MovesOf(const Platform::Ref<MoveSetScript>& moveSet)
{
    // A static empty list lets the function return a reference even when there is no move set.
    static const std::vector<std::shared_ptr<MoveInfo>> none;
    if (moveSet)
        return moveSet->moves;
    return none;
}

// Calls `visit` with every move of the list; an empty entry is skipped, and the first one is logged.
template <class Visit>
void ForEachMove(const std::vector<std::shared_ptr<MoveInfo>>& moves, Visit visit)
{
    bool warned = false;
    for (const std::shared_ptr<MoveInfo>& move : moves) {
        if (move) {
            visit(*move);
        } else if (!warned) {
            Log::Warning(emptyEntries);
            warned = true;
        }
    }
}

bool NeedsBounds(const MoveInfo& move)
{
    for (const Hit& hit : move.hits)
        for (const HurtBox& hurtBox : hit.hurtBoxes)
            if (hurtBox.useRenderBounds)
                return true;
    return move.blockableArea.followXBounds || move.blockableArea.followYBounds;
}

} // namespace

void HitBoxesScript::Start()
{
    if (Platform::Transform* parent = transform().parent()) {
        controlsScript = parent->gameObject().GetComponent<ControlsScript>();
        if (controlsScript && controlsScript->myInfo)
            collisionBoxSize = controlsScript->myInfo->physics._groundCollisionMass;
    }
    // Has to come before the two steps below, which read the moves through moveSetScript and would
    // otherwise see an empty list.
    moveSetScript = gameObject().GetComponent<MoveSetScript>();
    if (controlsScript)
        UpdateRenderer();
    BindInvincibleBodyParts(MovesOf(moveSetScript));
    previewAllBoxes = true;
    rectangleHitBoxLocationTest = false;
    rectTexture = std::make_shared<Platform::Texture>();
    rectTexture->width = 1;
    rectTexture->height = 1;
}

void HitBoxesScript::UpdateMap()
{
    UpdateMap(moveSetScript ? moveSetScript->GetCurrentClipFrame(bakeSpeed) : 0);
}

FPVector HitBoxesScript::GetDeltaPosition() const
{
    // Baked displacement is turned by the facing: mirror -1 keeps its sign and mirror 1 reverses
    // it. The move set's own delta is returned without that factor.
    if (controlsScript && controlsScript->myInfo && controlsScript->myInfo->useAnimationMaps)
        return deltaPosition * Fix64(-controlsScript->mirror);
    if (moveSetScript)
        return FPVector::ToFPVector(moveSetScript->GetDeltaPosition());
    return FPVector::zero;
}

// Stores raw pointers into autoHitBoxes, so this must run again whenever that list is rebuilt or
// grows.
void HitBoxesScript::BindInvincibleBodyParts(const std::vector<std::shared_ptr<MoveInfo>>& moves)
{
    ForEachMove(moves, [this](MoveInfo& move) {
        for (InvincibleBodyParts& invincible : move.invincibleBodyParts) {
            invincible.hitBoxes.clear();
            for (BodyPart bodyPart : invincible.bodyParts)
                for (HitBox& box : autoHitBoxes)
                    if (box.bodyPart == bodyPart) {
                        // The first box with the body part wins and later duplicates are ignored;
                        // a part without a box adds nothing.
                        invincible.hitBoxes.push_back(&box);
                        break;
                    }
        }
    });
}

void HitBoxesScript::UpdateRenderer()
{
    UpdateRenderer(MovesOf(moveSetScript));
}

void HitBoxesScript::UpdateRenderer(const std::vector<std::shared_ptr<MoveInfo>>& moves)
{
    bool needsBounds = false;
    // The walk goes on after the answer is known, so an empty entry further down is still logged.
    ForEachMove(moves, [&needsBounds](const MoveInfo& move) { needsBounds = needsBounds || NeedsBounds(move); });
    if (!needsBounds)
        return;
    // Reached only if a move needs bounds; otherwise characterRenderer keeps the value it had.
    characterRenderer = gameObject().GetComponentInChildren<Platform::MeshRenderer>(true);
    if (!characterRenderer)
        Log::Warning("Warning: You are trying to access the character's bounds, but it does not have a renderer.");
}

} // namespace Ovak3D
