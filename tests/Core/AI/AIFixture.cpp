/*
 * Builds a fresh scene before each test and clears it afterwards, so neither the engine nor the
 * static state of Ovak carries over. The setup goes from the global state to the input references,
 * then to the two linked fighters, and last to the controller, which takes the finished reference
 * list. A step then runs the controller's two updates, the rendered one before the fixed one.
 */
#include "AIFixture.h"

#include "../fixtures/InputReference.h"

namespace AITest {

using Fixtures::InputReference;

void AIFixture::SetUp()
{
    Platform::Engine::Reset();
    Ovak::ResetStatics();
    Ovak::config = std::make_shared<GlobalInfo>();
    Ovak::SetFixedDeltaTime(Fix64(1) / Fix64(Ovak::fps()));
    Ovak::timeScale = Fix64(1);
    Ovak::gameRunning = true;

    references = {InputReference(InputType::HorizontalAxis, ButtonPress::Forward, "P1 Horizontal"),
                  InputReference(InputType::VerticalAxis, ButtonPress::Up, "P1 Vertical"),
                  InputReference(InputType::Button, ButtonPress::Button1, "P1 Button1"),
                  InputReference(InputType::Button, ButtonPress::Button2, "P1 Button2"),
                  InputReference(InputType::Button, ButtonPress::DownForward, "P1 Diagonal"),
                  InputReference(InputType::Button, ButtonPress::Start, "P1 Start")};
    // Raw pointers into what `references` holds, so the list must keep its elements for the whole
    // test. Index 4, the diagonal, has no shortcut and is reached by its index.
    horizontal = references[0].get();
    vertical = references[1].get();
    button1 = references[2].get();
    button2 = references[3].get();
    start = references[5].get();

    auto& battle = Platform::SceneObject::Create("Game");
    match = &battle.AddComponent<MatchManager>();
    Ovak::MatchManager = match;
    fighter = &Platform::SceneObject::Create("Player1").AddComponent<ControlsScript>();
    opponent = &Platform::SceneObject::Create("Player2").AddComponent<ControlsScript>();
    fighter->playerNum = 1;
    opponent->playerNum = 2;
    fighter->opControlsScript = opponent;
    opponent->opControlsScript = fighter;
    // Player 1 starts on the left, so its forward is positive x until a test moves somebody.
    fighter->transform().localPosition.x = -2;
    opponent->transform().localPosition.x = 2;
    Ovak::p1ControlsScript = fighter;
    Ovak::p2ControlsScript = opponent;

    manager = &Platform::SceneObject::Create("Input Manager");
    controller = &manager->AddComponent<OvakController>();
    controller->isCPU = true;
    controller->SetPlayer(1);
    controller->Initialize(references);
}

void AIFixture::TearDown()
{
    Platform::Engine::Reset();
    Ovak::ResetStatics();
}

void AIFixture::Step()
{
    controller->DoUpdate();
    controller->DoFixedUpdate();
}

} // namespace AITest
