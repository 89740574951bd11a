#include "Core/Camera/CameraScript.h"

#include "Core/Physics/ControlsScript.h"

void Ovak3D::CameraScript::Describe(Reflect::Fields<CameraScript>& f)
{
    f.Base<Platform::Component>();
    f("player1", &CameraScript::player1, Reflect::Field::RunTime)("player2", &CameraScript::player2,
                                                                  Reflect::Field::RunTime);
}
