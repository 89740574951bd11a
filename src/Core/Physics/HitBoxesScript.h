#pragma once
// HitBoxesScript: a fighter's collision body on its model. It places the fighter's hit boxes in the world once per
// simulated frame, from live bones, from baked per-frame maps or from hand-made per-clip boxes, and holds the
// attacking shapes, blockable area and struck state of the move being played.
//
// CollisionManager: the stateless fixed-point tests between hit boxes, hurt boxes and blockable areas. Circles and
// rectangles live in the x-y plane; z takes part only with the global option detect3D_Hits.
//
// Files by topic: HitBoxesScript.cpp (placing, queries, mirroring), HitBoxesScriptStart.cpp (set-up against the move
// set and the renderer), HitBoxesScriptCollision.cpp (CollisionManager).
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Core/Definitions/Character/AnimationData.h"
#include "Core/Definitions/Character/HitBox.h"
#include "Core/Definitions/Move/Hit.h"
#include "Core/Definitions/Move/MoveEnums.h"
#include "Core/FPLibrary/FPRect.h"
#include "Core/FPLibrary/FPVector.h"
#include "Platform/Scene/Object.h"

namespace Platform {
class MeshRenderer;
class Texture;
} // namespace Platform

namespace Ovak3D {

class ControlsScript;
class MoveSetScript;
class MoveInfo;

class HitBoxesScript : public Platform::Component
{
    VELLMOR_COMPONENT(HitBoxesScript)
public:
    bool isHit = false;                       // one of the boxes was struck this exchange; ResetHit clears it
    std::vector<HitBox> hitBoxes;             // the boxes in use: autoHitBoxes, or those generated from customHitBoxes
    std::vector<HurtBox> activeHurtBoxes;     // attacking shapes of the current hit (set by the controller)
    std::shared_ptr<BlockArea> blockableArea; // of the current move (set by the controller), or null
    HitConfirmType hitConfirmType = HitConfirmType::Hit;
    Fix64 collisionBoxSize; // the fighter's ground collision mass, taken at start
    bool inverted = false;  // the boxes are mirrored (the fighter faces the other way)
    bool bakeSpeed = false; // frames of the current clip are counted at its baked speed
    FPVector deltaPosition; // root displacement of the current baked frame
    // Baked per-frame positions of the current clip, owned by the move set's map table; null when the clip has
    // none. The move set points it at the clip's maps when it plays a clip.
    const std::vector<AnimationMap>* animationMaps = nullptr;
    Platform::Ref<ControlsScript> controlsScript; // on the parent object
    bool previewInvertRotation = false;
    bool previewMirror = false;
    std::vector<HitBox> autoHitBoxes; // the fighter's own boxes as set up on the model
    bool rectangleHitBoxLocationTest = false;
    std::shared_ptr<Platform::Texture> rectTexture; // 1 x 1 red, for the editor drawing of rectangles
    Platform::Ref<MoveSetScript> moveSetScript;
    Platform::Ref<Platform::MeshRenderer> characterRenderer; // found only when some move needs drawn bounds
    bool previewAllBoxes = false;
    std::shared_ptr<CustomHitBoxesInfo> customHitBoxes; // hand-made boxes of the current clip, or null

    // The controller's simulated position when there is a controller (setting it moves the controller), else the
    // scene position converted to fixed point.
    FPVector worldPosition() const;
    void SetWorldPosition(const FPVector& value);

    void Start() override;

    // Places the boxes for the move set's current clip frame.
    void UpdateMap();
    // Places every box for `frame` of the current clip: hand-made boxes, baked maps or live bones.
    void UpdateMap(int32_t frame);
    // The boxes of `animatorInfo` active at `castingFrame` (lowered to a box's last frame), placed in the world.
    std::vector<HitBox> GenerateHitBoxes(int32_t castingFrame, const CustomHitBoxesInfo& animatorInfo) const;

