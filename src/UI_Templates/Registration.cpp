#include "UI_Templates/Registration.h"

#include "Core/UI/Base/OvakScreen.h"
#include "Core/UI/Base/StoryModeScreen.h"
#include "Platform/Reflect/Reflect.h"
#include "UI_Templates/CharacterSelectionScreen.h"
#include "UI_Templates/DefaultCharacterSelectionScreen.h"
#include "UI_Templates/HudCursor.h"
#include "UI_Templates/MainMenuScreen.h"

namespace UITemplates {

void RegisterComponents()
{
    for (const Reflect::TypeInfo* type : {
             &Reflect::TypeOf<Ovak3D::OvakScreen>(),
             &Reflect::TypeOf<Ovak3D::DefaultOvakScreen>(),
             &Reflect::TypeOf<Ovak3D::StoryModeScreen>(),
             &Reflect::TypeOf<Ovak3D::MainMenuScreen>(),
             &Reflect::TypeOf<Ovak3D::CharacterSelectionScreen>(),
             &Reflect::TypeOf<DefaultCharacterSelectionScreen>(),
             &Reflect::TypeOf<HudCursor>(),
             &Reflect::TypeOf<CharacterSlot>(),
         })
        Reflect::Register(*type);
}

} // namespace UITemplates
