/*
 * Brings the engine, the platform input and the hub's statics to a known start before each test
 * and clears them again afterwards. SetUp loads the game's own input map, builds nine references
 * for player 1 and keeps raw pointers to some of them, which are valid only while the references
 * list holds the objects. Key queues an event that Frame then makes current, so the two are called
 * in that order.
 */
#include "InputFixture.h"

#include <fstream>
#include <sstream>

#include "Core/Input/OvakInput.h"
#include "Platform/Reflect/Json.h"

namespace InputTest {

void InputFixture::SetUp()
{
    Platform::Engine::Reset();
    Platform::Input::Reset();
    std::ifstream in(std::string(VELLMOR_SOURCE_DIR) + "/assets/input.json");
    // If the file cannot be opened, SetUp ends here, before the references and the manager are
    // set.
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    Platform::InputMap map;
    Reflect::ReadJsonText(map, text.str(), {"input.json"});
    Platform::Input::SetMap(map);

    Ovak::ResetStatics();
    Ovak::config = std::make_shared<GlobalInfo>();
    Ovak::timeScale = Fix64(1);
    OvakInput::Reset();

    references = {InputReference(InputType::HorizontalAxis, ButtonPress::Forward, "P1 Horizontal"),
                  InputReference(InputType::VerticalAxis, ButtonPress::Up, "P1 Vertical")};
    // Relies on the six button roles having consecutive values: i = 1 gives Button1 itself, i = 6
    // gives Button1 + 5.
    for (int i = 1; i <= 6; ++i)
        references.push_back(InputReference(InputType::Button,
                                            static_cast<ButtonPress>(static_cast<int>(ButtonPress::Button1) + i - 1),
                                            "P1 Button" + std::to_string(i)));
    references.push_back(InputReference(InputType::Button, ButtonPress::Start, "P1 Start"));
    horizontal = references[0].get();
    vertical = references[1].get();
    button1 = references[2].get();
    button2 = references[3].get();
    start = references.back().get();
    manager = &Platform::SceneObject::Create("Input Manager");
}

void InputFixture::TearDown()
{
    Platform::Engine::Reset();
    Platform::Input::Reset();
    Ovak::ResetStatics();
}

void InputFixture::Key(Platform::KeyCode key, bool down)
{
    Platform::InputEvent event;
    event.kind = down ? Platform::InputEvent::Kind::KeyDown : Platform::InputEvent::Kind::KeyUp;
    event.key = key;
    Platform::Input::Post(event);
}

void InputFixture::Frame()
{
    Platform::Input::BeginFrame(1.0f / 60.0f);
}

void InputFixture::PlayFight(bool paused)
{
    Ovak::gameRunning = true;
    Ovak::timeScale = paused ? Fix64(0) : Fix64(1);
}

} // namespace InputTest
