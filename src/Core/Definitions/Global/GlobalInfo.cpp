/*
 * Builds the initial state of the global configuration and registers its members with the
 * reflection layer. The constructor supplies the one member that needs a heap object from the
 * start; the remaining defaults come from the initialisers in the class. The description starts
 * with the base class and then mixes authored settings with the run-time selections, so both are
 * visible through the same field list. Option records appear here as single fields whose contents
 * are described by their own types.
 */
#include "Core/Definitions/Global/GlobalInfo.h"

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Platform/Scene/MathFields.h"

namespace Ovak3D {

// The braces make a list of one element, a LanguageOptions with its default English texts.
// selectedLanguage is not set here and stays null, so it must be assigned before it is
// dereferenced.
GlobalInfo::GlobalInfo() : languages{std::make_shared<LanguageOptions>()} {}

void GlobalInfo::Describe(Reflect::Fields<GlobalInfo>& f)
{
    using R = GlobalInfo;
    // The base class's fields are brought in explicitly, as describing the derived members alone
    // would not mention them; the chain then carries on with this class's own.
    f.Base<OvakDataFile>()("player1Character", &R::player1Character)("player2Character", &R::player2Character);
    // selectedStage shares its object with an entry of stages, so an edit made through one is seen
    // through the other. Replacing the list entry with a new object breaks that link, and the
    // selection goes on holding the old stage.
    f("player1Team", &R::player1Team)("player2Team", &R::player2Team)("selectedStage", &R::selectedStage);
    f("gameName", &R::gameName)("gameplayType", &R::gameplayType)("selectedLanguage", &R::selectedLanguage);
    f("gameGUI", &R::gameGUI)("storyMode", &R::storyMode)("fps", &R::fps)("_gameSpeed", &R::_gameSpeed);
    // The buffer is counted in frames, so its real length depends on fps: 10 frames last about
    // 0.17 s at 60 fps but about 0.33 s at 30.
    f("executionBufferTime", &R::executionBufferTime)("executionBufferType", &R::executionBufferType);
    f("plinkingDelay", &R::plinkingDelay)("_preloadingTime", &R::_preloadingTime)("preloadStage", &R::preloadStage);
    f("preloadHitEffects", &R::preloadHitEffects)("warmAllShaders", &R::warmAllShaders)("_gravity", &R::_gravity);
    f("detect3D_Hits", &R::detect3D_Hits)("lockZAxis", &R::lockZAxis)("runInBackground", &R::runInBackground);
    f("sortCharacterOnHit", &R::sortCharacterOnHit)("foregroundSortLayer", &R::foregroundSortLayer);
    f("backgroundSortLayer", &R::backgroundSortLayer)("languages", &R::languages);
    f("deploymentOptions", &R::deploymentOptions)("cameraOptions", &R::cameraOptions);
    f("lockOnOptions", &R::lockOnOptions)("characterRotationOptions", &R::characterRotationOptions);
    f("roundOptions", &R::roundOptions)("groundBounceOptions", &R::groundBounceOptions);
    f("wallBounceOptions", &R::wallBounceOptions)("counterHitOptions", &R::counterHitOptions);
    f("comboOptions", &R::comboOptions)("blockOptions", &R::blockOptions)("knockDownOptions", &R::knockDownOptions);
    f("hitOptions", &R::hitOptions)("player1_Inputs", &R::player1_Inputs)("player2_Inputs", &R::player2_Inputs);
    f("inputOptions", &R::inputOptions)("stages", &R::stages)("characters", &R::characters);
    f("teamModes", &R::teamModes)("debugOptions", &R::debugOptions)("trainingModeOptions", &R::trainingModeOptions);
    f("challengeModeOptions", &R::challengeModeOptions)("aiOptions", &R::aiOptions);
    f("networkOptions", &R::networkOptions)("music", &R::music)("musicVolume", &R::musicVolume);
    f("soundfx", &R::soundfx)("soundfxVolume", &R::soundfxVolume)("colorStateOne", &R::colorStateOne);
    f("colorIsHit", &R::colorIsHit)("colorBodyCollider", &R::colorBodyCollider);
    f("colorNoCollider", &R::colorNoCollider)("colorThrowCollider", &R::colorThrowCollider);
    f("colorPhysicalInvincibleCollider", &R::colorPhysicalInvincibleCollider);
    f("colorProjectileInvincibleCollider", &R::colorProjectileInvincibleCollider);
    f("colorHitCollider", &R::colorHitCollider)("colorLowHitBoxType", &R::colorLowHitBoxType);
    f("colorHighHitBoxType", &R::colorHighHitBoxType)("colorCollisionBox", &R::colorCollisionBox);
    f("colorHurtBoxThrow", &R::colorHurtBoxThrow)("colorHurtBoxNotThrow", &R::colorHurtBoxNotThrow);
    // From here on, each colour has a matching switch named after it with Fill added, such as
    // colorHitCollider and colorHitColliderFill. A new shape needs both entries.
    f("colorBlockBox", &R::colorBlockBox)("colorStateOneFill", &R::colorStateOneFill);
    f("colorIsHitFill", &R::colorIsHitFill)("colorBodyColliderFill", &R::colorBodyColliderFill);
    f("colorNoColliderFill", &R::colorNoColliderFill)("colorThrowColliderFill", &R::colorThrowColliderFill);
    f("colorPhysicalInvincibleColliderFill", &R::colorPhysicalInvincibleColliderFill);
    f("colorProjectileInvincibleColliderFill", &R::colorProjectileInvincibleColliderFill);
    f("colorHitColliderFill", &R::colorHitColliderFill)("colorLowHitBoxTypeFill", &R::colorLowHitBoxTypeFill);
    f("colorHighHitBoxTypeFill", &R::colorHighHitBoxTypeFill)("colorCollisionBoxFill", &R::colorCollisionBoxFill);
    f("colorHurtBoxThrowFill", &R::colorHurtBoxThrowFill)("colorHurtBoxNotThrowFill", &R::colorHurtBoxNotThrowFill);
    f("colorBlockBoxFill", &R::colorBlockBoxFill)("SelectedMatchType", &R::SelectedMatchType);
    // SelectedTeamMode defaults to 0 while teamModes starts empty, so check the list's size before
    // using it as an index.
    f("SelectedTeamMode", &R::SelectedTeamMode)("networkInputDelay", &R::networkInputDelay);
    f("rollbackEnabled", &R::rollbackEnabled)("selectedChallenge", &R::selectedChallenge);
}

} // namespace Ovak3D
