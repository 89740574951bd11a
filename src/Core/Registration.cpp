#include "Core/Registration.h"

#include "Core/AI/Fuzzy/Runtime/RuleBasedAI.h"
#include "Core/AI/Random/RandomAI.h"
#include "Core/AI/Simple/SimpleAI.h"
#include "Core/Animation/AnimatorControl.h"
#include "Core/Animation/HeadLookScript.h"
#include "Core/Animation/LegacyControl.h"
#include "Core/Camera/CameraFade.h"
#include "Core/Camera/CameraScript.h"
#include "Core/Input/InputController.h"
#include "Core/Input/InputTouchController.h"
#include "Core/Input/InputTouchControllerBridge.h"
#include "Core/Input/OvakController.h"
#include "Core/Input/RewiredInputController.h"
#include "Core/Input/TouchController.h"
#include "Core/Input/TouchControlsInterface.h"
#include "Core/Input/TouchKitBridge.h"
#include "Core/Manager/ChallengeMode.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Manager/UIManager.h"
#include "Core/Network/Connectors/MultiplayerAPI.h"
#include "Core/Network/Controller/DummyInputController.h"
#include "Core/Network/Netcode/MrFusion.h"
#include "Core/Network/Netcode/ReplayMode.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/HitBoxesScript.h"
#include "Core/Physics/MoveSetScript.h"
#include "Core/Physics/PhysicsScript.h"
#include "Core/Physics/ProjectileMoveScript.h"
#include "Core/Physics/StickyGameObject.h"
#include "Core/UI/Base/OvakScreen.h"
#include "Core/UI/BattleGUI.h"
#include "Core/UI/IntroScreen.h"
#include "Core/Utils/OvakBehaviour.h"

namespace Ovak3D {

namespace {

template <class... T>
void Register()
{
    (Reflect::Register(Reflect::TypeOf<T>()), ...);
}

// The computer opponents a player's controller can take. The scripted and random ones are always built in; the
// rule-based one is an add-on that the hub finds under its probe name (OvakAddons::RuleBasedAI), and it registers
// itself here, beside them, when it is part of the program.
void RegisterComputerOpponents()
{
    Register<AbstractInputController, SimpleAI, RandomAI>();
    RuleBasedAI::Register();
}

} // namespace

void RegisterCoreTypes()
{
    Register<Ovak, UIManager, MatchManager, ChallengeMode, OvakScreen, ReplayMode, OvakBehaviour, MrFusion>();
    Register<ControlsScript, ::PhysicsScript, MoveSetScript, HitBoxesScript, ProjectileMoveScript, StickyGameObject>();
    Register<AnimatorControl, LegacyControl, HeadLookScript, CameraScript, CameraFade>();
    Register<OvakController, InputController, InputTouchController, InputTouchControllerBridge, TouchController,
             RewiredInputController, DummyInputController>();
    Register<MultiplayerAPI, NullMultiplayerAPI>();
    Register<BattleGUI, IntroScreen, GUIControlsInterface, SimpleControlsInterface, TouchKitBridge>();
    TouchKitBridge::Register();
    RegisterComputerOpponents();
}

} // namespace Ovak3D
