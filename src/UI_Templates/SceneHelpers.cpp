#include "UI_Templates/SceneHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Definitions/MoveSet/MoveSetInfo.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Ui/Graphic.h"

void LoadVersusMode::LoadOvakScene()
{
    if (!globalConfigFile)
        return;
    Ovak3D::GlobalInfo& config = *globalConfigFile;
    if (selectedStage < 0 || static_cast<size_t>(selectedStage) >= config.stages.size()) {
        Log::Error("Stage {} is not one of the {} configured stages.", selectedStage, config.stages.size());
        return;
    }
    Ovak3D::DeploymentOptions& deployment = config.deploymentOptions;
    deployment.deploymentType = Ovak3D::DeploymentType::VersusMode;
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
    const int axis = GradientType == Direction::Vertical ? 1 : 0;
    float lowest = std::numeric_limits<float>::max(), highest = std::numeric_limits<float>::lowest();
    for (const Platform::UiVertex& v : mesh.vertices) {
        lowest = std::min(lowest, v.position[axis]);
        highest = std::max(highest, v.position[axis]);
    }
    const float extent = highest - lowest;
    for (Platform::UiVertex& v : mesh.vertices) {
        const float along = extent > 0 ? (v.position[axis] - lowest) / extent : 0.0f;
        const float t = std::clamp(along - Offset, 0.0f, 1.0f);
        for (int channel = 0; channel < 4; ++channel) {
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
        entry = trigger.triggers.end() - 1;
    }
    entry->callback.AddListener(action);
}

void SetSelected(Platform::SceneObject* object, Platform::EventSystem& eventSystem)
{
    eventSystem.SetSelectedGameObject(object);
}

} // namespace GUIExtensions

std::string MoveListText::ListOf(const Ovak3D::CharacterInfo* character)
{
    if (!character)
        return {};
    std::string list = character->characterName + "\n";
    for (const Ovak3D::MoveSetEntry& entry : character->moveSetReferences) {
        if (!entry.reference)
            continue;
        for (const auto& move : entry.reference->attackMoves) {
            if (!move || move->moveName.empty())
                continue;
            std::string inputs;
            for (Ovak3D::ButtonPress b : move->defaultInputs.buttonSequence)
                inputs += std::string(Reflect::EnumName(b)) + " ";
            for (size_t i = 0; i < move->defaultInputs.buttonExecution.size(); ++i)
                inputs += (i ? "+" : "") + std::string(Reflect::EnumName(move->defaultInputs.buttonExecution[i]));
            list += move->moveName + "   " + inputs + "\n";
        }
        break; // the first stance: the one a fight starts in
    }
    return list;
}

void MoveListText::OnEnable()
{
    if (player1)
        player1->text = ListOf(Ovak::GetPlayer1().get());
    if (player2)
        player2->text = ListOf(Ovak::GetPlayer2().get());
}

void MoveListText::Describe(Reflect::Fields<MoveListText>& f)
{
    f.Base<Platform::Component>()("player1", &MoveListText::player1)("player2", &MoveListText::player2);
}
