#pragma once
// Small components that scenes and templates use around the screens: a shell scene's versus start, ending the
// game while loading another scene, destroying a spawned object at a simulation frame, a two-colour gradient on
// an interface element, and selection and event-trigger helpers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Definitions/Global/GlobalEnums.h"
#include "Core/Input/InputReferences.h"
#include "Platform/Scene/Event.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Graphic.h"

namespace Ovak3D {
class CharacterInfo;
class GlobalInfo;
} // namespace Ovak3D

// Writes a versus deployment into the configuration and loads the scene of the fight hub, which starts straight
// into the battle.
class LoadVersusMode : public Platform::Component
{
    VELLMOR_COMPONENT(LoadVersusMode)
public:
    std::shared_ptr<Ovak3D::GlobalInfo> globalConfigFile;
    std::shared_ptr<Ovak3D::CharacterInfo> P1SelectedChar;
    Ovak3D::CharacterInputSource player1Inputs = Ovak3D::CharacterInputSource::Player;
    std::shared_ptr<Ovak3D::CharacterInfo> P2SelectedChar;
    Ovak3D::CharacterInputSource player2Inputs = Ovak3D::CharacterInputSource::Player;
    int32_t selectedStage = 0; // a position of the configuration's stages
    std::string OvakSceneName;

    // The deployment's characters and input sources (the lists grow to two entries when shorter), its stage
    // index and the selected stage, then a single load of the hub's scene. A stage index out of range is logged
    // and nothing is loaded.
    void LoadOvakScene();

    static void Describe(Reflect::Fields<LoadVersusMode>& f);
};

class EndGameAndLoadScene : public Platform::Component
{
    VELLMOR_COMPONENT(EndGameAndLoadScene)
public:
    // Ends the game (removing the battle), then loads the scene by name.
    void LoadScene(const std::string& sceneName);
    static void Describe(Reflect::Fields<EndGameAndLoadScene>& f);
};

// Marks its spawned object destroyed from simulation frame `destroyTime` on (a frame number, not a delay).
class DestroyScript : public Platform::Component
{
    VELLMOR_COMPONENT(DestroyScript)
public:
    int32_t destroyTime = 60;

    void OnEnable() override;
    static void Describe(Reflect::Fields<DestroyScript>& f);

private:
    bool done = false;
};

// Colours the element's vertices from `EndColor` (bottom or left) to `StartColor` (top or right), moved down by
// `Offset` (a share of the extent), in whole 8-bit steps. A mesh with no extent takes `EndColor` shifted by the
// offset alone, as if every vertex stood at the lower edge.
class OvakGradient : public Platform::BaseMeshEffect
{
    VELLMOR_COMPONENT(OvakGradient)
public:
    VELLMOR_NESTED_ENUM(Direction, int32_t, Vertical = 0, Horizontal = 1)
    Direction GradientType = Direction::Vertical;
    float Offset = 0;
    Platform::Color StartColor{1, 1, 1, 1};
    Platform::Color EndColor{0, 0, 0, 1};

    void ModifyMesh(Platform::VertexHelper& mesh) override;
    static void Describe(Reflect::Fields<OvakGradient>& f);
};

namespace GUIExtensions {

// Adds `action` to the trigger's entry for `eventType`, making the entry when it is missing.
void AddListener(Platform::EventTrigger& trigger, Platform::EventTriggerType eventType,
                 const Platform::Delegate<>& action);
// Makes the object the event system's selection.
void SetSelected(Platform::SceneObject* object, Platform::EventSystem& eventSystem);

} // namespace GUIExtensions

namespace Platform {
class Text;
}

// What a player presses for a role of the fight's inputs, as bound now: the configuration names the input of the
// role, the input map the keys and pad controls behind that name. Empty when nothing is bound.
namespace BoundControls {

// The keys: "J", "Num 1"; an axis both ways, "A / D" (left / right) or "W / S" (up / down).
std::string Keys(int32_t player, Ovak3D::ButtonPress role);
// The pad controls: "A", "LB"; an axis "D-pad / stick".
std::string Pad(int32_t player, Ovak3D::ButtonPress role);
// A move's inputs: its direction sequence, then its buttons as keys with the pad's in brackets,
// "Down, Down-fwd, Fwd + K+U (B+Y)".
std::string MoveInputs(int32_t player, const std::vector<Ovak3D::ButtonPress>& sequence,
                       const std::vector<Ovak3D::ButtonPress>& buttons);

} // namespace BoundControls

// Shows the controls a player has bound for some roles in the text on its object, whenever it is shown: the
// controls page's keys and pad buttons.
class BoundControlsText : public Platform::Component
{
    VELLMOR_COMPONENT(BoundControlsText)
public:
    int32_t player = 1;
    std::vector<Ovak3D::ButtonPress> roles;
    bool pad = false; // the pad's controls instead of the keys

    void OnEnable() override;

    static void Describe(Reflect::Fields<BoundControlsText>& f);
};

// Writes each fighter's name and move list (name and inputs of every attack of its first stance) into texts
// whenever it is shown: the pause menu's move lists, each under its fighter's name as a heading. A move is named by
// its description, or by its move name without one; its buttons are the keys (and pad buttons) that the player of
// that side has bound.
class MoveListText : public Platform::Component
{
    VELLMOR_COMPONENT(MoveListText)
public:
    Platform::Ref<Platform::Text> player1; // the moves
    Platform::Ref<Platform::Text> player2;
    Platform::Ref<Platform::Text> player1Name; // the heading above them
    Platform::Ref<Platform::Text> player2Name;

    void OnEnable() override;
    // The moves of a character as the given player's, one line per move; empty for no character.
    static std::string ListOf(const Ovak3D::CharacterInfo* character, int32_t player);

    static void Describe(Reflect::Fields<MoveListText>& f);
};
