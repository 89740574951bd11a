// The per-player controller: a key tap reaches one merged frame, the merge of the human and the computer source,
// the ageing of inputs into previous inputs, and the presses written by the interface.
#include "Core/Input/InputController.h"
#include "Core/Input/OvakController.h"
#include "Core/Network/Controller/DummyInputController.h"
#include "InputFixture.h"

namespace InputTest {

namespace {

// The two sources hold opposite values, so a merged value shows where it came from: horizontal is
// 1 from the human and -1 from the computer, Button1 is pressed by the computer alone, and Start
// by the human alone.
class ControllerTest : public InputFixture
{
protected:
    // The base must run first: it creates the manager that the components are added to and the
    // references that Initialize takes.
    void SetUp() override
    {
        InputFixture::SetUp();
        controller = &manager->AddComponent<OvakController>();
        human = &manager->AddComponent<FakeSource>();
        cpu = &manager->AddComponent<FakeSource>();
        controller->SetHumanController(human);
        controller->SetCpuController(cpu);
        controller->SetPlayer(1);
        controller->Initialize(references);
        human->values.Set(horizontal, InputEvents(Fix64(1)));
        human->values.Set(start, InputEvents(true));
        cpu->values.Set(horizontal, InputEvents(Fix64(-1)));
        cpu->values.Set(button1, InputEvents(true));
        cpu->values.Set(start, InputEvents(false));
    }

    // One rendered frame's reading and one simulated frame's merge.
    void Step()
    {
        // Reading comes first, so the merge that follows works on this step's values and not on
        // those of the step before.
        controller->DoUpdate();
        controller->DoFixedUpdate();
    }

