// The character controllers of both players, their characters and the stage, the choice of network back end and
// the configuration in use.
#include <stdexcept>

#include "Core/Camera/CameraScript.h"
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Connectors/MultiplayerAPI.h"
#include "Core/Physics/ControlsScript.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Application.h"

namespace {

// Appends the members first, then the assists in member order: members A and B with assists a and
// b give A, B, a, b. Members and assists are not checked before they are added, so the list can
// hold null pointers.
void AppendWithAssists(std::vector<Ovak::ControlsScript*>& out,
                       const std::vector<Ovak::Ref<Ovak::ControlsScript>>& team)
{
    for (const auto& member : team)
        out.push_back(member.Get());
    for (const auto& member : team)
        if (member)
            for (const auto& assist : member->assists)
                out.push_back(assist.Get());
}

} // namespace

// ---- character controllers --------------------------------------------------------------------------------------

Ovak::ControlsScript* Ovak::GetControlsScript(int32_t player)
{
    // Players are numbered 1 and 2; other numbers give null.
    return player == 1 ? p1ControlsScript.Get() : player == 2 ? p2ControlsScript.Get() : nullptr;
}

Ovak::ControlsScript* Ovak::GetPlayer1ControlsScript()
{
    return p1ControlsScript.Get();
}

Ovak::ControlsScript* Ovak::GetPlayer2ControlsScript()
{
    return p2ControlsScript.Get();
}

// Hands out the hub's own list, not a copy, so changes made through the pointer change the team.
// Null for a number other than 1 or 2.
std::vector<Ovak::Ref<Ovak::ControlsScript>>* Ovak::GetControlsScriptTeam(int32_t player)
{
    return player == 1 ? &p1TeamControlsScripts : player == 2 ? &p2TeamControlsScripts : nullptr;
}

Ovak::ControlsScript* Ovak::GetControlsScriptTeamMember(int32_t player, int32_t index)
{
    std::vector<Ref<ControlsScript>>* team = GetControlsScriptTeam(player);
    if (!team)
        return nullptr;
    // An index outside the team throws std::out_of_range, and so does a negative one, which
    // becomes a huge size_t. An unknown player has already returned null above, so the two
    // mistakes show up differently.
    return team->at(size_t(index)).Get();
}

// Makes a team member the one that GetControlsScript returns and hands the same member to the
// camera, so the two stay in step. A bad index throws before anything has changed; an unknown
// player number changes nothing.
void Ovak::SetMainControlsScript(int32_t player, int32_t index)
{
    ControlsScript* member = GetControlsScriptTeamMember(player, index);
    if (player == 1) {
        p1ControlsScript = member;
        if (CameraScript)
            CameraScript->player1 = member;
    } else if (player == 2) {
        p2ControlsScript = member;
        if (CameraScript)
            CameraScript->player2 = member;
    }
}

// Player 1's members and assists all come before player 2's. The list is built anew on each call,
// so changing it doesn't touch the teams.
std::vector<Ovak::ControlsScript*> Ovak::GetAllControlsScripts()
{
    std::vector<ControlsScript*> out;
    AppendWithAssists(out, p1TeamControlsScripts);
    AppendWithAssists(out, p2TeamControlsScripts);
    return out;
}

std::vector<Ovak::ControlsScript*> Ovak::GetAllControlsScriptsByPlayer(int32_t player)
{
    std::vector<ControlsScript*> out;
    if (std::vector<Ref<ControlsScript>>* team = GetControlsScriptTeam(player))
        AppendWithAssists(out, *team);
    // Empty for a player number other than 1 or 2.
    return out;
}

// ---- characters and stages ----------------------------------------------------------------------------------

Ovak::CharacterInfoPtr Ovak::GetCharacterInfo(int32_t player)
{
    return player == 1 ? GetPlayer1() : player == 2 ? GetPlayer2() : nullptr;
}

Ovak::CharacterInfoPtr Ovak::GetPlayer1()
{
    // The character and stage accessors here use config without a check, so a configuration must
    // be in place before they are called. GetActiveConfig puts one there.
    return config->player1Character;
}

Ovak::CharacterInfoPtr Ovak::GetPlayer2()
{
    return config->player2Character;
}

void Ovak::SetPlayer1(const CharacterInfoPtr& character)
{
    config->player1Character = character;
}

void Ovak::SetPlayer2(const CharacterInfoPtr& character)
{
    config->player2Character = character;
}

void Ovak::SetPlayer(int32_t player, const CharacterInfoPtr& character)
{
    if (player == 1)
        SetPlayer1(character);
    else if (player == 2)
        SetPlayer2(character);
}

// Replaces a slot that already exists; the team isn't grown. The position is range-checked by at,
// while an unknown player number is ignored.
void Ovak::SetTeamCharacter(int32_t player, int32_t position, const CharacterInfoPtr& character)
{
    if (player == 1)
        config->player1Team.at(size_t(position)) = character;
    else if (player == 2)
        config->player2Team.at(size_t(position)) = character;
}

