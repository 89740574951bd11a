// Raising the hub's events: each one only when it has a subscriber.
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"

using FPLibrary::Fix64;

namespace {

template <class E, class... A>
void RaiseIfHeard(E& event, A&&... args)
{
    // Without a subscriber the event isn't raised at all. Arguments are forwarded as they came, so
    // null pointers reach the subscribers too.
    if (event.HasSubscribers())
        event.Raise(std::forward<A>(args)...);
}

} // namespace

void Ovak::FireLifePoints(Fix64 newValue, ControlsScript* player)
{
    // Subscribers get the value after a trip through float, which holds 24 significant bits:
    // 16777217 would arrive as 16777216. The player's own value is not touched.
    RaiseIfHeard(OnLifePointsChange, Fix64(float(newValue)), player);
}

void Ovak::FireGaugeChange(Ovak3D::GaugeId targetGauge, Fix64 newValue, ControlsScript* player)
{
    // Rounded through float in the same way as the life points.
    RaiseIfHeard(OnGaugeUpdate, targetGauge, Fix64(float(newValue)), player);
}

void Ovak::FireGaugeDrained(Ovak3D::GaugeId targetGauge, ControlsScript* player)
{
    RaiseIfHeard(OnGaugeDrained, targetGauge, player);
}

void Ovak::FireFilledDrained(Ovak3D::GaugeId targetGauge, ControlsScript* player)
{
    RaiseIfHeard(OnGaugeDrained, targetGauge, player);
}

void Ovak::FireRoundBegins(int32_t currentRound)
{
    RaiseIfHeard(OnRoundBegins, currentRound);
}

void Ovak::FireAlert(const std::string& alertMessage, ControlsScript* player)
{
    // The player may be null: StartFight announces the fight that way, since the alert belongs to
    // neither side.
    RaiseIfHeard(OnNewAlert, alertMessage, player);
}

void Ovak::FireStunRelease(ControlsScript* player)
{
    RaiseIfHeard(OnStunReleased, player);
}

void Ovak::FireFirstHit(Ovak3D::HitBox* strokeHitBox, Ovak3D::MoveInfo* move, Ovak3D::Hit* hitInfo,
                        ControlsScript* player)
{
    // Raises the first-hit event alone; OnHit comes from FireHit, so a caller that wants both must
    // call both.
    RaiseIfHeard(OnFirstHit, strokeHitBox, move, hitInfo, player);
}

void Ovak::FireHit(Ovak3D::HitBox* strokeHitBox, Ovak3D::MoveInfo* move, Ovak3D::Hit* hitInfo, ControlsScript* player)
{
    RaiseIfHeard(OnHit, strokeHitBox, move, hitInfo, player);
}

void Ovak::FireBlock(Ovak3D::HitBox* strokeHitBox, Ovak3D::MoveInfo* move, Ovak3D::Hit* hitInfo, ControlsScript* player)
{
    RaiseIfHeard(OnBlock, strokeHitBox, move, hitInfo, player);
}

void Ovak::FireParry(Ovak3D::HitBox* strokeHitBox, Ovak3D::MoveInfo* move, Ovak3D::Hit* hitInfo, ControlsScript* player)
{
    RaiseIfHeard(OnParry, strokeHitBox, move, hitInfo, player);
}

void Ovak::FireMove(Ovak3D::MoveInfo* move, ControlsScript* player)
{
    RaiseIfHeard(OnMove, move, player);
}

void Ovak::FireButton(Ovak3D::ButtonPress button, ControlsScript* player)
{
    RaiseIfHeard(OnButton, button, player);
}

void Ovak::FireGhostInput(Ovak3D::ButtonPress button)
{
    // Carries only the button, so subscribers can't tell from the event whose input it was.
    RaiseIfHeard(OnGhostInput, button);
}

void Ovak::FireBasicMove(Ovak3D::BasicMoveReference basicMove, ControlsScript* player)
{
    RaiseIfHeard(OnBasicMove, basicMove, player);
}

void Ovak::FireBodyVisibilityChange(Ovak3D::MoveInfo* move, ControlsScript* player,
                                    Ovak3D::BodyPartVisibilityChange* change, Ovak3D::HitBox* hitBox)
{
    RaiseIfHeard(OnBodyVisibilityChange, move, player, change, hitBox);
}

void Ovak::FireParticleEffects(Ovak3D::MoveInfo* move, ControlsScript* player,
                               Ovak3D::MoveParticleEffect* particleEffects)
{
    RaiseIfHeard(OnParticleEffects, move, player, particleEffects);
}

void Ovak::FireSideSwitch(int32_t side, ControlsScript* player)
{
    RaiseIfHeard(OnSideSwitch, side, player);
}

void Ovak::FireGameBegins()
{
    if (!OnGameBegin.HasSubscribers())
        return;
    // Set before the event, so subscribers already see the game as running. EndGame clears it
    // again.
    gameRunning = true;
    OnGameBegin.Raise(GetControlsScript(1), GetControlsScript(2), config->selectedStage.get());
}

void Ovak::FireGameEnds(ControlsScript* winner, ControlsScript* loser)
{
    // True only for a winner that GetCPU doesn't report as computer-controlled. The null test must
    // stand first, because a game without a winner has no playerNum to read. It is stored before
    // the event, so subscribers can rely on it.
    playerWonLastStoryBattle = winner != nullptr && !GetCPU(winner->playerNum);
    // Raised only with both sides known; a draw passed as null updates the flag above but sends no
    // event.
    if (winner && loser)
        RaiseIfHeard(OnGameEnds, winner, loser);
}

void Ovak::FireRoundEnds(ControlsScript* winner, ControlsScript* loser)
{
    // Unlike the end of the game, a round's end is raised with null players as well, so
    // subscribers must check both.
    RaiseIfHeard(OnRoundEnds, winner, loser);
}

void Ovak::FireTimer(float newTimer)
{
    // The timer comes in as a float and is turned into fixed point for the subscribers.
    RaiseIfHeard(OnTimer, Fix64(newTimer));
}

void Ovak::FireTimeOver()
{
    RaiseIfHeard(OnTimeOver);
}

void Ovak::CastInput(const InputReferenceList& inputReferences, int32_t player)
{
    // Passes the player's number, not the character controller that most events here carry.
    RaiseIfHeard(OnInput, inputReferences, player);
}
