// The match flow: rounds, the round clock, knock-out, time-over, the finisher window and the end of the match.
#include "Core/Camera/CameraFade.h"
#include "Core/Camera/CameraScript.h"
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/FinisherButton.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/MoveSetScript.h"
#include "Core/Physics/PhysicsScript.h"
#include "Core/Physics/ProjectileMoveScript.h"
#include "Platform/Log/Log.h"

namespace Ovak3D {

using FPLibrary::Fix64;

namespace {

// Binds a step of the round flow to this match as an action the hub can run later. The clock or a
// knock-out leads to EndRound, which schedules NewRound, opens the finisher window or ends the
// match; NewRound leads through StartNewRound to CastNewRound. The waits between these steps are
// delayed actions, so no method here blocks, and each step must leave the locks and matchState as
// the next one expects them.
Ovak::Action Do(MatchManager* match, void (MatchManager::*member)())
{
    return Ovak::Action(match, member);
}

bool InMode(GameMode mode)
{
    return Ovak::gameMode == mode;
}

const std::string& LanguageText(const std::string LanguageOptions::*text)
{
    // Static because the function returns a reference, which must stay valid after the call when
    // no language is selected.
    static const std::string none;
    return Ovak::config->selectedLanguage ? (*Ovak::config->selectedLanguage).*text : none;
}

// Life as a fraction of the maximum (fixed-point division).
Fix64 LifeRatio(const ControlsScript& cs)
{
    return cs.lifeInfo.currentValue / cs.lifeInfo.maxValue;
}

} // namespace

void MatchManager::CastNewRound()
{
    matchState = MatchState::RoundBegin;
    // StartNewRound raises currentRound before it calls this method, so listeners get the number
    // of the round that is opening.
    Ovak::FireRoundBegins(currentRound);
    Ovak::DelaySynchronizedAction(Ovak::Action(&Ovak::StartFight), Ovak::config->roundOptions._matchStartDelay);
}

void MatchManager::UpdateTimer()
{
    if (!Ovak::gameRunning)
        return;
    const GlobalInfo& config = *Ovak::config;
    if (!Ovak::pauseTimer) {
        // Training mode ignores hasTimer and obeys freezeTime alone; challenge mode never counts
        // down here.
        const bool counts =
            (!InMode(GameMode::TrainingMode) && !InMode(GameMode::ChallengeMode) && config.roundOptions.hasTimer) ||
            (InMode(GameMode::TrainingMode) && !config.trainingModeOptions.freezeTime);
        // The speed is a percentage: 100 takes about one second off per simulated second, 50 about
        // half a second.
        if (counts && Ovak::timer != Fix64(0))
            Ovak::timer = Ovak::timer - Ovak::fixedDeltaTime() * (config.roundOptions._timerSpeed * Fix64(0.01));
        // Keeps the whole-second value in step with the clock, by at most one per step: when the
        // clock passes from 99 to 98.98, intTimer goes from 99 to 98 and stays there until the
        // clock drops below 98.
        if (Ovak::timer < Fix64(Ovak::intTimer))
            Ovak::intTimer -= 1;
    }
    if (Ovak::timer < Fix64(0))
        Ovak::timer = Fix64(0);
    if (Ovak::intTimer < 0)
        Ovak::intTimer = 0;
    // The exact comparison works because negative values were just raised to zero. lockMovements
    // doubles as the mark that time-over has been handled: it must be set before EndRound, which
    // may return early to wait for a landing, or the next step would call it again.
    if (Ovak::timer == Fix64(0) && !lockMovements) {
        lockInputs = true;
        lockMovements = true;
        EndRound();
    }
    Ovak::FireTimer(float(Ovak::timer));
}

void MatchManager::CheckEndRoundConditions()
{
    ControlsScript* p1 = Ovak::GetControlsScript(1);
    ControlsScript* p2 = Ovak::GetControlsScript(2);
    if (!(p1 && p1->isDead) && !(p2 && p2->isDead))
        return;
    // Once the clock has run out the round is over by time, though its end may still wait for a fighter to land.
    // Damage from then on leaves life alone and reports the fighter dead: a knock-out test passed then would end
    // the round a second time, or, coming due in the next round, lock that one with no winner for good.
    if (Ovak::timer == Fix64(0) && lockMovements)
        return;
    matchState = MatchState::RoundEnd;
    const RoundOptions& round = Ovak::config->roundOptions;
    if (!finisherPlayed)
        Ovak::FireAlert(LanguageText(&LanguageOptions::ko), nullptr);

    // A surviving character's move is allowed to finish.
    Fix64 delay = round._endRoundDelay;
    for (ControlsScript* cs : {p1, p2}) {
        if (!cs || cs->isDead || !cs->currentMove)
            continue;
        const Fix64 remaining =
            Fix64(cs->currentMove->totalFrames - cs->currentMove->currentFrame) / Fix64(Ovak::fps());
        // The longest need wins. At 60 frames per second, a survivor on frame 30 of 120 still
        // needs 1.5 seconds, so a configured delay of 1 second grows to 1.5.
        if (remaining > delay)
            delay = remaining;
    }
    // The clock must not reach zero during the delay, because EndRound would then judge the round
    // by time instead of by knock-out.
    Ovak::PauseTimer();
    if (!round.allowMovementEnd) {
        lockInputs = true;
        lockMovements = true;
    }
    if (round.slowMotionKO && !finisherPlayed) {
        Ovak::timeScale = Ovak::timeScale * round._slowMoSpeed;
        // The product uses the scale already reduced above: with a scale of 1, a slow-motion speed
        // of 0.2 and a timer of 2, the delay passed is 0.4.
        Ovak::DelaySynchronizedAction(Do(this, &MatchManager::ReturnTimeScale), round._slowMoTimer * Ovak::timeScale);
    }
    Ovak::DelaySynchronizedAction(Do(this, &MatchManager::EndRound), delay);
}

void MatchManager::EndRound()
{
    ControlsScript* p1 = Ovak::GetControlsScript(1);
    ControlsScript* p2 = Ovak::GetControlsScript(2);
    const GlobalInfo& config = *Ovak::config;
    const RoundOptions& round = config.roundOptions;

    // Grounded wait: at most ten postponements of half a second.
    const bool airborne = (p1 && !p1->Physics().IsGrounded()) || (p2 && !p2->Physics().IsGrounded());
    // Nothing has been changed before this return, so a postponed call can simply start over. Once
    // the counter stands at 10 the round ends even with a fighter still in the air.
    if (endRoundLockPreventionCounter <= 9 && airborne) {
        ++endRoundLockPreventionCounter;
        Ovak::DelaySynchronizedAction(Do(this, &MatchManager::EndRound), Fix64::FromRaw(0x80000000));
        return;
    }
    // Cleared so that the next round end gets its full number of postponements.
    endRoundLockPreventionCounter = 0;
    lockInputs = true;
    lockMovements = true;
    for (ControlsScript* cs : {p1, p2}) {
        if (!cs)
            continue;
        cs->KillCurrentMove();
        cs->ResetAllGaugeStatus();
    }
    for (ControlsScript* cs : {p1, p2}) {
        if (cs && cs->Physics().currentPhysicsData.changeStanceOnNewRound)
            cs->MoveSet().ChangeMoveStances(cs->Physics().currentPhysicsData.newStance, true);
    }
    for (ControlsScript* cs : {p1, p2})
        if (cs)
            for (const Platform::Ref<ProjectileMoveScript>& projectile : cs->projectiles)
                if (projectile)
                    Ovak::DestroyGameObject(&projectile->gameObject());
    for (ControlsScript* cs : Ovak::GetAllControlsScripts())
        for (const Platform::Ref<ControlsScript>& assist : cs->assists)
            if (assist)
                assist->SetActive(false);

    // Challenge and training rounds leave before the decision: no win is counted, no round-ends
    // event is fired and the match does not end, whatever the life totals are.
    if (InMode(GameMode::ChallengeMode)) {
        const ChallengeModeOptions* challenge = Ovak::GetChallenge(-1);
        Ovak::DelaySynchronizedAction(Do(this, &MatchManager::NewRound), challenge ? challenge->startDelay : Fix64(0));
        return;
    }
    if (InMode(GameMode::TrainingMode)) {
        Ovak::DelaySynchronizedAction(Do(this, &MatchManager::NewRound), round._newRoundDelay);
        return;
    }
    if (!p1 || !p2)
        return;

    ControlsScript* winner = nullptr;
    // Time-over is tested before life, so a clock at zero decides by life ratio even if a fighter
    // has no life left.
    if (Ovak::timer == Fix64(0)) {
        const Fix64 r1 = LifeRatio(*p1);
        const Fix64 r2 = LifeRatio(*p2);
        Ovak::PauseTimer();
        Ovak::FireTimeOver();
        // Ratios make different maximum lives comparable: 500 of 1000 and 450 of 900 are both 0.5,
        // which is a draw.
        if (r1 == r2) {
            p1->SetMoveToOutro(3);
            p2->SetMoveToOutro(3);
            Ovak::FireAlert(LanguageText(&LanguageOptions::draw), nullptr);
            Ovak::DelaySynchronizedAction(Do(this, &MatchManager::NewRound), round._newRoundDelay);
        } else {
            winner = r1 > r2 ? p1 : p2;
            (winner == p1 ? p2 : p1)->SetMoveToOutro(3);
        }
    } else if (p1->lifeInfo.currentValue == Fix64(0) && p2->lifeInfo.currentValue == Fix64(0)) {
        // In a double knock-out winner stays null, so neither count rises and the round-ends event
        // carries two nulls.
        Ovak::FireAlert(LanguageText(&LanguageOptions::draw), nullptr);
        Ovak::DelaySynchronizedAction(Do(this, &MatchManager::NewRound), round._newRoundDelay);
    } else if (p1->lifeInfo.currentValue == Fix64(0)) {
        winner = p2;
    } else if (p2->lifeInfo.currentValue == Fix64(0)) {
        winner = p1;
    }

    ControlsScript* beaten = winner ? (winner == p1 ? p2 : p1) : nullptr;
    if (winner) {
        // After a finisher window this runs a second time for the same round: the extra win is kept on purpose.
        ++winner->roundsWon;
        // Integer division gives the majority: with 3 rounds the limit is 1 and the second win
        // ends the match; with 5 it takes three wins.
        if (winner->roundsWon > round.totalRounds / 2) {
            const ChallengeModeOptions* challenge = InMode(GameMode::ChallengeMode) ? Ovak::GetChallenge(-1) : nullptr;
            const bool skip = challenge && challenge->skipFinisher;
            // The window follows a knock-out, never a time-over, and opens at most once in a
            // match.
            if (Ovak::timer > Fix64(0) && round.allowFinishingMove && !finisherPlayed && !skip) {
                // Set before the window opens, so that the EndRound that closes it goes on to
                // EndMatch instead of opening another. It also suppresses a second knock-out alert
                // and slow motion.
                finisherPlayed = true;
                matchState = MatchState::FinishMove;
                StartFinishingConditions(winner, beaten);
            } else {
                matchState = MatchState::EndMatch;
                EndMatch(winner);
            }
        } else {
            winner->SetMoveToOutro(2);
            Ovak::DelaySynchronizedAction(Do(this, &MatchManager::NewRound), round._newRoundDelay);
        }
    }
    // Fired last, so when the match has just been decided, listeners get the game-ends event
    // before this one.
    Ovak::FireRoundEnds(winner, winner ? winner->opControlsScript.Get() : nullptr);
}

void MatchManager::StartFinishingConditions(ControlsScript*, ControlsScript* theLoser)
{
    const GlobalInfo& config = *Ovak::config;
    loser = theLoser;
    Log::Info("StartFinishingConditions");
    customCharacterSelection = FinisherButton::Find();
    if (auto* button = dynamic_cast<FinisherButton*>(customCharacterSelection.Get()))
        button->enablefinisherButton();
    // EndRound locked both just before; the winner needs them open to perform a finisher.
    lockInputs = false;
    lockMovements = false;
    if (theLoser) {
        // The loser must count as alive again, or CheckEndRoundConditions would take the earlier
        // knock-out for a new one.
        theLoser->lifeInfo.currentValue = Fix64(1);
        theLoser->isDead = false;
        theLoser->dizzyTime = config.roundOptions._dizzyTime;
        if (theLoser->currentState == PossibleStates::Down && config.knockDownOptions.air) {
            // A loser on the floor stands up over the stand-up time and is dizzy once up. Its stun may have run
            // out while it lay knocked out; it is put back into it, or nothing would count that time down and it
            // would lie there, unfit for a finisher, until the window closed.
            theLoser->stunTime = config.knockDownOptions.air->_standUpTime;
            theLoser->currentSubState = SubStates::Stunned;
        }
    }
    // FinisherTimeOut acts only in the Fight state, so the window cannot stay in the FinishMove
    // state that EndRound set.
    if (Ovak::MatchManager)
        Ovak::MatchManager->matchState = MatchState::Fight;
    // The window lasts as long as the dizziness given to the loser above.
    Ovak::DelaySynchronizedAction(Do(this, &MatchManager::FinisherTimeOut), config.roundOptions._dizzyTime);
}

void MatchManager::FinisherTimeOut()
{
    // Once the loser has been finished off the window is closed: a late time-out is withdrawn.
    if (matchState != MatchState::Fight)
        return;
    Log::Info("FinisherTimeOut");
    lockInputs = true;
    lockMovements = true;
    if (ControlsScript* cs = loser.Get()) {
        // EndRound picks the winner by zero life, so the single point left for the window has to
        // go before it is called.
        cs->lifeInfo.currentValue = Fix64(0);
        cs->isDead = true;
        cs->stunTime = Fix64(9999);
        cs->dizzyTime = Fix64(0);
        cs->currentState = PossibleStates::Down;
        MoveSetScript& moveSet = cs->MoveSet();
        moveSet.PlayBasicMove(moveSet.AnimationExists(BasicMoveReference::FallDownFromStanding, 0)
                                  ? BasicMoveReference::FallDownFromStanding
                                  : BasicMoveReference::FallDownDefault);
    }
    EndRound();
}

void MatchManager::EndMatch(ControlsScript* winner)
{
    // The winner must not be null; EndRound calls this only after finding one.
    winner->SetMoveToOutro(1);
    // The cast selects the overload without parameters, which ends the game after the delay.
    Ovak::DelaySynchronizedAction(Ovak::Action(this, static_cast<void (MatchManager::*)()>(&MatchManager::EndMatch)),
                                  Ovak::config->roundOptions._endGameDelay);
    Ovak::FireGameEnds(winner, winner->opControlsScript.Get());
}

void MatchManager::EndMatch()
{
    Ovak::EndGame(false);
    if (Ovak::CameraScript)
        Ovak::CameraScript->killCamMove = true;
}

void MatchManager::NewRound()
{
    const RoundOptions& round = Ovak::config->roundOptions;
    if (round.resetPositions) {
        const GameGUI& gui = Ovak::config->gameGUI;
        CameraFade::StartAlphaFade(gui.roundFadeColor, false, float(gui.roundFadeDuration) * 0.5f);
        // The reset is timed for the end of the fade-out: with a fade of 1 second, the screen
        // fades for 0.5, the round is reset, and StartNewRound fades back in over the other 0.5.
        Ovak::DelaySynchronizedAction(
            Ovak::Action(this, static_cast<void (MatchManager::*)()>(&MatchManager::StartNewRound)),
            Ovak::config->gameGUI.roundFadeDuration / Fix64(2));
    } else {
        // Without a position reset there is nothing to hide, so the round starts at once, with no
        // fade or camera reset.
        StartNewRound(round.resetLifePoints, false, false);
    }
}

void MatchManager::StartNewRound()
{
    const RoundOptions& round = Ovak::config->roundOptions;
    StartNewRound(round.resetLifePoints, round.resetPositions, true);
}

void MatchManager::StartNewRound(bool resetLife, bool resetPosition, bool resetCam)
{
    ++currentRound;
    // The clock has to leave zero before movements are unlocked, or UpdateTimer would end the new
    // round by time at once.
    Ovak::ResetTimer();
    ControlsScript* p1 = Ovak::GetControlsScript(1);
    ControlsScript* p2 = Ovak::GetControlsScript(2);
    for (ControlsScript* cs : {p1, p2})
        if (cs)
            cs->ResetData(resetLife, false);
    if (resetPosition) {
        for (ControlsScript* cs : {p1, p2})
            if (cs)
                cs->ResetToRoundPosition();
        const GameGUI& gui = Ovak::config->gameGUI;
        CameraFade::StartAlphaFade(gui.roundFadeColor, true, float(gui.roundFadeDuration) * 0.5f);
        if (resetCam && Ovak::CameraScript)
            Ovak::CameraScript->ResetCam();
    }
    lockInputs = true;
    CastNewRound();
    // Set after the round-begins event, so this value replaces whatever the lock held until then.
    // Inputs stay locked even when movement is allowed at the start.
    lockMovements = !Ovak::config->roundOptions.allowMovementStart;
}

void MatchManager::ReturnTimeScale()
{
    // Assigned, not divided back, so repeated slow-downs cannot leave a remainder in the scale.
    Ovak::timeScale = Ovak::config->_gameSpeed;
}

} // namespace Ovak3D