Ovak::CharacterInfoPtr Ovak::GetTeamCharacter(int32_t player, int32_t position)
{
    if (player == 1)
        return config->player1Team.at(size_t(position));
    if (player == 2)
        return config->player2Team.at(size_t(position));
    // A null result can also come from a slot that holds no character, so it doesn't prove that
    // the player number was wrong.
    return nullptr;
}

std::optional<std::string> Ovak::GetInputReference(Ovak3D::ButtonPress button, const InputReferenceList& references)
{
    // The first match in list order wins and empty entries are skipped. An empty optional means
    // that no reference has this button, which is distinct from a reference whose button name is
    // an empty string.
    for (const auto& reference : references)
        if (reference && reference->engineRelatedButton == button)
            return reference->inputButtonName;
    return std::nullopt;
}

std::optional<std::string> Ovak::GetInputReference(Ovak3D::InputType inputType, const InputReferenceList& references)
{
    // Several references may share an input type; the one nearest the front of the list decides.
    for (const auto& reference : references)
        if (reference && reference->inputType == inputType)
            return reference->inputButtonName;
    return std::nullopt;
}

void Ovak::SetStage(const std::shared_ptr<Ovak3D::StageOptions>& stage)
{
    config->selectedStage = stage;
}

void Ovak::SetStage(std::string_view stageName)
{
    // The name must match exactly, and the first stage that has it is taken. An unknown name
    // leaves the selected stage unchanged.
    for (const auto& stage : config->stages)
        if (stage && stage->stageName == stageName) {
            SetStage(stage);
            return;
        }
}

std::shared_ptr<Ovak3D::StageOptions> Ovak::GetStage()
{
    return config->selectedStage;
}

// ---- network selection and configuration --------------------------------------------------------------------

Ovak3D::MultiplayerMode Ovak::MultiplayerMode()
{
    return _multiplayerMode;
}

// Records the mode and enables the matching back end while switching the others off, so at most
// one of the three is left enabled by this call. Back ends that aren't present are skipped.
void Ovak::SetMultiplayerMode(Ovak3D::MultiplayerMode mode)
{
    using Mode = Ovak3D::MultiplayerMode;
    _multiplayerMode = mode;
    const auto enable = [](const Ref<Ovak3D::MultiplayerAPI>& api, bool on) {
        if (api)
            api->SetEnabled(on);
    };
    enable(lanMultiplayerAPI, mode == Mode::Lan);
    enable(bluetoothMultiplayerAPI, mode == Mode::Bluetooth);
    enable(onlineMultiplayerAPI, mode == Mode::Online);
}

Ovak3D::MultiplayerAPI* Ovak::MultiplayerAPI()
{
    switch (_multiplayerMode) {
    case Ovak3D::MultiplayerMode::Bluetooth:
        return bluetoothMultiplayerAPI.Get();
    case Ovak3D::MultiplayerMode::Online:
        return onlineMultiplayerAPI.Get();
    case Ovak3D::MultiplayerMode::Lan:
        // Lan shares the final return with values not listed here, so the LAN back end is also the
        // fallback. The pointer can be null when that back end isn't present.
        break;
    }
    return lanMultiplayerAPI.Get();
}

bool Ovak::IsConnected()
{
    Ovak3D::MultiplayerAPI* api = MultiplayerAPI();
    // Being in a game isn't enough: a host whose connection count is still 0 counts as not
    // connected.
    return api && api->IsConnectedToGame() && api->Connections() > 0;
}

void Ovak::SetNetworkInputDelay(int32_t frames)
{
    // Without a configuration the value is dropped; none is created to hold it.
    if (config)
        config->networkInputDelay = frames;
}

void Ovak::SetNetworkRollback(bool enabled)
{
    if (config)
        config->rollbackEnabled = enabled;
}

// Looks in three places: the configuration in use, the one on the scene's manager object, and last
// a default-made one. Whatever is found is stored in config, so later calls return the same object
// and a manager that appears afterwards is not consulted.
std::shared_ptr<Ovak3D::GlobalInfo> Ovak::GetActiveConfig()
{
    if (config)
        return config;
    if (Platform::SceneObject* manager = Platform::Find("Ovak Manager"))
        if (Ovak* hub = manager->GetComponent<Ovak>(); hub && hub->Ovak_Config)
            return config = hub->Ovak_Config;
    return config = std::make_shared<Ovak3D::GlobalInfo>();
}

void Ovak::SetActiveStageScene()
{
    // A stage must have been selected, as selectedStage is used without a check.
    const std::string& path = config->selectedStage->stagePath;
    // stagePath may hold a file path or a bare scene name: "stages/Dojo.json" is looked up by
    // path, "Dojo" by name.
    Platform::Scene* scene = path.find(".json") != std::string::npos ? Platform::SceneManager::GetSceneByPath(path)
                                                                     : Platform::SceneManager::GetSceneByName(path);
    Platform::SceneManager::SetActiveScene(scene);
}

void Ovak::Quit()
{
    Platform::Application::Quit();
}
