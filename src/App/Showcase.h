#pragma once
// The behaviour of the test scene (scenes/Showcase.json): its widgets drive the animated figure, and a status line
// says what the last one did, so that a driver script can see each widget work. An immediate-mode strip at the
// bottom turns the figure by hand. The locked button is disabled: if it ever reacts, an error is logged.
#include <glm/vec4.hpp>

#include <vector>

#include "Platform/Animation/ClipPlayer.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/Object.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/Widgets.h"

namespace App {

class Showcase : public Platform::Component
{
    VELLMOR_COMPONENT(Showcase)
public:
    Platform::Ref<Platform::ClipPlayer> figure;
    Platform::Ref<Platform::Transform> turntable; // turned by the spin switch and the strip's slider
    Platform::Ref<Platform::Text> status;
    Platform::Ref<Platform::Text> nameTag;    // shows the name field's text
    Platform::Ref<Platform::Text> speedValue; // shows the speed slider's value
    Platform::Ref<Platform::Toggle> spin;
    Platform::Ref<Platform::Slider> speed;
    Platform::Ref<Platform::InputField> nameField;
    Platform::Ref<Platform::Dropdown> stageColour;
    Platform::Ref<Platform::MeshRenderer> stage;
    std::vector<glm::vec4> stageColours; // by the drop-down's options
    float spinSpeed = 60;                // degrees per second while the switch is on

    // Operations the widgets call.
    void Wave();
    void Idle();
    void SpinChanged();
    void SpeedChanged();
    void NameChanged();
    void StageChanged();
    void Locked();

    void Start() override;
    void Update() override;
    void OnGUI() override;

    static void Describe(Reflect::Fields<Showcase>& f);

private:
    void Say(const std::string& text);
    void Turn(float heading);

    int waves = 0;
    float heading = 180; // degrees about y; 180 faces the camera
};

// Makes the showcase known to scene files.
void RegisterShowcase();

} // namespace App
