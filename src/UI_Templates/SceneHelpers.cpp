/*
 * Holds small scene components and the code that turns input bindings into text for players. The
 * text path runs from a component's OnEnable into BoundControls: InputOf finds the configured
 * input for a player and a role, Bound collects names from the input map entries that share that
 * input's name, and Keys or Pad decide which names an entry gives. MoveInputs joins them into the
 * inputs of one move, and ListOf gathers a character's moves. Bindings are read from Ovak::config
 * and the input map on each call, so a text picks up a rebinding when its component is next
 * enabled.
 */
#include "UI_Templates/SceneHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Definitions/MoveSet/MoveSetInfo.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Input/Input.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Ui/Graphic.h"

void LoadVersusMode::LoadOvakScene()
{
    // A missing configuration ends the call silently. This check and the stage check both come
    // before the first write, so a refused start leaves the configuration as it was.
    if (!globalConfigFile)
        return;
    Ovak3D::GlobalInfo& config = *globalConfigFile;
    // With 3 configured stages, 0 to 2 pass, while -1 and 3 are refused. An empty stage list
    // refuses any index.
    if (selectedStage < 0 || static_cast<size_t>(selectedStage) >= config.stages.size()) {
        Log::Error("Stage {} is not one of the {} configured stages.", selectedStage, config.stages.size());
        return;
    }
    Ovak3D::DeploymentOptions& deployment = config.deploymentOptions;
    deployment.deploymentType = Ovak3D::DeploymentType::VersusMode;
    // The three lists grow but do not shrink: entries past the second stay as they are, and slots
    // 0 and 1 exist before they are written below. simpleAIBehaviours is sized here but not
    // filled.
    if (deployment.activeCharacters.size() < 2)
        deployment.activeCharacters.resize(2);
    if (deployment.controllers.size() < 2)
        deployment.controllers.resize(2);
    if (deployment.simpleAIBehaviours.size() < 2)
        deployment.simpleAIBehaviours.resize(2);
    deployment.activeCharacters[0] = P1SelectedChar;
    deployment.activeCharacters[1] = P2SelectedChar;
    deployment.controllers[0] = player1Inputs;
    deployment.controllers[1] = player2Inputs;
    // The hub picks its stage from the deployment when it starts: it must name the same one.
    deployment.selectedStageIndex = selectedStage;
    config.selectedStage = config.stages[static_cast<size_t>(selectedStage)];
    Platform::SceneManager::LoadScene(OvakSceneName);
}

void LoadVersusMode::Describe(Reflect::Fields<LoadVersusMode>& f)
{
    using S = LoadVersusMode;
    f.Base<Platform::Component>()("globalConfigFile", &S::globalConfigFile)("P1SelectedChar", &S::P1SelectedChar);
    f("player1Inputs", &S::player1Inputs)("P2SelectedChar", &S::P2SelectedChar)("player2Inputs", &S::player2Inputs);
    f("selectedStage", &S::selectedStage)("OvakSceneName", &S::OvakSceneName);
    f.Op("LoadOvakScene", &S::LoadOvakScene);
}

void EndGameAndLoadScene::LoadScene(const std::string& sceneName)
{
    Ovak::EndGame(true);
    Platform::SceneManager::LoadScene(sceneName);
}

void EndGameAndLoadScene::Describe(Reflect::Fields<EndGameAndLoadScene>& f)
{
    f.Base<Platform::Component>().Op("LoadScene", &EndGameAndLoadScene::LoadScene);
}

void DestroyScript::OnEnable()
{
    // OnEnable can run again when the object is switched off and on. The flag keeps it to one
    // request per component, made with the destroyTime of the first enable.
    if (done)
        return;
    done = true;
    Ovak::DestroyGameObject(&gameObject(), destroyTime);
}

void DestroyScript::Describe(Reflect::Fields<DestroyScript>& f)
{
    f.Base<Platform::Component>()("destroyTime", &DestroyScript::destroyTime);
}

