// Operations whose bodies are not written yet. Each one moves to its topic file when it is; none may stay.
#include <stdexcept>

#include "Core/Physics/ControlsScript.h"

namespace Ovak3D {

// The parameters are unnamed because the body reads none of them. A call throws before it changes
// either fighter, so both keep the state they had.
void ControlsScript::CheckHits(const std::shared_ptr<MoveInfo>&, ControlsScript&)
{
    throw std::logic_error("not yet");
}

// The throw stands in for a return value: control does not reach the end of the function, and no
// caller can mistake a made-up true or false for the outcome of a real test.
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

// DoFixedUpdate calls this for a stunned or block-stunned fighter that has stunTime left and is
// not frozen. An exception from here leaves that step early, so dizziness, forces, assist moves,
// the distance update and the copy to the scene do not run for that frame.
void ControlsScript::ApplyStun(const InputDictionary&, const InputDictionary&)
{
    throw std::logic_error("not yet");
}

void ControlsScript::ReleaseStun()
{
    throw std::logic_error("not yet");
}

} // namespace Ovak3D
