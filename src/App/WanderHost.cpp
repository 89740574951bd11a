/*
 * Lets the Wanderer see and play the running program. What it sees is read from the Ovak screens,
 * the stored settings and the interface's selectables; what it does goes in as injected touches
 * and keys, or as posted pad events, so it passes through the program's own input handling.
 * Wanderer works with y down from the top of the window, so Targets flips the interface's y and
 * PadStick negates the stick's.
 */
#include "App/WanderHost.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "Core/Manager/Ovak.h"
#include "Devices/Input/SdlInput.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Application.h"
#include "Platform/Storage/StoredSettings.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/RectLayout.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/UiInput.h"
#include "Scripts/ResourceManager.h"
#include "UI_Templates/DefaultBattleGUI.h"

namespace App {

namespace {

// The same id goes into the event that plugs the pad in and into each button and stick event,
// which ties them to one pad.
constexpr int kPad = 1;

// Operations of the menus that lead into a story or a versus fight, which end by their clock, and those that go on
// from fighter and stage selection towards the fight.
constexpr std::string_view kTowardsTimedFights[] = {
    "GoToStoryModeScreen",      "ONFightButton",      "OnVersusMode", "SelectPlayerVersusCpu",
    "SelectPlayerVersusPlayer", "SelectCpuVersusCpu", "Nextbtn",      "TrySelectStage"};

// Only a Button can qualify; toggles, sliders and the like never do. One matching call among
// several on the click is enough, and the operation name must match exactly.
bool LeadsTowardsTimedFight(const Platform::Selectable& selectable)
{
    const auto* button = dynamic_cast<const Platform::Button*>(&selectable);
    if (!button)
        return false;
    return std::any_of(button->onClick.calls.begin(), button->onClick.calls.end(), [](const auto& call) {
        return std::find(std::begin(kTowardsTimedFights), std::end(kTowardsTimedFights), call.operation) !=
               std::end(kTowardsTimedFights);
    });
}

// A template's copy is named as the template with " (Clone)" or "(Clone)" after it: the visit is told apart by
// its instance, so the name is shown without it.
std::string ScreenName(const Platform::SceneObject& object)
{
    std::string name = object.name;
    // The longer suffix is tried first: "Menu (Clone)" also ends with "(Clone)", and cutting only
    // that would leave "Menu " with a trailing space. One suffix at most is removed.
    for (std::string_view suffix : {" (Clone)", "(Clone)"})
        if (name.size() >= suffix.size() && name.ends_with(suffix)) {
            name.resize(name.size() - suffix.size());
            break;
        }
    return name;
}

// "Parent/Name": enough to tell the Back button of one panel from another's across visits.
std::string TargetName(const Platform::SceneObject& object)
{
    const Platform::Transform* parent = object.transform().parent();
    // An object without a parent goes by its own name. Two targets with the same parent name and
    // own name share one tap count in the Wanderer.
    return parent ? parent->gameObject().name + "/" + object.name : object.name;
}

} // namespace

// Plugs the pad in at construction, ahead of any button or stick event this host can post.
ProgramWanderHost::ProgramWanderHost(Devices::SdlInput& input_) : input(input_)
{
    Platform::InputEvent plugged;
    plugged.kind = Platform::InputEvent::Kind::PadAdded;
    plugged.pad = kPad;
    plugged.text = "Wandering pad";
    Platform::Input::Post(plugged);
}

WanderHost::Screen ProgramWanderHost::CurrentScreen()
{
    // Comes first because an advertisement takes the input from whatever screen lies beneath. The
    // instance is fixed, so one that follows another directly counts as the same visit.
    if (Platform::Input::captured())
        return {"full-screen advertisement", 1};
    Ovak3D::OvakScreen* current = Ovak::currentScreen.Get();
    Ovak3D::OvakScreen* battle = Ovak::battleGUI.Get();
    if (current && current != battle)
        return {ScreenName(current->gameObject()), current->gameObject().Handle()};
    // Reached when the current screen is the battle itself or there is none. An open pause screen
    // reports its own name and handle, so pausing and resuming each count as entering a screen and
    // restart the Wanderer's count of stuck frames.
    if (battle) {
        const auto* overlay = dynamic_cast<Ovak3D::DefaultBattleGUI*>(battle);
        if (overlay && overlay->pause)
            return {ScreenName(battle->gameObject()) + " / " + ScreenName(overlay->pause->gameObject()),
                    overlay->pause->gameObject().Handle()};
        return {ScreenName(battle->gameObject()), battle->gameObject().Handle()};
    }
    // With neither screen nor battle, the scene stands in, told apart by its address.
    if (Platform::Scene* scene = Platform::SceneManager::GetActiveScene())
        return {"scene " + scene->name(), uint64_t(reinterpret_cast<uintptr_t>(scene))};
    return {"no scene", 0};
}

// Training and challenges start their rounds again until the player leaves, and the tutorial's fight has no clock.
WanderHost::Fight ProgramWanderHost::CurrentFight()
{
    Ovak3D::OvakScreen* current = Ovak::currentScreen.Get();
    const auto* overlay = dynamic_cast<Ovak3D::DefaultBattleGUI*>(Ovak::battleGUI.Get());
    // Any other screen on top of the battle, or a captured input, means no fight. The config is
    // tested here because its round options are read below.
    if (!overlay || (current && current != overlay) || Platform::Input::captured() || !Ovak::config)
        return {};
    // The mode outranks the option: training with hasTimer set still reports no clock, so the
    // Wanderer leaves it after a while instead of playing it out.
    const bool clockless = Ovak::gameMode == Ovak3D::GameMode::TrainingMode ||
                           Ovak::gameMode == Ovak3D::GameMode::ChallengeMode || !Ovak::config->roundOptions.hasTimer;
    return {overlay->pause ? Fight::State::Paused : Fight::State::Playing, !clockless};
}

std::optional<int64_t> ProgramWanderHost::Balance()
{
    return Platform::StoredSettings::GetInt(ResourceManager::CoinsKey, 0);
}

// Interactable selectables inside the window: buttons, toggles, sliders, fields and drop-downs.
std::vector<WanderHost::Target> ProgramWanderHost::Targets()
{
    // Brings the layouts up to date before their rectangles are read, so taps aim at where the
    // elements are now.
    Platform::Canvas::UpdateAllLayouts();
    const glm::vec2 screen = Platform::UiFrameInput::current.screenSize;
    std::vector<Target> targets;
    for (Platform::Selectable* selectable : Platform::Selectable::allSelectables()) {
        Platform::RectTransform* rect = selectable->gameObject().rectTransform();
        // The rect is tested here since WorldRect below takes it by reference.
        if (!selectable->IsInteractable() || !selectable->gameObject().activeInHierarchy() || !rect)
            continue;
        // Only the centre has to lie inside the window, as that is the point tapped; an element
        // partly cut off still counts.
        glm::vec2 centre = Platform::RectLayout::WorldRect(*rect).center();
        if (centre.x < 0 || centre.y < 0 || centre.x >= screen.x || centre.y >= screen.y)
            continue;
        // From y up to y down: in a window 720 high, a centre at 100 becomes 620.
        centre.y = screen.y - centre.y;
        targets.push_back({TargetName(selectable->gameObject()), centre, LeadsTowardsTimedFight(*selectable)});
    }
    return targets;
}

glm::vec2 ProgramWanderHost::WindowSize()
{
    return glm::vec2(input.ScreenSize());
}

void ProgramWanderHost::TouchDown(int id, glm::vec2 position)
{
    input.InjectTouchDown(id, position);
}

void ProgramWanderHost::TouchUp(int id)
{
    input.InjectTouchUp(id);
}

void ProgramWanderHost::KeyDown(const std::string& key)
{
    input.InjectKey(key, true);
}

void ProgramWanderHost::KeyUp(const std::string& key)
{
    input.InjectKey(key, false);
}

void ProgramWanderHost::PadButton(int button, bool down)
{
    Platform::InputEvent event;
    event.kind = down ? Platform::InputEvent::Kind::PadButtonDown : Platform::InputEvent::Kind::PadButtonUp;
    event.pad = kPad;
    // Indices 0 to 14 become the enum values 1 to 15.
    event.padButton = Platform::PadButton(button + 1); // past None
    Platform::Input::Post(event);
}

// The pad reports its stick with y down.
void ProgramWanderHost::PadStick(glm::vec2 value)
{
    // Both axes are posted on every call, so {0, 0} brings the stick fully back to rest. Straight
    // up, {0, 1}, posts LeftX 0 and LeftY -1.
    for (auto [axis, v] :
         {std::pair{Platform::PadAxis::LeftX, value.x}, std::pair{Platform::PadAxis::LeftY, -value.y}}) {
        Platform::InputEvent event;
        event.kind = Platform::InputEvent::Kind::PadAxisMove;
        event.pad = kPad;
        event.padAxis = axis;
        event.value = v;
        Platform::Input::Post(event);
    }
}

void ProgramWanderHost::SendToBackground(bool background)
{
    // Passes on only the pause notice. The Wanderer sends true, then false once its countdown of
    // frames has run out.
    Platform::Application::NotifyPause(background);
}

} // namespace App
