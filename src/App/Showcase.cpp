/*
 * Lets widgets and an immediate-mode strip steer an animated figure on a turntable, and writes the
 * last action to a status text. The widget operations read the current value of their widget and
 * apply it, and Start applies the first values. The spin switch (through Update) and the strip's
 * slider and button all go through Turn, which alone changes `heading`. References to other
 * components may be unset, so they are tested before use.
 */
#include "App/Showcase.h"

#include <fmt/format.h>

#include <cmath>

#include "Platform/Log/Log.h"
#include "Platform/Scene/Time.h"
#include "Platform/Ui/Gui.h"
#include "Platform/Ui/UiInput.h"

namespace App {

void Showcase::Describe(Reflect::Fields<Showcase>& f)
{
    f.Base<Platform::Component>()("figure", &Showcase::figure)("turntable", &Showcase::turntable)(
         "status", &Showcase::status)("nameTag", &Showcase::nameTag)("speedValue", &Showcase::speedValue)(
         "spin", &Showcase::spin)("speed", &Showcase::speed)("nameField", &Showcase::nameField)("stageColour",
                                                                                                &Showcase::stageColour)(
         "stage", &Showcase::stage)("stageColours", &Showcase::stageColours)("spinSpeed", &Showcase::spinSpeed)
        .Op("Wave", &Showcase::Wave)
        .Op("Idle", &Showcase::Idle)
        .Op("SpinChanged", &Showcase::SpinChanged)
        .Op("SpeedChanged", &Showcase::SpeedChanged)
        .Op("NameChanged", &Showcase::NameChanged)
        .Op("StageChanged", &Showcase::StageChanged)
        .Op("Locked", &Showcase::Locked);
}

void RegisterShowcase()
{
    Reflect::Register(Reflect::TypeOf<Showcase>());
}

void Showcase::Say(const std::string& text)
{
    if (status)
        status->text = text;
}

void Showcase::Turn(float degrees)
{
    // Adding 360 first brings small negative angles into range: -30 becomes 330, and 370 becomes
    // 10.
    heading = std::fmod(degrees + 360.0f, 360.0f);
    if (turntable)
        turntable->SetLocalEulerAngles({0, heading, 0});
}

void Showcase::Start()
{
    Turn(heading);
    SpeedChanged();
    // SpeedChanged has just written its own status, so "Ready" must come after it.
    Say("Ready");
}

void Showcase::Wave()
{
    ++waves;
    if (figure)
        figure->CrossFade("Wave", 0.25f);
    // The count makes each status differ, so a second press, "Waving (2 times)", can be told from
    // the first, "Waving (1 time)".
    Say(fmt::format("Waving ({} {})", waves, waves == 1 ? "time" : "times"));
}

void Showcase::Idle()
{
    if (figure)
        figure->CrossFade("Idle", 0.25f);
    Say("Standing");
}

void Showcase::SpinChanged()
{
    // Only reports the change; Update reads the switch itself.
    Say(spin && spin->isOn ? "Spin on" : "Spin off");
}

void Showcase::SpeedChanged()
{
    const float value = speed ? speed->value : 1.0f;
    // The speed goes to all states, not just the one playing, so it still holds after a cross-fade
    // to another.
    if (figure)
        for (const auto& state : figure->States())
            state->speed = value;
    const std::string text = fmt::format("{:.1f}x", value);
    if (speedValue)
        speedValue->text = text;
    Say("Speed " + text);
}

void Showcase::NameChanged()
{
    const std::string name = nameField ? nameField->text : std::string();
    if (nameTag)
        nameTag->text = name;
    Say(name.empty() ? "No name" : "Name: " + name);
}

void Showcase::StageChanged()
{
    if (!stageColour)
        return;
    const int index = stageColour->value;
    // Colours and options are checked apart, as the lists may differ in length: with 3 options and
    // 2 colours, index 2 leaves the colour alone but still names the option.
    if (stage && index >= 0 && size_t(index) < stageColours.size() && !stage->materials.empty() && stage->materials[0])
        stage->materials[0]->color = stageColours[size_t(index)];
    const auto& options = stageColour->options;
    Say("Stage: " + (index >= 0 && size_t(index) < options.size() ? options[size_t(index)].text : "?"));
}

void Showcase::Locked()
{
    Log::Error("Showcase: the locked button reacted to a press");
}

void Showcase::Update()
{
    if (spin && spin->isOn)
        Turn(heading + spinSpeed * float(Platform::Time::deltaTime()));
}

// The immediate-mode strip along the bottom left: a label, a slider that turns the figure and a button that
// faces it front again.
void Showcase::OnGUI()
{
    using Platform::Gui;
    const glm::vec2 screen = Platform::UiFrameInput::current.screenSize;
    // Sizes are given for a screen 720 high: at 1440 the scale is 2 and the strip measures 1120 by
    // 128.
    const float scale = screen.y / 720.0f;
    const Platform::GuiRect strip{24 * scale, screen.y - 88 * scale, 560 * scale, 64 * scale};
    Gui::depth = 1;
    Gui::Box(strip);
    Gui::BeginGroup(strip);
    Gui::Label({16 * scale, 20 * scale, 90 * scale, 24 * scale}, "Turn");
    // The range stops at 359 since Turn makes 360 into 0, which would throw the handle to the
    // other end.
    const float turned =
        Gui::HorizontalSlider({80 * scale, 22 * scale, 260 * scale, 20 * scale}, heading, 0.0f, 359.0f);
    if (turned != heading)
        Turn(turned);
    if (Gui::Button({364 * scale, 12 * scale, 180 * scale, 40 * scale}, "Face front")) {
        // The switch must go off too, or Update would turn the figure away from the front again.
        if (spin)
            spin->SetIsOn(false);
        Turn(180);
        Say("Facing front");
    }
    Gui::EndGroup();
}

} // namespace App
