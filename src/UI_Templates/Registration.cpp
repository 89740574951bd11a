/*
 * Hands the reflected types of the menu, battle, story and network screens, with their helper
 * components, to the reflection registry in one pass. The screens list their fields and named
 * operations in their own static Describe functions; the code here only fetches each type's
 * description through Reflect::TypeOf and passes it to Reflect::Register. The headers are included
 * because TypeOf is instantiated with each class by name.
 */
#include "UI_Templates/Registration.h"

#include "Core/UI/Base/OvakScreen.h"
#include "Core/UI/Base/StoryModeScreen.h"
#include "Platform/Reflect/Reflect.h"
#include "UI_Templates/BattleRoadScreens.h"
#include "UI_Templates/CharacterSelectionScreen.h"
#include "UI_Templates/DefaultBattleGUI.h"
#include "UI_Templates/DefaultChallengeModeGUI.h"
#include "UI_Templates/DefaultCharacterSelectionScreen.h"
#include "UI_Templates/DefaultMainMenuScreen.h"
#include "UI_Templates/DefaultReplayGUI.h"
#include "UI_Templates/HudCursor.h"
#include "UI_Templates/IntroAndStoryScreens.h"
#include "UI_Templates/MainMenuScreen.h"
#include "UI_Templates/NetworkScreens.h"
#include "UI_Templates/OptionsScreens.h"
#include "UI_Templates/SceneHelpers.h"
#include "UI_Templates/StageSelectionScreens.h"

namespace UITemplates {

// Nothing is registered from here until this function is called, so the call must come before any
// work that relies on these types being in the registry. It keeps no record of having run: a
// second call passes the whole list to Reflect::Register again.
void RegisterComponents()
{
    // The list holds addresses, not copies, and is walked in the order written. Bases have entries
    // of their own beside the templates built on them, and come first: Ovak3D::PauseScreen stands
    // before DefaultPauseScreen. A new component needs its header included and a line here;
    // without the line the program still compiles, but the type is not passed to
    // Reflect::Register. That also holds for the screens made with VELLMOR_PLAIN_SCREEN, since the
    // macro defines a class and registers nothing. Some classes live in Ovak3D and others at
    // global scope, so each entry needs the right qualifier.
    for (const Reflect::TypeInfo* type : {
             &Reflect::TypeOf<Ovak3D::OvakScreen>(),
             &Reflect::TypeOf<Ovak3D::DefaultOvakScreen>(),
             &Reflect::TypeOf<Ovak3D::StoryModeScreen>(),
             &Reflect::TypeOf<Ovak3D::MainMenuScreen>(),
             &Reflect::TypeOf<Ovak3D::CharacterSelectionScreen>(),
             &Reflect::TypeOf<DefaultCharacterSelectionScreen>(),
             &Reflect::TypeOf<HudCursor>(),
             &Reflect::TypeOf<CharacterSlot>(),
             &Reflect::TypeOf<DefaultMainMenuScreen>(),
             &Reflect::TypeOf<Ovak3D::StageSelectionScreen>(),
             &Reflect::TypeOf<Ovak3D::GridStageSelectionScreen>(),
             &Reflect::TypeOf<DefaultStageSelectionScreen>(),
             &Reflect::TypeOf<Ovak3D::LoadingBattleScreen>(),
             &Reflect::TypeOf<DefaultLoadingBattleScreen>(),
             &Reflect::TypeOf<Ovak3D::VersusModeScreen>(),
             &Reflect::TypeOf<DefaultVersusModeScreen>(),
             &Reflect::TypeOf<Ovak3D::VersusModeAfterBattleScreen>(),
             &Reflect::TypeOf<DefaultVersusModeAfterBattleScreen>(),
             &Reflect::TypeOf<Ovak3D::StoryModeContinueScreen>(),
             &Reflect::TypeOf<DefaultContinueScreen>(),
             &Reflect::TypeOf<DefaultCongratulationsScreen>(),
             &Reflect::TypeOf<DefaultGameOverScreen>(),
             &Reflect::TypeOf<Ovak3D::ChallengeModeScreen>(),
             &Reflect::TypeOf<DefaultChallengeModeScreen>(),
             &Reflect::TypeOf<Ovak3D::ChallengeModeAfterBattleScreen>(),
             &Reflect::TypeOf<DefaultChallengeModeAfterBattleScreen>(),
             &Reflect::TypeOf<Ovak3D::CreditsScreen>(),
             &Reflect::TypeOf<DefaultCreditsScreen>(),
             &Reflect::TypeOf<Ovak3D::OptionsScreen>(),
             &Reflect::TypeOf<DefaultOptionsScreen>(),
             &Reflect::TypeOf<Ovak3D::PauseScreen>(),
             &Reflect::TypeOf<DefaultPauseScreen>(),
             &Reflect::TypeOf<Ovak3D::NetworkConnectionScreen>(),
             &Reflect::TypeOf<DefaultNetworkConnectionScreen>(),
             &Reflect::TypeOf<Ovak3D::NetworkOptionsScreen>(),
             &Reflect::TypeOf<DefaultNetworkOptionsScreen>(),
             &Reflect::TypeOf<Ovak3D::NetworkRoomMatchScreen>(),
             &Reflect::TypeOf<DefaultRoomMatchScreen>(),
             &Reflect::TypeOf<Ovak3D::HostGameScreen>(),
             &Reflect::TypeOf<DefaultHostGameScreen>(),
             &Reflect::TypeOf<Ovak3D::BluetoothHostGameScreen>(),
             &Reflect::TypeOf<DefaultBluetoothHostGameScreen>(),
             &Reflect::TypeOf<Ovak3D::JoinGameScreen>(),
             &Reflect::TypeOf<DefaultJoinGameScreen>(),
             &Reflect::TypeOf<Ovak3D::BluetoothJoinGameScreen>(),
             &Reflect::TypeOf<DefaultBluetoothJoinGameScreen>(),
             &Reflect::TypeOf<Ovak3D::RandomMatchScreen>(),
             &Reflect::TypeOf<DefaultRandomMatchScreen>(),
             &Reflect::TypeOf<Ovak3D::BluetoothGameScreen>(),
             &Reflect::TypeOf<DefaultBluetoothGameScreen>(),
             &Reflect::TypeOf<Ovak3D::ConnectionLostScreen>(),
             &Reflect::TypeOf<DefaultConnectionLostScreen>(),
             &Reflect::TypeOf<Ovak3D::OnlineModeAfterBattleScreen>(),
             &Reflect::TypeOf<DefaultOnlineModeAfterBattleScreen>(),
             &Reflect::TypeOf<LoadVersusMode>(),
             &Reflect::TypeOf<EndGameAndLoadScene>(),
             &Reflect::TypeOf<DestroyScript>(),
             &Reflect::TypeOf<OvakGradient>(),
             &Reflect::TypeOf<MoveListText>(),
             &Reflect::TypeOf<BoundControlsText>(),
             &Reflect::TypeOf<Ovak3D::DefaultBattleGUI>(),
             &Reflect::TypeOf<Ovak3D::DefaultChallengeModeGUI>(),
             &Reflect::TypeOf<Ovak3D::DefaultReplayGUI>(),
             &Reflect::TypeOf<Ovak3D::TextureIntroScreen>(),
             &Reflect::TypeOf<Ovak3D::VideoIntroScreen>(),
             &Reflect::TypeOf<Ovak3D::StoryModeTextureScreen>(),
             &Reflect::TypeOf<Ovak3D::StoryModeVideoScreen>(),
         })
        Reflect::Register(*type);
}

} // namespace UITemplates