void OvakGradient::ModifyMesh(Platform::VertexHelper& mesh)
{
    if (!isActiveAndEnabled() || mesh.vertices.empty())
        return;
    // Positions are indexed by component: 1 is y for the vertical gradient, 0 is x for the
    // horizontal one.
    const int axis = GradientType == Direction::Vertical ? 1 : 0;
    float lowest = std::numeric_limits<float>::max(), highest = std::numeric_limits<float>::lowest();
    for (const Platform::UiVertex& v : mesh.vertices) {
        lowest = std::min(lowest, v.position[axis]);
        highest = std::max(highest, v.position[axis]);
    }
    const float extent = highest - lowest;
    for (Platform::UiVertex& v : mesh.vertices) {
        // A mesh with no extent would divide by zero, so its share is 0. With y from 0 to 100, a
        // vertex at 50 and an Offset of 0.25, along is 0.5 and t is 0.25. A negative Offset raises
        // t instead, and the clamp keeps the result between the two colours.
        const float along = extent > 0 ? (v.position[axis] - lowest) / extent : 0.0f;
        const float t = std::clamp(along - Offset, 0.0f, 1.0f);
        for (int channel = 0; channel < 4; ++channel) {
            // The mix runs on 0 to 255 values and drops the fraction: from a black EndColor to a
            // white StartColor, t = 0.25 gives 63.75, kept as 63 and stored as 63/255. The
            // vertex's earlier colour, alpha included, is replaced and not multiplied.
            const float end = std::round(EndColor[channel] * 255.0f);
            const float start = std::round(StartColor[channel] * 255.0f);
            v.color[channel] = std::trunc(end + (start - end) * t) / 255.0f;
        }
    }
}

void OvakGradient::Describe(Reflect::Fields<OvakGradient>& f)
{
    f.Base<Platform::BaseMeshEffect>()("GradientType", &OvakGradient::GradientType)("Offset", &OvakGradient::Offset);
    f("StartColor", &OvakGradient::StartColor)("EndColor", &OvakGradient::EndColor);
}

namespace GUIExtensions {

void AddListener(Platform::EventTrigger& trigger, Platform::EventTriggerType eventType,
                 const Platform::Delegate<>& action)
{
    auto entry = std::find_if(trigger.triggers.begin(), trigger.triggers.end(),
                              [eventType](const Platform::EventTrigger::Entry& e) { return e.eventID == eventType; });
    if (entry == trigger.triggers.end()) {
        trigger.triggers.push_back({});
        trigger.triggers.back().eventID = eventType;
        // push_back may move the entries to new storage, which invalidates iterators into the
        // vector, so the position is taken again from the end.
        entry = trigger.triggers.end() - 1;
    }
    entry->callback.AddListener(action);
}

void SetSelected(Platform::SceneObject* object, Platform::EventSystem& eventSystem)
{
    eventSystem.SetSelectedGameObject(object);
}

} // namespace GUIExtensions