    OvakController* controller = nullptr;
    FakeSource* human = nullptr;
    FakeSource* cpu = nullptr;
};

// Runs the real key source rather than a fake. DoUpdate reads after the merge, so what one tick
// reads is merged by the next: the tap is read in tick 1, stands in inputs in tick 2, and has
// moved to prevInputs in tick 3.
TEST_F(InputFixture, AKeyTappedBetweenTwoFixedStepsReachesExactlyOneFrame)
{
    auto& controller = manager->AddComponent<OvakController>();
    auto& keys = manager->AddComponent<InputController>();
    controller.SetHumanController(&keys);
    controller.Initialize(references);
    // One tick as the frame loop runs it: input, the fixed step (merge, then the latch release), the frame's read.
    const auto tick = [&controller] {
        // Frame is static, so the lambda can call it without capturing this.
        Frame();
        controller.DoFixedUpdate();
        Platform::Input::EndFixedStep();
        controller.DoUpdate();
    };

    Key(Platform::KeyCode::J, true); // P1 Button1, down and up within one frame
    Key(Platform::KeyCode::J, false);
    Key(Platform::KeyCode::D, true); // P1 Horizontal, held
    tick();
    EXPECT_FALSE(controller.inputs().GetOrDefault(button1).button); // read, not merged yet
    tick();
    EXPECT_TRUE(controller.inputs().GetOrDefault(button1).button);
    EXPECT_FALSE(controller.prevInputs().GetOrDefault(button1).button);
    EXPECT_EQ(controller.inputs().GetOrDefault(horizontal).axisRaw, Fix64(1));
    EXPECT_TRUE(controller.inputs().GetOrDefault(horizontal).button);
    tick();
    EXPECT_FALSE(controller.inputs().GetOrDefault(button1).button);
    EXPECT_TRUE(controller.prevInputs().GetOrDefault(button1).button);
    EXPECT_EQ(controller.inputs().GetOrDefault(horizontal).axisRaw, Fix64(1));
}

// The computer's values are merged only when three conditions hold together: isCPU, a running game
// and a time scale other than 0. The first three rows each break one of them.
TEST_F(ControllerTest, TheComputerPlaysEverythingButStartOnlyWhileAGameRunsUnpaused)
{
    struct Case
    {
        const char* name;
        bool isCPU, running, paused;
        bool computerPlays;
    };
    const Case cases[] = {
        {"human player", false, true, false, false},
        {"no game running", true, false, false, false},
        {"paused", true, true, true, false},
        {"computer in a running game", true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->isCPU = c.isCPU;
        Ovak::gameRunning = c.running;
        Ovak::timeScale = c.paused ? Fix64(0) : Fix64(1);
        Step();
        const InputDictionary& in = controller->inputs();
        EXPECT_EQ(in.GetOrDefault(horizontal).axisRaw, c.computerPlays ? Fix64(-1) : Fix64(1));
        EXPECT_EQ(in.GetOrDefault(button1).button, c.computerPlays);
        EXPECT_TRUE(in.GetOrDefault(start).button); // Start always stays with the human
        EXPECT_EQ(controller->UseHumanController(button1), !c.computerPlays);
    }
}

// Three steps are taken: before any fight, in a running one, and in a paused one. The second alone
// steps the computer's source, giving a count of 1, while the human's reaches 3.
TEST_F(ControllerTest, TheComputerSourceIsSteppedOnlyWhileItPlaysAndTheHumanAlways)
{
    controller->isCPU = true;
    Step();
    EXPECT_EQ(cpu->updates, 0);
    EXPECT_EQ(cpu->fixedUpdates, 0);
    PlayFight();
    Step();
    PlayFight(/*paused=*/true);
    Step();
    EXPECT_EQ(cpu->updates, 1);
    EXPECT_EQ(cpu->fixedUpdates, 1);
    EXPECT_EQ(human->updates, 3);
    EXPECT_EQ(human->fixedUpdates, 3);
}

// The source is chosen inside the merge, so a pause set between two merges leaves the inputs
// already merged as they are.
TEST_F(ControllerTest, PausingHandsEveryInputBackToTheHumanAtTheNextMerge)
{
    controller->isCPU = true;
    PlayFight();
    Step();
    EXPECT_EQ(controller->inputs().GetOrDefault(horizontal).axisRaw, Fix64(-1));
    Ovak::timeScale = Fix64(0);
    EXPECT_EQ(controller->inputs().GetOrDefault(horizontal).axisRaw, Fix64(-1)); // not before the merge
    Step();
    EXPECT_EQ(controller->inputs().GetOrDefault(horizontal).axisRaw, Fix64(1));
}

// A missing computer source does not fall back to the human: the human's horizontal 1 is not
// taken, and the axis reads as the default 0. Start still comes from the human.
TEST_F(ControllerTest, WithoutAComputerSourceAPlayingComputerStandsStillButCanPause)
{
    controller->SetCpuController(nullptr);
    controller->isCPU = true;
    PlayFight();
    Step();
    EXPECT_EQ(controller->inputs().GetOrDefault(horizontal).axisRaw, Fix64(0));
    EXPECT_FALSE(controller->inputs().GetOrDefault(horizontal).button);
    EXPECT_TRUE(controller->inputs().GetOrDefault(start).button);
}

TEST_F(ControllerTest, EachMergeAgesTheInputsOfThePreviousFrame)
{
    Step();
    human->values.Set(horizontal, InputEvents(Fix64(-1)));
    Step();
    EXPECT_EQ(controller->prevInputs().GetOrDefault(horizontal).axisRaw, Fix64(1));
    EXPECT_EQ(controller->inputs().GetOrDefault(horizontal).axisRaw, Fix64(-1));
    // Both dictionaries hold every reference in configuration order.
    ASSERT_EQ(controller->inputs().size(), references.size());
    // Counts along with the iteration, so the test fails if the dictionary's order differs from
    // that of the list.
    size_t i = 0;
    for (const auto& [reference, value] : controller->prevInputs())
        EXPECT_EQ(reference, references[i++].get());
}

// No step is taken here, so the values checked were written by PressButton. A reference is matched
// on both its role and its type; an axis takes the value given, while a button becomes pressed
// even with 0.
TEST_F(ControllerTest, PressButtonWritesMatchingReferencesOnlyWhileTheHumanPlays)
{
    controller->PressButton(ButtonPress::Button2, InputType::Button, 0);
    controller->PressButton(ButtonPress::Forward, InputType::HorizontalAxis, -1);
    controller->PressButton(ButtonPress::Button3, InputType::HorizontalAxis, 1); // no such pair
    EXPECT_TRUE(controller->inputs().GetOrDefault(button2).button);
    EXPECT_EQ(controller->inputs().GetOrDefault(horizontal).axisRaw, Fix64(-1));
    EXPECT_EQ(controller->inputs().GetOrDefault(references[4].get()).button, false);

    // No fight is running, yet isCPU alone is enough to refuse the press, unlike in the merge,
    // which also needs a running game.
    controller->isCPU = true;
    controller->PressButton(ButtonPress::Button1, InputType::Button, 0);
    EXPECT_FALSE(controller->inputs().GetOrDefault(button1).button);
}

TEST_F(InputFixture, InitializeSkipsNullsAndALaterAxisReplacesAnEarlierOneButBothAreMerged)
{
    auto second = InputReference(InputType::HorizontalAxis, ButtonPress::Forward, "Horizontal");
    InputReferenceList list = {references[0], nullptr, references[2], second, references[1]};
    auto& controller = manager->AddComponent<OvakController>();
    auto& human = manager->AddComponent<FakeSource>();
    controller.Initialize(list);
    // A source set after the references are known is initialised with them at once.
    controller.SetHumanController(&human);
    controller.SetPlayer(2);
    // Five entries less the null one.
    EXPECT_EQ(human.inputReferences().size(), 4u);
    EXPECT_EQ(human.player(), 2);
    // There is one slot for the horizontal axis, so second takes the place of references[0], but
    // both stay in the list and are merged under their own reference.
    EXPECT_EQ(controller.horizontalAxis, second);
    EXPECT_EQ(controller.verticalAxis, references[1]);
    ASSERT_EQ(controller.buttons().size(), 1u);
    EXPECT_EQ(controller.GetInputReference(ButtonPress::Button1), button1);
    EXPECT_EQ(controller.GetInputReference(ButtonPress::Button12), nullptr);
    EXPECT_EQ(controller.GetInput(nullptr), nullptr);

    human.values.Set(horizontal, InputEvents(Fix64(1)));
    human.values.Set(second.get(), InputEvents(Fix64(-1)));
    controller.DoUpdate();
    controller.DoFixedUpdate();
    EXPECT_EQ(controller.GetInput(horizontal)->axisRaw, Fix64(1));
    EXPECT_EQ(controller.GetInput(second.get())->axisRaw, Fix64(-1));
    // The merging controller's own ReadInput answers the default, even while the merged axis is 1;
    // values arrive by way of a source.
    EXPECT_EQ(controller.ReadInput(horizontal).axisRaw, Fix64(0)); // never read directly
}

// Neither update touches the human source, though one is set, so its pressed Button1 does not
// arrive and its count stays 0.
TEST_F(InputFixture, TheNetworkPlayersControllerReadsNothingAndTakesWhatItIsGiven)
{
    auto& remote = manager->AddComponent<DummyInputController>();
    auto& human = manager->AddComponent<FakeSource>();
    remote.SetHumanController(&human);
    remote.Initialize(references);
    human.values.Set(button1, InputEvents(true));
    remote.DoUpdate();
    remote.DoFixedUpdate();
    EXPECT_FALSE(remote.inputs().GetOrDefault(button1).button);
    EXPECT_EQ(human.updates, 0);
    remote.SetInput(button2, InputEvents(true));
    InputDictionary frame;
    frame.Set(horizontal, InputEvents(Fix64(-1)));
    // Setting a whole dictionary overwrites the entries it holds and leaves others alone: Button2,
    // set just before, stays pressed.
    remote.SetInput(frame);
    EXPECT_TRUE(remote.inputs().GetOrDefault(button2).button);
    EXPECT_EQ(remote.inputs().GetOrDefault(horizontal).axisRaw, Fix64(-1));
    EXPECT_EQ(remote.ReadInput(button2).button, false);
}

TEST_F(InputFixture, ANonZeroAxisCountsAsPressed)
{
    // An InputEvents made from an axis value derives its button from it, whatever the sign: -0.25
    // is pressed, 0 is not.
    EXPECT_TRUE(InputEvents(Fix64(-0.25)).button);
    EXPECT_FALSE(InputEvents(Fix64(0)).button);
    EXPECT_FALSE(InputEvents::Default.button);
    EXPECT_EQ(InputEvents::Default.axisRaw, Fix64(0));
}

} // namespace

} // namespace InputTest
