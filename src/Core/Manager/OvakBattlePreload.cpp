// The warm-up before a battle: every effect template the fight may spawn is copied once off-stage and destroyed a
// moment later, so that its first real use loads nothing.
#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Definitions/MoveSet/MoveSetInfo.h"
#include "Core/Manager/OvakBattle.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Template.h"

namespace {

const glm::vec3 offStage(-999, -999, 0);

// A linear search by address through memoryDump, the list shared by one whole preload pass. It
// keeps a value reached by several paths from being cast twice and ends walks that lead back to
// themselves.
bool Visited(const void* value)
{
    return std::find(Ovak::memoryDump.begin(), Ovak::memoryDump.end(), value) != Ovak::memoryDump.end();
}

// A field's value seen through its kind: the pointee of an asset or reference, the member itself otherwise;
// null when an asset or reference is empty (or names a destroyed object).
const void* ValueOf(const Reflect::Field& field, const void* member)
{
    switch (field.type->kind) {
    case Reflect::Kind::Asset:
        return field.type->getShared(member).get();
    case Reflect::Kind::ObjectRef:
        return field.type->getObject(member);
    default:
        return member;
    }
}

// Instantiating is what pulls in the template's resources; the copy then lives for `warmTimer`
// before it is destroyed. The off-stage position keeps it out of view meanwhile.
void CastTemplate(const Platform::Template& effect, float warmTimer)
{
    Platform::SceneObject& copy = Platform::Instantiate(effect, offStage, glm::quat(1, 0, 0, 0));
    Platform::Destroy(&copy, warmTimer);
    if (Ovak::config->debugOptions.preloadedObjects)
        Log::Info("{} Preloaded", effect.path);
}

// The element type as the walk enters it: a record itself, or the record an asset element points at.
void WalkElements(const Reflect::TypeInfo& arrayType, void* array, float warmTimer)
{
    // Elements that are neither records nor assets pointing at records are passed over, as are
    // empty asset elements. Each item goes back into SearchAndCastGameObject, so arrays nested
    // inside records are followed to any depth.
    const Reflect::TypeInfo& element = *arrayType.element;
    for (size_t i = 0, n = arrayType.count(array); i < n; ++i) {
        void* item = arrayType.at(array, i);
        if (element.kind == Reflect::Kind::Record)
            Ovak::SearchAndCastGameObject(item, element, warmTimer);
        else if (element.kind == Reflect::Kind::Asset && element.element &&
                 element.element->kind == Reflect::Kind::Record)
            if (const void* target = element.getShared(item).get())
                Ovak::SearchAndCastGameObject(target, *element.element, warmTimer);
    }
}

} // namespace

void Ovak::PreloadBattle()
{
    PreloadBattle(float(config->_preloadingTime));
}

// The calls below share memoryDump, so a template used by both the weak and the heavy hit is
// copied once. The characters' move effects count as hit effects here: with preloadHitEffects off,
// neither player's moves are walked.
void Ovak::PreloadBattle(float warmTimer)
{
    const Ovak3D::GlobalInfo& c = *config;
    if (c.preloadHitEffects) {
        const Ovak3D::HitOptions& hits = c.hitOptions;
        for (const Ovak3D::HitTypeOptions* options :
             {&hits.weakHit, &hits.mediumHit, &hits.heavyHit, &hits.crumpleHit, &hits.customHit1, &hits.customHit2,
              &hits.customHit3, &hits.customHit4, &hits.customHit5, &hits.customHit6})
            SearchAndCastGameObject(options, Reflect::TypeOf<Ovak3D::HitTypeOptions>(), warmTimer);
        SearchAndCastGameObject(&c.groundBounceOptions, Reflect::TypeOf<Ovak3D::BounceOptions>(), warmTimer);
        SearchAndCastGameObject(&c.wallBounceOptions, Reflect::TypeOf<Ovak3D::BounceOptions>(), warmTimer);
        SearchAndCastGameObject(&c.blockOptions, Reflect::TypeOf<Ovak3D::BlockOptions>(), warmTimer);
        SearchAndCastGameObject(GetPlayer1(), warmTimer);
        SearchAndCastGameObject(GetPlayer2(), warmTimer);
        if (c.debugOptions.preloadedObjects)
            Log::Info("Hit Effects Preloaded");
    }
    if (c.preloadStage && c.selectedStage) {
        SearchAndCastGameObject(c.selectedStage.get(), Reflect::TypeOf<Ovak3D::StageOptions>(), warmTimer);
        if (c.debugOptions.preloadedObjects)
            Log::Info("Stage Preloaded");
    }
    // Without an active renderer there are no shaders to warm, so the step is skipped.
    if (c.warmAllShaders && Platform::Renderer::active)
        Platform::Renderer::active->WarmUp();
    // Emptied only after the last walk. The list holds bare addresses, which mean nothing once
    // their objects are gone; kept, they could make a later preload skip a new object at an old
    // address.
    memoryDump.clear();
}

// Walks the fields of one record by its reflected type. A template field is cast and an array is
// searched element by element; other kinds of field are only noted as visited. A null target is
// allowed and does nothing.
void Ovak::SearchAndCastGameObject(const void* target, const Reflect::TypeInfo& type, float warmTimer)
{
    if (!target)
        return;
    // ForEachField wants a mutable pointer, hence the cast; the callback only reads the members.
    type.ForEachField(const_cast<void*>(target), [&](const Reflect::Field& field, void* member) {
        if (field.Has(Reflect::Field::EditorOnly))
            return;
        const void* value = ValueOf(field, member);
        if (!value || Visited(value))
            return;
        // Noted before the value is followed, so a record that leads back to it finds it already
        // visited and the recursion ends.
        memoryDump.push_back(value);
        const Reflect::TypeInfo& declared = *field.type;
        // The cast below relies on this test: only a field declared as an asset of exactly
        // Platform::Template has a template behind `value`.
        if (declared.kind == Reflect::Kind::Asset && declared.element == &Reflect::TypeOf<Platform::Template>())
            CastTemplate(*static_cast<const Platform::Template*>(value), warmTimer);
        else if (declared.kind == Reflect::Kind::Array && declared.element->kind != Reflect::Kind::Enum)
            WalkElements(declared, member, warmTimer);
    });
}

// Goes through the attack moves of every set that can be read, and in each move only through its
// particle effects and projectiles, the parts that name templates to spawn. A missing character is
// skipped without a log line, so a preload may run before both players have chosen.
void Ovak::SearchAndCastGameObject(const CharacterInfoPtr& characterInfo, float warmTimer)
{
    if (!characterInfo)
        return;
    for (const std::shared_ptr<Ovak3D::MoveSetInfo>& set : OvakBattle::MoveSetsOf(*characterInfo))
        for (const std::shared_ptr<Ovak3D::MoveInfo>& move : set->attackMoves) {
            if (!move)
                continue;
            for (const Ovak3D::MoveParticleEffect& effect : move->particleEffects)
                SearchAndCastGameObject(&effect, Reflect::TypeOf<Ovak3D::MoveParticleEffect>(), warmTimer);
            for (const Ovak3D::Projectile& projectile : move->projectiles)
                SearchAndCastGameObject(&projectile, Reflect::TypeOf<Ovak3D::Projectile>(), warmTimer);
        }
}