    // Without baked maps the bone's position; with them the first box's local or mapped position; zero when no box
    // has that body part.
    FPVector GetPosition(BodyPart bodyPart, bool local = false) const;
    // The bone position (presentation only) of the first box with that body part; zero when none.
    glm::vec3 GetTransformPosition(BodyPart bodyPart) const;
    FPVector GetDeltaPosition() const;
    // One map per box (its body part and current bone position): what the map baker stores for a frame.
    std::vector<HitBoxMap> GetAnimationMaps() const;
    Platform::Transform* GetTransform(BodyPart bodyPart) const;
    void SetTransform(BodyPart bodyPart, Platform::Transform* transform);
    // Copies of every box, in order, whose body part is listed.
    std::vector<HitBox> GetHitBoxes(const std::vector<BodyPart>& bodyParts) const;
    void ResetHit();
    // Null unless isHit; else the first struck box (valid until the boxes change).
    const HitBox* GetStrokeHitBox() const;
    void HideHitBoxes(bool hide);
    // For each given box, the first own box of the same body part.
    void HideHitBoxes(const std::vector<HitBox>& invincibleHitBoxes, bool hide);
    // Exchanges the bones of left and right boxes once per change of side.
    void InvertHitBoxes(bool mirror);
    // The first "mixamorig:" + name, model name + ":" + name or plain name among the model's descendants' children.
    Platform::Transform* FindTransform(const std::string& searchString) const;
    // The renderer's bounds: x, y the minimum corner, width, height the maximum corner (corners, not sizes).
    glm::vec4 GetBounds() const;
    void UpdateBounds(std::vector<HurtBox>& hurtBoxes) const;
    // Finds characterRenderer when some move needs drawn bounds.
    void UpdateRenderer();
    void UpdateRenderer(const std::vector<std::shared_ptr<MoveInfo>>& moves);
    // Points each invincible-body-part entry of the moves at the own boxes of its body parts; an empty entry of
    // the list is skipped with a warning.
    void BindInvincibleBodyParts(const std::vector<std::shared_ptr<MoveInfo>>& moves);
    void CamShake();

    static void Describe(Reflect::Fields<HitBoxesScript>& f);

private:
    friend class FluxStateTracker; // stores and restores which boxes are in use
    // hitBoxes holds boxes generated from customHitBoxes, not the fighter's own.
    bool customBoxesInUse = false;

    bool UsesAnimationMaps() const;
    void PlaceOnBones();
    void PlaceFromMaps(int32_t frame);
    // The baked entry for `frame`, or null (one error line) when the maps can't give one; `exact` is the entry
    // numbered `frame`, if any.
    const AnimationMap* MapOfFrame(int32_t frame, const AnimationMap*& exact) const;
    // Local position turned by the fighter's heading and moved to its world position (3D), or moved only (2D).
    FPVector ToWorld(const FPVector& local) const;
    bool InThreeD() const;
};

// The stateless shape tests.
class CollisionManager
{
public:
    // Contact of an attack with a fighter: [hurt box position, struck box position, their midpoint], or empty. A
    // Hit confirm marks the struck box's hitState.
    static std::vector<FPVector> TestCollision(std::vector<HitBox>& hitBoxes, const std::vector<HurtBox>& hurtBoxes,
                                               HitConfirmType hitConfirmType, bool invertHitBoxes,
                                               bool invertHurtBoxes);
    // Contact of a fighter with a blockable area (null gives empty): [area position, box position, midpoint].
    static std::vector<FPVector> TestCollision(const std::vector<HitBox>& hitBoxes, const BlockArea* blockableArea,
                                               bool invertHitBoxes, bool invertBlockableArea);
    // Total overlap depth of two bodies: the sum over pairs of body colliders.
    static Fix64 TestCollision(const std::vector<HitBox>& hitBoxes, const std::vector<HitBox>& opHitBoxes,
                               bool invertHitBoxes, bool invertOpHitBoxes);

    static Fix64 PushForce(const HitBox& hitBox, const HurtBox& hurtBox, bool invert1, bool invert2);
    static Fix64 PushForce(const HitBox& hitBox, const BlockArea& blockableArea, bool invert1, bool invert2);
    static Fix64 PushForce(const HitBox& hitBox, const HitBox& opHitBox, bool invert1, bool invert2);
    // Overlap depth of two shapes: circles by distance, a rectangle and a circle by the rectangle's distance to the
    // centre, two rectangles by the area of their intersection; 0 when apart.
    static Fix64 PushForce(HitBoxShape shape1, const FPRect& rect1, Fix64 radius1, FPVector position1, bool invert1,
                           HitBoxShape shape2, const FPRect& rect2, Fix64 radius2, FPVector position2, bool invert2);
    // A box rectangle placed at `position`, mirrored about the box's centre with `invert`.
    static FPRect UpdateRect(const FPRect& rect, const FPVector& position, bool invert);
    static Fix64 Intersect(Fix64 radius1, const FPVector& position1, Fix64 radius2, const FPVector& position2);
    static Fix64 Intersect(const FPRect& rect1, Fix64 radius, const FPVector& position);
    static Fix64 Intersect(const FPRect& rect1, const FPRect& rect2);
};

} // namespace Ovak3D