namespace BoundControls {
namespace {

using Ovak3D::ButtonPress;
using Platform::InputAxis;
using Platform::KeyCode;
using Platform::PadButton;

// Returns the first matching entry, or null without a configuration or a match; a player number
// other than 2 reads player 1's list. Forward and Back both resolve to the horizontal axis entry,
// Up and Down to the vertical one, because one axis covers both ways. Other roles, the diagonals
// among them, need a Button entry whose engineRelatedButton is that role. The pointer refers to an
// object held by the configuration, so the caller does not own it.
const Ovak3D::InputReferences* InputOf(int32_t player, ButtonPress role)
{
    if (!Ovak::config)
        return nullptr;
    const auto& inputs = player == 2 ? Ovak::config->player2_Inputs : Ovak::config->player1_Inputs;
    const bool horizontal = role == ButtonPress::Forward || role == ButtonPress::Back;
    const bool vertical = role == ButtonPress::Up || role == ButtonPress::Down;
    for (const auto& input : inputs) {
        if (!input)
            continue;
        if (horizontal ? input->inputType == Ovak3D::InputType::HorizontalAxis
            : vertical ? input->inputType == Ovak3D::InputType::VerticalAxis
                       : input->inputType == Ovak3D::InputType::Button && input->engineRelatedButton == role)
            return input.get();
    }
    return nullptr;
}

bool IsAxisRole(ButtonPress role)
{
    return role == ButtonPress::Forward || role == ButtonPress::Back || role == ButtonPress::Up ||
           role == ButtonPress::Down;
}

// Shortens enum names by their affixes: Alpha1 gives "1", Keypad1 gives "Num 1" and LeftArrow
// gives "Left", where 5 is the length of "Arrow".
std::string KeyName(KeyCode key)
{
    const std::string name(Reflect::EnumName(key));
    auto after = [&name](std::string_view prefix) { return name.substr(prefix.size()); };
    if (name.starts_with("Alpha"))
        return after("Alpha");
    if (name.starts_with("Keypad"))
        return "Num " + after("Keypad");
    if (name.ends_with("Arrow"))
        return name.substr(0, name.size() - 5);
    return name;
}

std::string PadName(PadButton button)
{
    switch (button) {
    case PadButton::LeftShoulder:
        return "LB";
    case PadButton::RightShoulder:
        return "RB";
    case PadButton::LeftStick:
        return "L3";
    case PadButton::RightStick:
        return "R3";
    // The four directions share one name, so AddOnce lists the D-pad a single time however many of
    // them are bound.
    case PadButton::DPadUp:
    case PadButton::DPadDown:
    case PadButton::DPadLeft:
    case PadButton::DPadRight:
        return "D-pad";
    default:
        return std::string(Reflect::EnumName(button));
    }
}

// Dropping empty names lets callers pass on an incomplete pair unchecked. Dropping duplicates
// stops several map entries for the same control from repeating it. Names keep the order in which
// they first arrive.
void AddOnce(std::vector<std::string>& names, std::string name)
{
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(std::move(name));
}

std::string Join(const std::vector<std::string>& names, std::string_view between)
{
    std::string out;
    for (const std::string& name : names)
        out += (out.empty() ? "" : std::string(between)) + name;
    return out;
}

// Every input map entry of the input's name, each asked for its names.
template <class Names>
std::string Bound(int32_t player, ButtonPress role, Names names)
{
    const Ovak3D::InputReferences* input = InputOf(player, role);
    if (!input)
        return {};
    std::vector<std::string> found;
    // Several map entries can carry one name, for example one for keys and one for a stick, so the
    // loop does not stop at the first match. Names come out in map order.
    for (const InputAxis& axis : Platform::Input::map().axes)
        if (axis.name == input->inputButtonName)
            names(axis, IsAxisRole(role), input->inputType == Ovak3D::InputType::VerticalAxis, found);
    return Join(found, " / ");
}

std::string Direction(ButtonPress role)
{
    switch (role) {
    case ButtonPress::Forward:
        return "Fwd";
    case ButtonPress::DownForward:
        return "Down-fwd";
    case ButtonPress::DownBack:
        return "Down-back";
    case ButtonPress::UpForward:
        return "Up-fwd";
    case ButtonPress::UpBack:
        return "Up-back";
    default:
        return std::string(Reflect::EnumName(role));
    }
}

} // namespace

std::string Keys(int32_t player, ButtonPress role)
{
    return Bound(player, role, [](const InputAxis& axis, bool isAxis, bool vertical, std::vector<std::string>& out) {
        if (axis.type != Platform::InputAxisType::KeyOrButton)
            return;
        if (!isAxis) {
            for (KeyCode key : {axis.positiveButton, axis.altPositiveButton})
                if (key != KeyCode::None)
                    AddOnce(out, KeyName(key));
            return;
        }
        // Left before right, up before down: the order a player reads them in.
        const auto pair = [](KeyCode first, KeyCode second) {
            // A pair needs both of its keys. If one is missing the result is empty, and AddOnce
            // leaves it out.
            if (first == KeyCode::None || second == KeyCode::None)
                return std::string();
            return KeyName(first) + " / " + KeyName(second);
        };
        AddOnce(out, vertical ? pair(axis.positiveButton, axis.negativeButton)
                              : pair(axis.negativeButton, axis.positiveButton));
        AddOnce(out, vertical ? pair(axis.altPositiveButton, axis.altNegativeButton)
                              : pair(axis.altNegativeButton, axis.altPositiveButton));
    });
}

std::string Pad(int32_t player, ButtonPress role)
{
    return Bound(player, role, [](const InputAxis& axis, bool isAxis, bool, std::vector<std::string>& out) {
        // A stick entry is named for axis roles alone; for a button role it adds nothing. Other
        // entries give just their positive pad button, which is enough for an axis on the D-pad
        // because both of its ends have the same name.
        if (axis.type == Platform::InputAxisType::PadAxis) {
            if (isAxis && axis.axis != Platform::PadAxis::None)
                AddOnce(out, axis.axis == Platform::PadAxis::LeftX || axis.axis == Platform::PadAxis::LeftY
                                 ? "stick"
                                 : "right stick");
            return;
        }
        if (axis.positivePadButton != PadButton::None)
            AddOnce(out, PadName(axis.positivePadButton));
    });
}

std::string MoveInputs(int32_t player, const std::vector<ButtonPress>& sequence,
                       const std::vector<ButtonPress>& buttons)
{
    std::vector<std::string> directions, keys, pads;
    // The range test relies on Button1 to Button12 standing together in the enum. A button inside
    // the sequence shows its bound keys, and other roles show a direction word.
    for (ButtonPress b : sequence)
        directions.push_back(b >= ButtonPress::Button1 && b <= ButtonPress::Button12 ? Keys(player, b) : Direction(b));
    for (ButtonPress b : buttons) {
        const std::string key = Keys(player, b);
        const std::string pad = Pad(player, b);
        // Just the first name is kept: "J / Num 1" becomes "J". Without a separator, find returns
        // npos and substr keeps the whole name. A button with no key falls back to its enum name,
        // so keys gets exactly one entry per button.
        keys.push_back(key.empty() ? std::string(Reflect::EnumName(b)) : key.substr(0, key.find(" / ")));
        if (!pad.empty())
            pads.push_back(pad.substr(0, pad.find(" / ")));
    }
    std::string out = Join(directions, ", ");
    if (!keys.empty()) {
        out += (out.empty() ? "" : " + ") + Join(keys, "+");
        // pads skips buttons without a pad control, so equal sizes mean that each button has one.
        // With two buttons and one pad name the bracket is left out, as it could not show which
        // button the name belongs to.
        if (pads.size() == keys.size())
            out += " (" + Join(pads, "+") + ")";
    }
    return out;
}

} // namespace BoundControls

