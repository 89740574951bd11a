/*
 * Sets the starting sizes of the team records and registers the deployment, team, training and
 * challenge settings with the reflection layer. The records nest: a team mode holds teams, and a
 * team holds character controllers. Training and challenge settings each carry one block per
 * player. Each type describes just its own level, so a change to a nested record is made in that
 * record's function.
 */
#include "Core/Definitions/Global/ModeOptions.h"

#include "Core/Definitions/Character/CharacterInfo.h"

namespace Ovak3D {

// A new team starts with one default entry. The parentheses pass a count; braces could be read as
// a list holding the value 1.
Team::Team() : characters(1) {}

// Two sides exist from the start, each built by Team's constructor with its single entry, which
// gives 2 * 1 = 2 character slots in a new mode.
TeamModeOptions::TeamModeOptions() : teams(2) {}

void DeploymentOptions::Describe(Reflect::Fields<DeploymentOptions>& f)
{
    using R = DeploymentOptions;
    f("deploymentType", &R::deploymentType)("selectedStageIndex", &R::selectedStageIndex);
    f("controllers", &R::controllers)("simpleAIBehaviours", &R::simpleAIBehaviours);
    f("activeCharacters", &R::activeCharacters)("selectedTeamMode", &R::selectedTeamMode);
    f("skipLoadingScreen", &R::skipLoadingScreen);
}

void CharacterTeamController::Describe(Reflect::Fields<CharacterTeamController>& f)
{
    using R = CharacterTeamController;
    f("player", &R::player)("endWhenDies", &R::endWhenDies)("spawnPosition", &R::spawnPosition);
}

void Team::Describe(Reflect::Fields<Team>& f)
{
    using R = Team;
    f("characters", &R::characters)("teamName", &R::teamName)("teamType", &R::teamType);
}

void TeamModeOptions::Describe(Reflect::Fields<TeamModeOptions>& f)
{
    using R = TeamModeOptions;
    f("modeName", &R::modeName)("teams", &R::teams);
}

void PlayerStateSettings::Describe(Reflect::Fields<PlayerStateSettings>& f)
{
    using R = PlayerStateSettings;
    // The override switch and the position are separate fields, so the position stays listed even
    // while the switch is off.
    f("character", &R::character)("overrideSpawnPosition", &R::overrideSpawnPosition);
    f("spawnPosition", &R::spawnPosition)("lifeInfo", &R::lifeInfo)("gaugeSettingsToggle", &R::gaugeSettingsToggle);
    f("gaugeInfos", &R::gaugeInfos)("playerController", &R::playerController)("simpleAI", &R::simpleAI);
    f("fuzzyAI", &R::fuzzyAI);
}

void TrainingModeOptions::Describe(Reflect::Fields<TrainingModeOptions>& f)
{
    using R = TrainingModeOptions;
    f("freezeTime", &R::freezeTime)("p1Settings", &R::p1Settings)("p2Settings", &R::p2Settings);
}

void ChallengeModeOptions::Describe(Reflect::Fields<ChallengeModeOptions>& f)
{
    using R = ChallengeModeOptions;
    f("enableFadeIn", &R::enableFadeIn)("fadeInDuration", &R::fadeInDuration)("startDelay", &R::startDelay);
    f("challengeName", &R::challengeName)("description", &R::description)("stageIndex", &R::stageIndex);
    f("p1Settings", &R::p1Settings)("p2Settings", &R::p2Settings)("enableTimer", &R::enableTimer)("timer", &R::timer);
    f("changeGameSpeed", &R::changeGameSpeed)("gameSpeedBegins", &R::gameSpeedBegins);
    f("gameSpeedEnds", &R::gameSpeedEnds)("windowGameSpeed", &R::windowGameSpeed);
    f("actionSequence", &R::actionSequence)("nonSequentialActions", &R::nonSequentialActions);
    // Time-out and success each have their own action, custom screen and challenge index, so the
    // two outcomes can lead to different places. The indices go by position, so reordering the
    // challenges changes where they lead.
    f("onTimeOut", &R::onTimeOut)("timeOutCustomScreen", &R::timeOutCustomScreen);
    f("timeOutChallengeIndex", &R::timeOutChallengeIndex)("onSuccess", &R::onSuccess)("skipOutro", &R::skipOutro);
    f("skipFinisher", &R::skipFinisher)("successCustomScreen", &R::successCustomScreen);
    f("successChallengeIndex", &R::successChallengeIndex)("endDelay", &R::endDelay);
    f("enableFadeOut", &R::enableFadeOut)("fadeOutDuration", &R::fadeOutDuration);
}

} // namespace Ovak3D
