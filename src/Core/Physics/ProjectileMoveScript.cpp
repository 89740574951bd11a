/*
 * Flies a projectile in fixed steps and lets it strike opponents, their assists and their
 * projectiles. OvakStart turns the launch data into a movement, a hit and two matching lists of
 * shapes, so data, mirror and fpPos must be set before it. Each step then works out the next
 * position, moves the shapes there, checks the limits, and tests for contact. A contact uses up
 * one hit and sets isHit, the pause during which the projectile neither moves nor strikes; when no
 * hits are left the object is destroyed.
 */
#include "Core/Physics/ProjectileMoveScript.h"

#include <filesystem>

#include <glm/gtc/quaternion.hpp>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Global/StageOptions.h"
#include "Core/FPLibrary/FPMath.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/HitBoxesScript.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Components.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Scene/PortableMath.h"

namespace Ovak3D {

using FPLibrary::FPMath;

namespace {

// Gives the pause between two hits in seconds. None and unknown values get the same 0.1 as
// VerySmall, so the pause is never 0, which TestAgainst relies on.
Fix64 SpacingOf(Sizes spacing)
{
    switch (spacing) {
    case Sizes::VerySmall:
        return Fix64::FromRaw(0x19999999); // 0.1
    case Sizes::Small:
        return Fix64(0.15);
    case Sizes::Medium:
        return Fix64(0.2);
    case Sizes::High:
        return Fix64(0.3);
    case Sizes::VeryHigh:
        return Fix64(0.4);
    case Sizes::None:
        break;
    }
    return Fix64::FromRaw(0x19999999);
}

// A missing configuration counts as 2D.
bool TwoD()
{
    return !Ovak::config || Ovak::config->gameplayType == GameplayType::_2DFighter;
}

// Strips folder and extension: "effects/Spark.prefab" gives "Spark".
std::string TemplateName(const Platform::Template& original)
{
    return std::filesystem::path(original.path).stem().string();
}

} // namespace

// Null when there is no caster or the caster has no opponent, so callers must test the result.
ControlsScript* ProjectileMoveScript::opControlsScript() const
{
    if (!myControlsScript || !myControlsScript->opControlsScript)
        return nullptr;
    return myControlsScript->opControlsScript.Get();
}

bool ProjectileMoveScript::IsActive() const
{
    return !isDestroyed && gameObject().activeInHierarchy();
}

// Puts a used object back to its initial values before the next launch. A field added to the class
// needs a line here too, or it carries its value over from the last flight.
void ProjectileMoveScript::ResetForLaunch()
{
    // Takes the defaults from a newly built object, so they are defined in one place.
    const ProjectileMoveScript fresh;
    // OvakStart reads data without a test, so it has to be set again after this reset.
    data = nullptr;
    mirror = fresh.mirror;
    myControlsScript = nullptr;
    hurtBoxes.clear();
    hitBoxes.clear();
    blockableArea = nullptr;
    hit = nullptr;
    projectileRenderer = nullptr;
    isHit = fresh.isHit;
    isDestroyed = fresh.isDestroyed;
    blockableAreaIntersect = fresh.blockableAreaIntersect;
    totalHits = fresh.totalHits;
    onView = fresh.onView;
    verticalForce = fresh.verticalForce;
    target = fresh.target;
    currentRotationAngle = fresh.currentRotationAngle;
    directionVector = fresh.directionVector;
    movement = fresh.movement;
    spaceBetweenHits = fresh.spaceBetweenHits;
    relativeSpawnPosition = fresh.relativeSpawnPosition;
    hitDamageMultiplier = fresh.hitDamageMultiplier;
    blockDamageMultiplier = fresh.blockDamageMultiplier;
    hitStunMultiplier = fresh.hitStunMultiplier;
    blockStunMultiplier = fresh.blockStunMultiplier;
    fpPos = fresh.fpPos;
    fpRot = fresh.fpRot;
}

void ProjectileMoveScript::OvakStart()
{
    isHit = 0;
    isDestroyed = false;
    blockableAreaIntersect = false;
    if (myControlsScript) {
        auto& projectiles = myControlsScript->projectiles;
        // Joins the caster's list, which opposing projectiles search for clashes; the search
        // before it keeps a second start from adding the projectile twice.
        const Platform::Ref<ProjectileMoveScript> self(this);
        if (std::find(projectiles.begin(), projectiles.end(), self) == projectiles.end())
            projectiles.push_back(self);
    }
    // On the mirrored side the projectile flies towards negative x.
    if (mirror == 1)
        directionVector.x = -1;
    // Turns degrees into radians. An angle of 0 sends the whole speed along directionVector, and
    // 90 sends it straight up.
    const Fix64 angle = Fix64(data->directionAngle) / Fix64(180) * FPMath::Pi;
    movement = (FPVector::up * FPMath::Sin(angle) + directionVector * FPMath::Cos(angle)) * Fix64(data->speed);
    verticalForce = data->forceApplied.y;
    currentRotationAngle = 0;

    // Shares ownership with data while pointing at its hitInfo, so the hit is not a copy and keeps
    // data alive as long as it is held.
    hit = std::shared_ptr<Hit>(data, &data->hitInfo);
    totalHits = hit->totalHits;
    spaceBetweenHits = SpacingOf(hit->spaceBetweenHits);

    blockableArea = std::shared_ptr<BlockArea>(data, &data->blockableArea);
    blockableArea->position = fpPos;

    hurtBoxes.clear();
    hitBoxes.clear();
    // Builds both lists from the same shapes: hurtBoxes are what this projectile strikes with,
    // hitBoxes are what another projectile can strike. They must stay equal in length and order,
    // because FollowPosition uses one index for both.
    for (const HurtBox& definition : hit->hurtBoxes) {
        HurtBox hurtBox = definition;
        hurtBox.position = fpPos;
        HitBox box;
        box.shape = hurtBox.shape;
        box._rect = hurtBox._rect;
        box._radius = hurtBox._radius;
        box.position = &transform();
        box.mappedPosition = hurtBox.position;
        hurtBoxes.push_back(hurtBox);
        hitBoxes.push_back(box);
    }
    // Must follow the loop, since it looks through hurtBoxes for one that uses render bounds.
    UpdateRenderer();
}

// Sets the far point that the linear and gravity movements head for outside 2D. It needs data,
// mirror and fpPos.
void ProjectileMoveScript::AimAt(const FPVector& caster, const FPVector& opponent)
{
    FPVector heading(opponent.x - caster.x, 0, opponent.z - caster.z);
    // Height is ignored: from (0, 0, 0) to (3, 2, 4) the heading is (0.6, 0, 0.8). With the
    // opponent directly above or below there is no heading, so the side decides.
    heading = heading.sqrMagnitude() > 0 ? heading.normalized() : FPVector(mirror > 0 ? -1 : 1, 0, 0);
    // Far enough that the projectile cannot reach the point and stop there within its duration: a
    // speed of 10 over 3 seconds gives at least 30.
    const Fix64 reach = (FPMath::Abs(Fix64(data->speed)) + FPMath::Abs(data->forceApplied.x)) * data->duration;
    target = fpPos + heading * reach;
}

// Looks for a renderer only if some shape uses render bounds, and takes the last one found,
// inactive children included.
void ProjectileMoveScript::UpdateRenderer()
{
    for (const HurtBox& hurtBox : hurtBoxes) {
        if (!hurtBox.useRenderBounds)
            continue;
        const std::vector<Platform::MeshRenderer*> renderers =
            gameObject().GetComponentsInChildren<Platform::MeshRenderer>(true);
        projectileRenderer = renderers.empty() ? nullptr : renderers.back();
        if (!projectileRenderer) {
            Log::Warning("Warning: You are trying to access the projectile's bounds, but it does not have a renderer.");
            return;
        }
    }
}

// Returns the world bounds as min x, min y, max x, max y, or all zeros without a renderer or mesh.
glm::vec4 ProjectileMoveScript::GetBounds() const
{
    if (!projectileRenderer)
        return glm::vec4(0);
    const std::shared_ptr<Platform::Mesh> mesh = projectileRenderer->sharedMesh();
    if (!mesh)
        return glm::vec4(0);
    const Platform::Bounds world = mesh->bounds.Transformed(projectileRenderer->transform().localToWorldMatrix());
    return {world.min.x, world.min.y, world.max.x, world.max.y};
}

void ProjectileMoveScript::OvakFixedUpdate()
{
    if (isDestroyed || Ovak::freezePhysics)
        return;
    // The step that brings the pause down to 0 also returns, so flight and contact tests resume in
    // the step after it.
    if (isHit > 0) {
        isHit = FPMath::Max(isHit - Ovak::fixedDeltaTime(), Fix64(0));
        return;
    }
    const FPVector position = Move(fpPos);
    // The shapes must be at the new position before the contact tests below.
    FollowPosition(position);
    if (OutsideStage(position)) {
        Destroy();
        return;
    }
    UpdateOnView(position);
    ControlsScript* opponent = opControlsScript();
    if (opponent) {
        blockableAreaIntersect = opponent->CheckBlockableAreaContact(blockableArea.get(), mirror > 0);
        TestAgainst(*opponent);
        for (const Platform::Ref<ControlsScript>& assist : opponent->assists)
            if (assist)
                TestAgainst(*assist);
    }
    // Written last, so an impact effect spawned by the tests above appears where the object was
    // placed in the step before.
    transform().SetPosition(position.ToVector());
}

// Returns the next position without storing it, but advances currentRotationAngle or
// verticalForce, so it must run once per step.
FPVector ProjectileMoveScript::Move(FPVector p)
{
    const Fix64 dt = Ovak::fixedDeltaTime();
    const Projectile& d = *data;
    switch (d.movementType) {
    case ProjectileMovementType::Linear:
        if (TwoD())
            p += movement * dt;
        else {
            // movement.x was turned to the caster's side in 2D terms; towards the target is forward on either side.
            const Fix64 forward = mirror > 0 ? -movement.x : movement.x;
            // Moves towards the target at the forward share of the speed; the vertical share is
            // added separately below.
            p = FPVector::MoveTowards(p, target, forward * dt);
            p.y += movement.y * dt;
        }
        break;
    case ProjectileMovementType::Circular: {
        FPVector centre = p;
        // When following, the circle's centre is rebuilt from the caster's current position, with
        // the casting offset turned to the caster's side.
        if (d.followCaster && myControlsScript)
            centre = myControlsScript->worldTransform._position + relativeSpawnPosition +
                     FPVector(d.castingOffSet.x * Fix64(-mirror), d.castingOffSet.y, d.castingOffSet.z);
        Fix64 spin = d.spinSpeed;
        if (mirror == 0 || (mirror > 0 && d.invertSpinOnP2Side))
            spin = -spin;
        currentRotationAngle += spin * dt;
        // At an angle of 0 the offset is (0, spinRadiusY, spinRadiusZ).
        p = centre + FPVector(FPMath::Sin(currentRotationAngle) * d.spinRadiusX,
                              FPMath::Cos(currentRotationAngle) * d.spinRadiusY,
                              FPMath::Cos(currentRotationAngle) * d.spinRadiusZ);
        break;
    }
    case ProjectileMovementType::Gravity:
        // Gravity lowers the force before it is used, so the first step already moves with the
        // reduced value.
        verticalForce -= Ovak::config->_gravity * d.weight * dt;
        if (TwoD())
            p.x += d.forceApplied.x * dt * Fix64(-mirror);
        else
            p = FPVector::MoveTowards(p, target, d.forceApplied.x * dt);
        p.y += verticalForce * dt;
        break;
    }
    return p;
}

void ProjectileMoveScript::FollowPosition(const FPVector& p)
{
    fpPos = p;
    blockableArea->position = p;
    // GetBounds is worth asking only when a renderer was found.
    const bool bounds = static_cast<bool>(projectileRenderer);
    for (size_t i = 0; i < hurtBoxes.size(); ++i) {
        hurtBoxes[i].position = p;
        hitBoxes[i].mappedPosition = p;
        if (hurtBoxes[i].useRenderBounds && bounds)
            hurtBoxes[i].rendererBounds = GetBounds();
    }
}

// Lets the projectile fly 20 percent past the boundaries before it is removed: a right boundary of
// 20 ends it beyond 24 from the stage's position. Outside 2D, or without a stage, there is no such
// limit.
bool ProjectileMoveScript::OutsideStage(const FPVector& p) const
{
    if (!TwoD())
        return false;
    const std::shared_ptr<StageOptions> stage = Ovak::GetStage();
    if (!stage)
        return false;
    const Fix64 margin = Fix64(1.2);
    return p.x > stage->position.x + stage->rightBoundary * margin ||
           p.x < stage->position.x + stage->leftBoundary * margin;
}

// Compares x with a window around the middle of the two fighters. With fighters at 2 and 6, a
// maximum distance of 10 and an offset of 1, the projectile is in view from -2 to 10. If a fighter
// or the configuration is missing it counts as in view.
void ProjectileMoveScript::UpdateOnView(const FPVector& p)
{
    ControlsScript* opponent = opControlsScript();
    if (!myControlsScript || !opponent || !Ovak::config) {
        onView = true;
        return;
    }
    const Fix64 middle =
        (myControlsScript->worldTransform._position.x + opponent->worldTransform._position.x) / Fix64(2);
    const Fix64 half = Ovak::config->cameraOptions._maxDistance / Fix64(2);
    const Fix64 margin = data->cameraBoundsOffSet;
    if (p.x < middle - half - margin || p.x > middle + half + margin) {
        onView = false;
        if (data->destroyWhenOffCameraBounds)
            Destroy();
    } else
        onView = true;
}

// Projectiles come first: a clash sets isHit, and IsCollidingCharacter then returns without
// striking the fighter in the same step.
void ProjectileMoveScript::TestAgainst(ControlsScript& opponent)
{
    if (hit->projectileHit)
        IsCollidingProjectile(opponent);
    IsCollidingCharacter(opponent);
}

void ProjectileMoveScript::IsCollidingProjectile(ControlsScript& opControls)
{
    if (isHit > 0)
        return;
    for (const Platform::Ref<ProjectileMoveScript>& other : opControls.projectiles) {
        if (!other || !other->IsActive() || other->hitBoxes.empty())
            continue;
        // The other projectile's hitBoxes are tested against this one's hurtBoxes. Both then lose
        // a hit, and the search stops at the first clash.
        if (!CollisionManager::TestCollision(other->hitBoxes, hurtBoxes, HitConfirmType::Hit, other->mirror > 0,
                                             mirror > 0)
                 .empty()) {
            ProjectileHit();
            other->ProjectileHit();
            return;
        }
    }
}

void ProjectileMoveScript::IsCollidingCharacter(ControlsScript& opControls)
{
    if (isHit > 0 || !opControls.GetActive())
        return;
    const std::vector<FPVector> points = CollisionManager::TestCollision(opControls.HitBoxes().hitBoxes, hurtBoxes,
                                                                         HitConfirmType::Hit, false, mirror > 0);
    // Touching is not enough; the opponent can still refuse the hit, and then the projectile flies
    // on without using one up.
    if (points.empty() || !opControls.ValidateHit(*hit))
        return;
    // Spends the hit before the opponent reacts, whether it is then blocked, parried or taken.
    ProjectileHit();
    ControlsScript& caster = *myControlsScript;
    const Projectile& d = *data;
    // Blocking is tried first, then parrying, then the full hit. An unblockable hit skips the
    // first test but can still be parried.
    if (!hit->unblockable && opControls.currentSubState != SubStates::Stunned && opControls.isBlocking &&
        opControls.TestBlockStances(hit->hitType)) {
        opControls.GetHitBlocking(hit, 20, points, d.obeyDirectionalHit, caster, d.gaugeData, blockDamageMultiplier,
                                  blockStunMultiplier);
        LinkMove(d.moveLinkOnBlock);
    } else if (opControls.potentialParry > 0 && opControls.TestParryStances(hit->hitType)) {
        opControls.GetHitParry(hit, 20, points, false, caster, {}, 1, 1);
        LinkMove(d.moveLinkOnParry);
    } else {
        // Without hit effects the opponent gets no contact point, so no particle is spawned for this hit.
        const std::vector<FPVector> location = d.hitEffectsOnHit ? points : std::vector<FPVector>{};
        opControls.GetHit(hit, 30, location, d.obeyDirectionalHit, caster, d.gaugeData, hitDamageMultiplier,
                          hitStunMultiplier);
        LinkMove(d.moveLinkOnHit);
    }
}

// Makes the caster perform the move linked to the outcome; without a link nothing happens.
void ProjectileMoveScript::LinkMove(const std::shared_ptr<MoveInfo>& move)
{
    if (move && myControlsScript)
        myControlsScript->CastMove(move, true, hit->forceGrounded, false);
}

void ProjectileMoveScript::ProjectileHit()
{
    if (data->impactPrefab) {
        const glm::quat rotation = Platform::PortableMath::AngleAxis(
            glm::radians(static_cast<float>(data->directionAngle)), glm::vec3(0, 0, 1));
        // Seconds become frames: 0.5 at 60 frames per second gives 30.
        const int64_t frames = FPMath::Round(Fix64(data->impactPrefabDuration) * Fix64(Ovak::fps())).ToInt();
        // Joins template name, player number and frame: Spark, 1 and 240 give "Spark1240".
        const std::string name = TemplateName(*data->impactPrefab) +
                                 std::to_string(myControlsScript ? myControlsScript->playerNum : 0) +
                                 std::to_string(Ovak::currentFrame);
        Platform::SceneObject* impact =
            Ovak::SpawnGameObject(*data->impactPrefab, transform().position(), rotation, frames, false, name);
        // Half a turn around y makes the effect face the other way for a caster on the mirrored
        // side.
        if (impact && data->mirrorOn2PSide && mirror >= 1) {
            glm::vec3 euler = impact->transform().localEulerAngles();
            euler.y += 180;
            impact->transform().SetLocalEulerAngles(euler);
        }
    }
    totalHits -= 1;
    if (totalHits <= 0)
        Destroy();
    // Also stops the remaining contact tests of this step, so one step costs at most one hit from
    // this projectile's own tests.
    isHit = spaceBetweenHits;
}

void ProjectileMoveScript::Destroy()
{
    Ovak::DestroyGameObject(&gameObject());
}

// Lists the fields by name for the reflection system. State that changes during the flight carries
// the recorded flag; mirror and myControlsScript carry only the run-time one.
void ProjectileMoveScript::Describe(Reflect::Fields<ProjectileMoveScript>& f)
{
    using R = ProjectileMoveScript;
    constexpr uint32_t recorded = Reflect::Field::Recorded | Reflect::Field::RunTime;
    constexpr uint32_t runTime = Reflect::Field::RunTime;
    f.Base<OvakBehaviour>();
    f("mirror", &R::mirror, runTime)("myControlsScript", &R::myControlsScript, runTime);
    // The shapes follow the projectile in its step, and another projectile stepped earlier in a frame strikes
    // them where the last step left them.
    f("hurtBoxes", &R::hurtBoxes, recorded)("hitBoxes", &R::hitBoxes, recorded);
    f("projectileRenderer", &R::projectileRenderer, recorded)("isHit", &R::isHit, recorded);
    f("isDestroyed", &R::isDestroyed, recorded)("blockableAreaIntersect", &R::blockableAreaIntersect, recorded);
    f("totalHits", &R::totalHits, recorded)("onView", &R::onView, recorded);
    f("verticalForce", &R::verticalForce, recorded)("target", &R::target, recorded);
    f("currentRotationAngle", &R::currentRotationAngle, recorded)("directionVector", &R::directionVector, recorded);
    f("movement", &R::movement, recorded)("spaceBetweenHits", &R::spaceBetweenHits, recorded);
    f("relativeSpawnPosition", &R::relativeSpawnPosition, recorded);
    f("hitDamageMultiplier", &R::hitDamageMultiplier, recorded);
    f("blockDamageMultiplier", &R::blockDamageMultiplier, recorded);
    f("hitStunMultiplier", &R::hitStunMultiplier, recorded);
    f("blockStunMultiplier", &R::blockStunMultiplier, recorded);
    f("fpPos", &R::fpPos, recorded)("fpRot", &R::fpRot, recorded);
}

} // namespace Ovak3D