void BoundControlsText::OnEnable()
{
    auto* text = gameObject().GetComponent<Platform::Text>();
    if (!text)
        return;
    std::vector<std::string> names;
    for (Ovak3D::ButtonPress role : roles) {
        const std::string name = pad ? BoundControls::Pad(player, role) : BoundControls::Keys(player, role);
        if (!name.empty())
            names.push_back(name);
    }
    // Replaces whatever the text held before. Roles without a binding were skipped above, so they
    // leave no gap, and with nothing bound the text becomes empty.
    text->text = BoundControls::Join(names, "  ");
}

void BoundControlsText::Describe(Reflect::Fields<BoundControlsText>& f)
{
    f.Base<Platform::Component>()("player", &BoundControlsText::player)("roles", &BoundControlsText::roles)(
        "pad", &BoundControlsText::pad);
}

std::string MoveListText::ListOf(const Ovak3D::CharacterInfo* character, int32_t player)
{
    if (!character)
        return {};
    std::string list;
    for (const Ovak3D::MoveSetEntry& entry : character->moveSetReferences) {
        // Entries without a reference are passed over before the break below is reached, so the
        // stance listed is the first one that has a reference.
        if (!entry.reference)
            continue;
        for (const auto& move : entry.reference->attackMoves) {
            if (!move || move->moveName.empty())
                continue;
            const std::string inputs = BoundControls::MoveInputs(player, move->defaultInputs.buttonSequence,
                                                                 move->defaultInputs.buttonExecution);
            // The description is the move's name for players; the move name is its key in the data.
            list += (move->description.empty() ? move->moveName : move->description) + "   " + inputs + "\n";
        }
        break; // the first stance: the one a fight starts in
    }
    return list;
}

void MoveListText::OnEnable()
{
    const Ovak::CharacterInfoPtr fighters[] = {Ovak::GetPlayer1(), Ovak::GetPlayer2()};
    const Platform::Ref<Platform::Text> lists[] = {player1, player2};
    const Platform::Ref<Platform::Text> names[] = {player1Name, player2Name};
    // Index i pairs a fighter with its two texts, and i + 1 is the player number whose bindings
    // are shown. A missing fighter empties both texts, so nothing stays from an earlier fight.
    for (int32_t i = 0; i < 2; ++i) {
        if (lists[i])
            lists[i]->text = ListOf(fighters[i].get(), i + 1);
        if (names[i])
            names[i]->text = fighters[i] ? fighters[i]->characterName : std::string();
    }
}

void MoveListText::Describe(Reflect::Fields<MoveListText>& f)
{
    f.Base<Platform::Component>()("player1", &MoveListText::player1)("player2", &MoveListText::player2)(
        "player1Name", &MoveListText::player1Name)("player2Name", &MoveListText::player2Name);
}
