// The hub's field table and the interface step's.
#include "Core/Manager/Ovak.h"
#include "Core/Manager/UIManager.h"
#include "Platform/Ui/Graphic.h"

void Ovak::Describe(Reflect::Fields<Ovak>& f)
{
    f.Base<Platform::Component>();
    f("Ovak_Config", &Ovak::Ovak_Config);
}

void Ovak3D::UIManager::Describe(Reflect::Fields<UIManager>& f)
{
    f.Base<Platform::Component>();
    f("debugger", &UIManager::debugger, Reflect::Field::RunTime);
}
