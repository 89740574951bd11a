// The scripted opponent, frame by frame through the player's controller.
#include "Core/AI/Simple/SimpleAI.h"
#include "AIFixture.h"

namespace AITest {

namespace {

class SimpleAITest : public AIFixture
{
protected:
    void SetUp() override
    {
        AIFixture::SetUp();
        behaviour = std::make_shared<SimpleAIBehaviour>();
        behaviour->steps = {Step({ButtonPress::Forward, ButtonPress::Button1}, 3), Step({ButtonPress::Down}, 2)};
        ai = &manager->AddComponent<SimpleAI>();
        ai->SetPlayer(1);
        ai->behaviour = behaviour;
        controller->SetCpuController(ai);
    }

    static SimpleAIStep Step(std::vector<ButtonPress> buttons, int32_t frames)
    {
        SimpleAIStep step;
        step.buttons = std::move(buttons);
        step.frames = frames;
        return step;
    }
    using AIFixture::Step;

    // What the controller hands the fight this frame, in short: "x y b1 b2 diagonal start".
    std::string Frame()
    {
        Step();
        const InputDictionary& in = controller->inputs();
        std::string text = std::to_string(static_cast<int>(static_cast<int64_t>(in.GetOrDefault(horizontal).axisRaw)));
        text += " " + std::to_string(static_cast<int>(static_cast<int64_t>(in.GetOrDefault(vertical).axisRaw)));
        for (const InputReferences* reference : {button1, button2, references[4].get(), start})
            text += in.GetOrDefault(reference).button ? " 1" : " 0";
        return text;
    }

    std::shared_ptr<SimpleAIBehaviour> behaviour;
    SimpleAI* ai = nullptr;
};

constexpr const char* Neutral = "0 0 0 0 0 0";
constexpr const char* ForwardPunch = "1 0 1 0 0 0"; // facing +x (mirror -1): forward is +1
constexpr const char* Down = "0 -1 0 0 0 0";

TEST_F(SimpleAITest, AnIdleFighterPlaysTheWholeScriptAndIsTestedAgainBeforeItRestarts)
{
    const std::vector<std::string> expected = {Neutral, ForwardPunch, ForwardPunch, ForwardPunch, Down, Down};
    std::vector<std::string> played;
    for (size_t i = 0; i < expected.size(); ++i)
        played.push_back(Frame());
    EXPECT_EQ(played, expected);

    // The last frame of the script queued the next round while the fighter was still idle.
    EXPECT_EQ(Frame(), ForwardPunch);
    // A move started in the middle does not interrupt the script...
    fighter->currentMove = std::make_shared<MoveInfo>();
    EXPECT_EQ(Frame(), ForwardPunch);
    EXPECT_EQ(Frame(), ForwardPunch);
    EXPECT_EQ(Frame(), Down);
    EXPECT_EQ(Frame(), Down); // ...but when it runs dry a busy fighter gets one neutral frame at a time
    EXPECT_EQ(Frame(), Neutral);
    EXPECT_EQ(Frame(), Neutral);
    fighter->currentMove = nullptr;
    fighter->currentBasicMoveReference = BasicMoveReference::MoveForward; // walking is not free either
    EXPECT_EQ(Frame(), Neutral);
    fighter->currentBasicMoveReference = BasicMoveReference::Crouching; // crouching is
    EXPECT_EQ(Frame(), Neutral);
    EXPECT_EQ(Frame(), ForwardPunch);
}

TEST_F(SimpleAITest, DirectionsFollowTheFacingAndALaterButtonOfAStepWins)
{
    fighter->mirror = 1; // faces -x: forward is -1
    behaviour->steps = {
        Step({ButtonPress::Back, ButtonPress::Button2, ButtonPress::DownForward, ButtonPress::Start}, 1),
        Step({ButtonPress::Forward, ButtonPress::Back, ButtonPress::Up, ButtonPress::Down}, 1),
        Step({ButtonPress::Button1}, 0)};
    EXPECT_EQ(Frame(), Neutral);
    EXPECT_EQ(Frame(), "1 0 0 1 1 1");  // Back is +mirror; with no human source even Start is the computer's
    EXPECT_EQ(Frame(), "1 -1 0 0 0 0"); // a step of 0 frames adds nothing
}

TEST_F(SimpleAITest, TheScriptsDirectionsReadBackAsTheFightersOwnForwardAndBack)
{
    for (const int32_t mirror : {-1, 1}) {
        for (const ButtonPress direction : {ButtonPress::Forward, ButtonPress::Back}) {
            SCOPED_TRACE(std::to_string(mirror) + " " + Reflect::EnumName(direction));
            fighter->mirror = mirror;
            behaviour->steps = {Step({direction}, 1)};
            controller->SetCpuController(ai);
            Frame();
            Frame();
            const InputEvents& axis = controller->inputs().GetOrDefault(horizontal);
            EXPECT_EQ(axis.axisRaw, Fix64(direction == ButtonPress::Forward ? -mirror : mirror));
            EXPECT_EQ(fighter->GetEngineRelatedButton(*horizontal, axis), direction);
        }
    }
}

TEST_F(SimpleAITest, HalfTheTimeScaleAdvancesTheScriptEverySecondFrame)
{
    Ovak::timeScale = Fix64(0.5);
    const std::vector<std::string> expected = {Neutral, Neutral, Neutral, ForwardPunch, ForwardPunch, ForwardPunch};
    std::vector<std::string> played;
    for (size_t i = 0; i < expected.size(); ++i)
        played.push_back(Frame());
    EXPECT_EQ(played, expected);
}

TEST_F(SimpleAITest, NothingAdvancesWhileTheMatchLocksInputsOrWithoutAnOpponent)
{
    match->lockInputs = true;
    EXPECT_EQ(Frame(), Neutral);
    EXPECT_EQ(Frame(), Neutral);
    EXPECT_EQ(ai->inputBuffer.size(), 2u);
    match->lockInputs = false;
    fighter->opControlsScript = nullptr;
    EXPECT_EQ(Frame(), Neutral);
    EXPECT_EQ(ai->inputBuffer.size(), 2u);
    fighter->opControlsScript = opponent;
    EXPECT_EQ(Frame(), Neutral);
    EXPECT_EQ(Frame(), ForwardPunch);
}

TEST_F(SimpleAITest, WithoutABehaviourOrStepsTheInputsStayNeutral)
{
    ai->behaviour = nullptr;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Frame(), Neutral);
    ai->behaviour = std::make_shared<SimpleAIBehaviour>();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Frame(), Neutral);
    EXPECT_EQ(ai->inputBuffer.size(), 2u);
}

TEST_F(SimpleAITest, AssigningTheSourceAgainRestartsFromTwoNeutralFrames)
{
    Frame();
    Frame();
    controller->SetCpuController(ai);
    EXPECT_EQ(ai->inputBuffer.size(), 2u);
    EXPECT_EQ(Frame(), Neutral);
    EXPECT_EQ(Frame(), ForwardPunch);
}

} // namespace

} // namespace AITest
