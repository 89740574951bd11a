// Operations whose bodies are not written yet. Each one moves to its topic file when it is; none may stay.
#include <stdexcept>

#include "Core/Physics/ControlsScript.h"

namespace Ovak3D {

PhysicsScript& ControlsScript::Physics() const
{
    throw std::logic_error("not yet");
}

MoveSetScript& ControlsScript::MoveSet() const
{
    throw std::logic_error("not yet");
}

HitBoxesScript& ControlsScript::HitBoxes() const
{
    throw std::logic_error("not yet");
}

ControlsScript& ControlsScript::leader()
{
    throw std::logic_error("not yet");
}

void ControlsScript::Init()
{
    throw std::logic_error("not yet");
}

void ControlsScript::DoFixedUpdate(const InputDictionary&, const InputDictionary&)
{
    throw std::logic_error("not yet");
}

void ControlsScript::ResetData(bool, bool)
{
    throw std::logic_error("not yet");
}

void ControlsScript::ResetToRoundPosition()
{
    throw std::logic_error("not yet");
}

void ControlsScript::SetPosition(const FPVector&)
{
    throw std::logic_error("not yet");
}

void ControlsScript::ResetAllGaugeStatus()
{
    throw std::logic_error("not yet");
}

void ControlsScript::SetMoveToOutro(int32_t)
{
    throw std::logic_error("not yet");
}

void ControlsScript::PlayAndPauseOnFirstFrame(BasicMoveReference)
{
    throw std::logic_error("not yet");
}

void ControlsScript::PlayIntro()
{
    throw std::logic_error("not yet");
}

void ControlsScript::PausePlayAnimation(bool, Fix64)
{
    throw std::logic_error("not yet");
}

bool ControlsScript::GetActive() const
{
    throw std::logic_error("not yet");
}

void ControlsScript::SetActive(bool)
{
    throw std::logic_error("not yet");
}

Fix64 ControlsScript::GetLifePoints() const
{
    throw std::logic_error("not yet");
}

Fix64 ControlsScript::GetGaugeValue(GaugeId, bool) const
{
    throw std::logic_error("not yet");
}

GaugeInfo* ControlsScript::GetGaugeInfo(GaugeId)
{
    throw std::logic_error("not yet");
}

void ControlsScript::UpdateGauge(Fix64, GaugeId)
{
    throw std::logic_error("not yet");
}

void ControlsScript::UpdateMeterInfo(MeterInfo&, const GaugeInfo*)
{
    throw std::logic_error("not yet");
}

std::vector<MeterStatus> ControlsScript::AddMeterStatus(const MeterStatus&, std::vector<MeterStatus>)
{
    throw std::logic_error("not yet");
}

void ControlsScript::ResetMeterStatus(MeterInfo&, MeterFlowDirection)
{
    throw std::logic_error("not yet");
}

void ControlsScript::HealMe(Fix64)
{
    throw std::logic_error("not yet");
}

void ControlsScript::CastMove(const std::shared_ptr<MoveInfo>&, bool, bool, bool)
{
    throw std::logic_error("not yet");
}

void ControlsScript::SetMove(const std::shared_ptr<MoveInfo>&)
{
    throw std::logic_error("not yet");
}

void ControlsScript::KillCurrentMove()
{
    throw std::logic_error("not yet");
}

void ControlsScript::ReadMove(const std::shared_ptr<MoveInfo>&)
{
    throw std::logic_error("not yet");
}

void ControlsScript::ReleaseCam()
{
    throw std::logic_error("not yet");
}

void ControlsScript::TranslateInputs(const InputDictionary&, const InputDictionary&)
{
    throw std::logic_error("not yet");
}

bool ControlsScript::testMoveExecution(ButtonPress)
{
    throw std::logic_error("not yet");
}

bool ControlsScript::testMoveExecution(const std::vector<ButtonPress>&)
{
    throw std::logic_error("not yet");
}

ButtonPress ControlsScript::GetEngineRelatedButton(const InputReferences&, const InputEvents&) const
{
    throw std::logic_error("not yet");
}

bool ControlsScript::CanWalk() const
{
    throw std::logic_error("not yet");
}

void ControlsScript::ExecuteJump(ButtonPress, bool)
{
    throw std::logic_error("not yet");
}

void ControlsScript::ExecuteCrouch()
{
    throw std::logic_error("not yet");
}

void ControlsScript::CheckHits(const std::shared_ptr<MoveInfo>&, ControlsScript&)
{
    throw std::logic_error("not yet");
}

bool ControlsScript::ValidateHit(const Hit&)
{
    throw std::logic_error("not yet");
}

void ControlsScript::CheckBlocking(bool)
{
    throw std::logic_error("not yet");
}

bool ControlsScript::CheckBlockableAreaContact(const BlockArea*, bool)
{
    throw std::logic_error("not yet");
}

void ControlsScript::GetHit(const std::shared_ptr<Hit>&, int32_t, const std::vector<FPVector>&, bool, ControlsScript&,
                            const std::vector<MeterSettings>&, Fix64, Fix64, const HitBox*)
{
    throw std::logic_error("not yet");
}

void ControlsScript::GetHitBlocking(const std::shared_ptr<Hit>&, int32_t, const std::vector<FPVector>&, bool,
                                    ControlsScript&, const std::vector<MeterSettings>&, Fix64, Fix64, const HitBox*)
{
    throw std::logic_error("not yet");
}

void ControlsScript::GetHitParry(const std::shared_ptr<Hit>&, int32_t, const std::vector<FPVector>&, bool,
                                 ControlsScript&, const std::vector<MeterSettings>&, Fix64, Fix64, const HitBox*)
{
    throw std::logic_error("not yet");
}

void ControlsScript::HitPause(Fix64)
{
    throw std::logic_error("not yet");
}

void ControlsScript::HitPause()
{
    throw std::logic_error("not yet");
}

void ControlsScript::HitUnpause()
{
    throw std::logic_error("not yet");
}

void ControlsScript::TestRotationOnHit(ControlsScript&, const Hit&, bool)
{
    throw std::logic_error("not yet");
}

void ControlsScript::ApplyKnockdownForces(const SubKnockdownOptions&, ControlsScript&)
{
    throw std::logic_error("not yet");
}

void ControlsScript::ApplyStun(const InputDictionary&, const InputDictionary&)
{
    throw std::logic_error("not yet");
}

void ControlsScript::ReleaseStun()
{
    throw std::logic_error("not yet");
}

void ControlsScript::InvertRotation(int32_t)
{
    throw std::logic_error("not yet");
}

void ControlsScript::FixCharacterRotation()
{
    throw std::logic_error("not yet");
}

void ControlsScript::ForceMirror(bool)
{
    throw std::logic_error("not yet");
}

bool ControlsScript::IsSideSwitchEnabled() const
{
    throw std::logic_error("not yet");
}

void ControlsScript::ValidateRotation(bool)
{
    throw std::logic_error("not yet");
}

void ControlsScript::TestCharacterRotation(Fix64, bool)
{
    throw std::logic_error("not yet");
}

void ControlsScript::LookAtTarget()
{
    throw std::logic_error("not yet");
}

void ControlsScript::LookAtTarget(const Platform::Ref<ControlsScript>&, bool)
{
    throw std::logic_error("not yet");
}

int32_t ControlsScript::GetDirection() const
{
    throw std::logic_error("not yet");
}

void ControlsScript::ToggleHeadLook(bool)
{
    throw std::logic_error("not yet");
}

void ControlsScript::HighlightOn(const Platform::Ref<Platform::SceneObject>&, bool)
{
    throw std::logic_error("not yet");
}

void ControlsScript::HighlightOff()
{
    throw std::logic_error("not yet");
}

} // namespace Ovak3D
