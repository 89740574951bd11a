// Every shipped attack, performed from its listed inputs by the real fighters on a shipped stage, from either side
// and in each gameplay type, connects with a standing opponent through the real match step; a shop move plays only
// once it is bought; a loser knocked down by the blow that wins the match stands up for the finisher.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "App/Cast/Shipped.h"
#include "Core/Camera/CameraScript.h"
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Definitions/MoveSet/MoveSetInfo.h"
#include "Core/FPLibrary/FPRandom.h"
#include "Core/Input/InputEvents.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/HitBoxesScript.h"
#include "Core/Physics/MoveSetScript.h"
#include "Core/Physics/PhysicsScript.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/Engine.h"

namespace {

using namespace Ovak3D;
using FPLibrary::Fix64;
using FPLibrary::FPVector;
using Moves = std::vector<std::shared_ptr<MoveInfo>>;
namespace fs = std::filesystem;

// The shipped configuration of the running suite.
const std::shared_ptr<GlobalInfo>& shipped = Shipped::config;

bool HasJumpState(const MoveInfo& move)
{
    for (const PlayerStateCondition& c : move.selfConditions.possibleMoveStates)
        if (c.possibleState == PossibleStates::NeutralJump || c.possibleState == PossibleStates::ForwardJump)
            return true;
    return false;
}

bool HasCounterLink(const MoveInfo& move)
{
    return std::any_of(move.frameLinks.begin(), move.frameLinks.end(),
                       [](const FrameLink& link) { return link.linkType == LinkType::CounterMove; });
}

// One player's side of a bout: its inputs as the configuration names them, and what is held now.
struct Side
{
    ControlsScript* fighter = nullptr;
    const std::vector<std::shared_ptr<InputReferences>>* references = nullptr;
    InputDictionary previous, current;

    // Holds the roles of one frame of simulated input, Forward and Back read from the fighter's facing.
    void Hold(const std::vector<ButtonPress>& roles)
    {
        const auto has = [&](ButtonPress role) { return std::find(roles.begin(), roles.end(), role) != roles.end(); };
        const int forward = fighter->mirror == -1 ? 1 : -1;
        int x = 0, y = 0;
        if (has(ButtonPress::Forward) || has(ButtonPress::DownForward) || has(ButtonPress::UpForward))
            x = forward;
        if (has(ButtonPress::Back) || has(ButtonPress::DownBack) || has(ButtonPress::UpBack))
            x = -forward;
        if (has(ButtonPress::Up) || has(ButtonPress::UpForward) || has(ButtonPress::UpBack))
            y = 1;
        if (has(ButtonPress::Down) || has(ButtonPress::DownForward) || has(ButtonPress::DownBack))
            y = -1;
        for (const auto& reference : *references) {
            const InputReferences* r = reference.get();
            if (r->inputType == InputType::HorizontalAxis)
                current.Set(r, InputEvents(Fix64(x)));
            else if (r->inputType == InputType::VerticalAxis)
                current.Set(r, InputEvents(Fix64(y)));
            else
                current.Set(r, InputEvents(has(r->engineRelatedButton)));
        }
    }
};

// Two shipped fighters on the first shipped stage, facing each other `distance` apart, the round under way.
class Bout
{
public:
    Side left, right;
    Side *attacker, *defender;

    Bout(const std::shared_ptr<CharacterInfo>& attackerInfo, const std::shared_ptr<CharacterInfo>& defenderInfo,
         bool attackerOnLeft, Fix64 distance)
    {
        Platform::Engine::Reset();
        Ovak::ResetStatics();
        Ovak::config = shipped;
        Ovak::config->selectedStage = shipped->stages[0];
        Ovak::timeScale = 1;
        Ovak::timer = 99; // the round clock runs: a fighter takes no damage once it is out
        Ovak::SetFixedDeltaTime(Fix64(1) / Fix64(60));
        FPLibrary::FPRandom::Init(); // as the hub does when it starts
        Platform::SceneObject& camera = Platform::SceneObject::Create("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<Platform::Camera>();
        Platform::SceneObject& game = Platform::SceneObject::Create("Game");
        Ovak::GameEngine = &game;
        Ovak::CameraScript = &game.AddComponent<CameraScript>();
        Ovak::SpawnPool = &Platform::SceneObject::Create("SpawnPool", &game.transform());
        match = &game.AddComponent<MatchManager>();
        Ovak::MatchManager = match;
        const Fix64 half = distance / 2;
        const auto& leftInfo = attackerOnLeft ? attackerInfo : defenderInfo;
        const auto& rightInfo = attackerOnLeft ? defenderInfo : attackerInfo;
        left.fighter = Ovak::SpawnCharacter(leftInfo, 1, -1, FPVector(-half, 0, 0), false, nullptr, nullptr, -1);
        right.fighter = Ovak::SpawnCharacter(rightInfo, 2, 1, FPVector(half, 0, 0), false, nullptr, nullptr,
                                             leftInfo == rightInfo ? 0 : -1);
        left.references = &shipped->player1_Inputs;
        right.references = &shipped->player2_Inputs;
        Ovak::CameraScript->player1 = left.fighter;
        Ovak::CameraScript->player2 = right.fighter;
        Ovak::p1ControlsScript = left.fighter;
        Ovak::p2ControlsScript = right.fighter;
        Ovak::p1TeamControlsScripts = {left.fighter};
        Ovak::p2TeamControlsScripts = {right.fighter};
        for (auto [self, other] : {std::pair{&left, &right}, std::pair{&right, &left}}) {
            self->fighter->opControlsScript = other->fighter;
            self->fighter->opInfo = other->fighter->myInfo;
            Ovak::FindAndSpawnAssist(self->fighter, self->fighter->playerNum);
        }
        for (Side* side : {&left, &right}) {
            side->fighter->Init();
            for (const auto& assist : side->fighter->assists)
                assist->Init();
        }
        for (Side* side : {&left, &right}) {
            side->Hold({});
            side->previous = side->current;
        }
        match->matchState = MatchState::Fight;
        attacker = attackerOnLeft ? &left : &right;
        defender = attackerOnLeft ? &right : &left;
        Frames(20); // settled in the stance
    }
    ~Bout()
    {
        Ovak::ResetStatics();
        Platform::Engine::Reset();
    }

    void Frame()
    {
        match->UpdateMatchState(Ovak::currentFrame, left.previous, left.current, right.previous, right.current);
        Ovak::ExecuteSynchronizedDelayedActions();
        ++Ovak::currentFrame;
        left.previous = left.current;
        right.previous = right.current;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // Plays frames until `done()` holds, at most `limit`; false when it never held.
    bool Until(const std::function<bool()>& done, int limit)
    {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            Frame();
        }
        return done();
    }
    // Plays a move's listed inputs, one frame each, then lets go. With `framesAStep` above 1 every step (a run of
    // equal frames) is held at least that long, as a person holds the keys of a motion.
    void Perform(Side& side, const MoveInfo& move, int framesAStep = 1)
    {
        const auto& frames = move.simulatedInputs;
        for (auto step = frames.begin(); step != frames.end();) {
            const auto end = std::find_if(step, frames.end(), [&](const auto& frame) { return frame != *step; });
            side.Hold(*step);
            Frames(std::max(static_cast<int>(end - step), framesAStep));
            step = end;
        }
        side.Hold({});
    }
    bool Playing(const Side& side, const MoveInfo& move) const
    {
        return side.fighter->currentMove && side.fighter->currentMove->guid == move.guid;
    }
    bool Struck() const { return defender->fighter->lifeInfo.currentValue < defender->fighter->lifeInfo.maxValue; }

private:
    MatchManager* match = nullptr;
};

struct Case
{
    std::shared_ptr<CharacterInfo> fighter;
    std::shared_ptr<MoveInfo> move;
    std::shared_ptr<MoveInfo> stance; // the move that enters the stance this move belongs to, or null
};

std::string Name(const Case& c)
{
    return c.move->moveName;
}

// From the left or the right, in one gameplay type.
using Setting = std::tuple<bool, GameplayType>;

GameplayType TypeOf(const Setting& setting)
{
    return std::get<1>(setting);
}

class CastFightTest : public Shipped::Suite<Setting, TypeOf>
{
public:
    void TearDown() override
    {
        Suite::TearDown();
        ControlsScript::moveUnlocked = nullptr;
    }
    static bool FromTheLeft() { return std::get<0>(GetParam()); }

    // Every move a player can perform: those with buttons, in every stance, with the move that enters the stance.
    static std::vector<Case> Performable()
    {
        std::vector<Case> out;
        for (const auto& character : shipped->characters) {
            std::shared_ptr<MoveInfo> enters;
            for (const MoveSetEntry& entry : character->moveSetReferences) {
                const CombatStances stance = entry.reference->combatStance;
                for (const auto& move : entry.reference->attackMoves) {
                    if (stance == CombatStances::Stance1)
                        for (const StanceChange& change : move->stanceChanges)
                            if (change.newStance != CombatStances::Stance1)
                                enters = move;
                    if (move->defaultInputs.buttonExecution.empty())
                        continue;
                    const bool ownStance =
                        stance == CombatStances::Stance1 ||
                        !std::any_of(out.begin(), out.end(), [&](const Case& c) { return c.move->guid == move->guid; });
                    if (ownStance)
                        out.push_back({character, move, stance == CombatStances::Stance1 ? nullptr : enters});
                }
            }
        }
        return out;
    }

    // Fills the attacker's gauge for a move that spends it, and makes the defender dizzy for a finisher.
    static void MeetConditions(Bout& bout, const MoveInfo& move)
    {
        if (!move.selfConditions.meterRequirements.empty())
            bout.attacker->fighter->gaugeInfos.at(0).currentValue = 100;
        if (!move.opponentConditions.possibleMoveStates.empty() && move.opponentConditions.possibleMoveStates[0].dizzy)
            bout.defender->fighter->dizzyTime = 5;
    }

    // Performs `move` against a standing opponent, each step of its inputs held at least `framesAStep` frames, and
    // reports whether it connected, with the reason when not.
    static ::testing::AssertionResult Connects(Bout& bout, const Case& c, int framesAStep = 1)
    {
        const MoveInfo& move = *c.move;
        Side& me = *bout.attacker;
        if (c.stance) {
            bout.Perform(me, *c.stance);
            bout.Frames(40);
        }
        MeetConditions(bout, move);
        if (!move.previousMoves.empty()) {
            // A chain: its first move must land, then the follow-up's inputs go in while the link is open.
            Case parent{c.fighter, move.previousMoves[0], nullptr};
            if (!parent.move->previousMoves.empty())
                parent.move = parent.move->previousMoves[0];
            bout.Perform(me, *parent.move);
            if (!bout.Until([&] { return bout.Struck(); }, 60))
                return ::testing::AssertionFailure() << "its first move " << parent.move->moveName << " missed";
            if (parent.move != move.previousMoves[0]) {
                bout.Perform(me, *move.previousMoves[0]);
                bout.Frames(4);
            }
        }
        if (HasJumpState(move)) {
            me.Hold({ButtonPress::UpForward});
            bout.Frame();
            me.Hold({});
            if (!bout.Until([&] { return me.fighter->currentState != PossibleStates::Stand; }, 30))
                return ::testing::AssertionFailure() << "the fighter never left the ground";
            bout.Frames(22); // on the way down
        }
        const Fix64 lifeBefore = bout.defender->fighter->lifeInfo.currentValue;
        if (HasCounterLink(move)) {
            bout.Perform(me, move, framesAStep);
            bout.Frames(2);
            bout.Perform(*bout.defender, *FindByTitle(*bout.defender->fighter, "Jab"));
        } else {
            bout.Perform(me, move, framesAStep);
        }
        const bool started = bout.Until([&] { return bout.Playing(me, move) || !move.characterAssist.empty(); }, 10);
        if (!started)
            return ::testing::AssertionFailure() << "its inputs did not start it";
        if (!move.stanceChanges.empty() && move.hits.empty()) {
            if (bout.Until(
                    [&] { return me.fighter->myMoveSetScript->currentCombatStance == move.stanceChanges[0].newStance; },
                    120))
                return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "the stance did not change";
        }
        if (bout.Until([&] { return bout.defender->fighter->lifeInfo.currentValue < lifeBefore; }, 240))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "it never struck the opponent";
    }

    static std::shared_ptr<MoveInfo> FindByTitle(ControlsScript& fighter, const std::string& title)
    {
        for (const auto& move : fighter.myMoveSetScript->attackMoves)
            if (move->description == title)
                return move;
        return nullptr;
    }
};

TEST_P(CastFightTest, EveryAttackConnectsFromItsListedInputs)
{
    const bool fromTheLeft = FromTheLeft();
    ControlsScript::moveUnlocked = [](const std::string&) { return true; };
    const std::vector<Case> cases = Performable();
    ASSERT_GE(cases.size(), 4u * 14u);
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c));
        const bool ranged = !c.move->projectiles.empty() || !c.move->characterAssist.empty();
        const auto& opponent = shipped->characters[c.fighter == shipped->characters[0] ? 1 : 0];
        // A jump-in starts far enough out to come down on the opponent.
        const Fix64 jumpIn = c.fighter->physics._jumpDistance * 3 / 4 + Fix64(1.5);
        Log::Capture log;
        Bout bout(c.fighter, opponent, fromTheLeft, ranged ? Fix64(8) : HasJumpState(*c.move) ? jumpIn : Fix64(2.6));
        EXPECT_TRUE(Connects(bout, c));
        for (const Log::Capture::Line& line : log.lines)
            EXPECT_LT(line.level, Log::Level::Warning) << "the fight logged: " << line.text;
    }
}

// A held diagonal counts as a press in every frame, so a motion whose steps are held long fills the move's window
// of presses with that one diagonal: the leniency lets a step be held a fifth of a second.
TEST_P(CastFightTest, EveryMotionComesOutWithItsStepsHeldAsKeysAreHeld)
{
    const bool fromTheLeft = FromTheLeft();
    ControlsScript::moveUnlocked = [](const std::string&) { return true; };
    for (const Case& c : Performable()) {
        if (c.move->defaultInputs.buttonSequence.empty())
            continue;
        const bool ranged = !c.move->projectiles.empty() || !c.move->characterAssist.empty();
        const auto& opponent = shipped->characters[c.fighter == shipped->characters[0] ? 1 : 0];
        for (const int framesAStep : {4, 8, 12}) {
            SCOPED_TRACE(Name(c) + ", each step held " + std::to_string(framesAStep) + " frames");
            Bout bout(c.fighter, opponent, fromTheLeft, ranged ? Fix64(8) : Fix64(2.6));
            EXPECT_TRUE(Connects(bout, c, framesAStep));
        }
    }
}

TEST_P(CastFightTest, AShopMovePlaysOnlyOnceBought)
{
    const bool fromTheLeft = FromTheLeft();
    for (const Case& c : Performable()) {
        const auto& links =
            c.move->previousMoves.empty() ? std::vector<FrameLink>{} : c.move->previousMoves[0]->frameLinks;
        const bool shop = std::any_of(links.begin(), links.end(), [&](const FrameLink& link) {
            return link.linkType == LinkType::moveLockState && !link.linkableMoves.empty() &&
                   link.linkableMoves[0]->guid == c.move->guid;
        });
        if (!shop)
            continue;
        SCOPED_TRACE(Name(c));
        const auto& opponent = shipped->characters[c.fighter == shipped->characters[0] ? 1 : 0];
        {
            ControlsScript::moveUnlocked = nullptr;
            Bout bout(c.fighter, opponent, fromTheLeft, Fix64(2.6));
            EXPECT_FALSE(Connects(bout, c)) << "a shop move not bought never plays";
        }
        {
            const std::string name = c.move->moveName;
            static std::string bought;
            bought = name;
            ControlsScript::moveUnlocked = [](const std::string& move) { return move == bought; };
            Bout bout(c.fighter, opponent, fromTheLeft, Fix64(2.6));
            EXPECT_TRUE(Connects(bout, c));
        }
    }
}

// The chain every fighter has: two crouching jabs into a crouching kick, cancelled into the first special its link
// offers. It lands four hits or more, and the opponent recovers once it is over: the links end there.
TEST_P(CastFightTest, EveryFighterHasAComboOfFourHitsThatEnds)
{
    const bool fromTheLeft = FromTheLeft();
    for (const auto& character : shipped->characters) {
        SCOPED_TRACE(character->characterName);
        const Moves& moves = character->moveSetReferences[0].reference->attackMoves;
        const auto named = [&](const std::string& title) {
            auto found =
                std::find_if(moves.begin(), moves.end(), [&](const auto& m) { return m->description == title; });
            return found == moves.end() ? nullptr : *found;
        };
        Moves chain{named("Crouching Jab"), named("Crouching Jab, again"), named("Low Sweep Kick")};
        ASSERT_TRUE(chain[0] && chain[1] && chain[2]);
        for (const FrameLink& link : chain[2]->frameLinks)
            for (const auto& next : link.linkableMoves)
                if (chain.size() == 3 && (!next->hits.empty() || !next->projectiles.empty()) &&
                    !next->defaultInputs.chargeMove && next->selfConditions.meterRequirements.empty())
                    chain.push_back(next);
        ASSERT_EQ(chain.size(), 4u) << "the kick cancels into a special";
        const auto& opponent = shipped->characters[character == shipped->characters[0] ? 1 : 0];
        Bout bout(character, opponent, fromTheLeft, Fix64(2.6));
        for (const auto& move : chain) {
            SCOPED_TRACE(move->moveName);
            const int hitsBefore = bout.defender->fighter->comboHits;
            bout.Perform(*bout.attacker, *move);
            ASSERT_TRUE(bout.Until([&] { return bout.defender->fighter->comboHits > hitsBefore; }, 60))
                << "the chain broke";
        }
        EXPECT_GE(bout.defender->fighter->comboHits, 4);
        EXPECT_TRUE(bout.Until([&] { return bout.defender->fighter->comboHits == 0; }, 300)) << "the combo never ends";
    }
}

// A grab that connects turns into the throw: the thrown fighter is held where the two bodies meet, as close as the
// match step lets any pair stand, and stays stunned until the slam lands.
TEST_P(CastFightTest, AThrowHoldsTheThrownFighterStunnedWhereTheBodiesMeetUntilTheSlamLands)
{
    for (const auto& character : shipped->characters) {
        SCOPED_TRACE(character->characterName);
        const auto& opponent = shipped->characters[character == shipped->characters[0] ? 1 : 0];
        Bout bout(character, opponent, FromTheLeft(), Fix64(2.6));
        const std::shared_ptr<MoveInfo> grab = FindByTitle(*bout.attacker->fighter, "Grab");
        ASSERT_TRUE(grab && !grab->hits.empty() && grab->hits[0].throwMove);
        const MoveInfo& slam = *grab->hits[0].throwMove;
        bout.Perform(*bout.attacker, *grab);
        ASSERT_TRUE(bout.Until([&] { return bout.Playing(*bout.attacker, slam); }, 30)) << "the grab never held";
        const ControlsScript& thrown = *bout.defender->fighter;
        const Fix64 contact = thrown.myPhysicsScript->currentPhysicsData._groundCollisionMass +
                              bout.attacker->fighter->myPhysicsScript->currentPhysicsData._groundCollisionMass;
        int frames = 0;
        for (; !bout.Struck() && frames < 60; ++frames) {
            bout.Frame();
            if (bout.Struck())
                break;
            ASSERT_EQ(thrown.currentSubState, SubStates::Stunned) << "free to act in frame " << frames;
            const Fix64 apart =
                FPVector::Distance(thrown.worldTransform._position, bout.attacker->fighter->worldTransform._position);
            ASSERT_NEAR(double(apart), double(contact), 0.05) << "in frame " << frames;
        }
        EXPECT_TRUE(bout.Struck()) << "the slam never landed";
        EXPECT_GT(frames, 10);
    }
}

// A cinematic take frames the fighter who casts it and the opponent it strikes: from its twentieth frame, once the
// camera has settled into it, until the blow lands or the take ends, both heads and bodies stay in a 16:9 picture,
// clear of its edges. The 3D views keep following their own framing under a take, so its offset and turn, given for
// the side view, must suit theirs too.
TEST_P(CastFightTest, EveryCinematicTakeKeepsTheFighterAndTheOpponentInThePicture)
{
    ControlsScript::moveUnlocked = [](const std::string&) { return true; };
    const glm::ivec2 screen(1280, 720);
    int takes = 0;
    for (const Case& c : Performable()) {
        if (c.move->cameraMovements.empty())
            continue;
        SCOPED_TRACE(Name(c));
        ++takes;
        const auto& opponent = shipped->characters[c.fighter == shipped->characters[0] ? 1 : 0];
        Bout bout(c.fighter, opponent, FromTheLeft(), Fix64(2.6));
        Ovak::CameraScript->Start();
        bout.Frames(120); // the camera settles on the pair
        Side& me = *bout.attacker;
        MeetConditions(bout, *c.move);
        bout.Perform(me, *c.move);
        ASSERT_TRUE(bout.Until([] { return Ovak::freeCamera; }, 10)) << "the take did not start";
        const Platform::Camera* camera = Platform::Camera::main();
        ASSERT_TRUE(camera);
        for (int frame = 0; Ovak::freeCamera && !bout.Struck(); ++frame, bout.Frame()) {
            if (frame < 20)
                continue;
            for (const ControlsScript* fighter : {me.fighter, bout.defender->fighter})
                for (const BodyPart part : {BodyPart::head, BodyPart::upperTorso, BodyPart::lowerTorso}) {
                    const glm::vec3 p =
                        camera->WorldToScreenPoint(fighter->HitBoxes().GetPosition(part).ToVector(), screen);
                    const bool inside = p.z > 0 && p.x > 0.05f * float(screen.x) && p.x < 0.95f * float(screen.x) &&
                                        p.y > 0.05f * float(screen.y) && p.y < 0.95f * float(screen.y);
                    ASSERT_TRUE(inside) << (fighter == me.fighter ? "the fighter's " : "the opponent's ")
                                        << Reflect::EnumName(part) << " is at (" << p.x << ", " << p.y << ") in frame "
                                        << frame << " of the take";
                }
        }
    }
    EXPECT_GT(takes, 0);
}

// The kick that wins the match launches the loser, who lands knocked out, its stun run out, in the frame the finisher
// window opens; it holds the stick down while it lies there, as a player or an opponent cowering does, and lets go
// once the window is open. The window stands it up by its stand-up, on its feet and dizzy, fit for the winner's
// finisher well before the window closes.
TEST_P(CastFightTest, ALoserLaunchedByTheLastBlowStandsUpDizzyForTheFinisher)
{
    std::shared_ptr<CharacterInfo> nix, tovin;
    for (const auto& character : shipped->characters) {
        if (character->characterName == "Nix Arbel")
            nix = character;
        if (character->characterName == "Tovin Marsh")
            tovin = character;
    }
    ASSERT_TRUE(nix && tovin);
    Bout bout(nix, tovin, FromTheLeft(), Fix64(2));
    ControlsScript& winner = *bout.attacker->fighter;
    ControlsScript& loser = *bout.defender->fighter;
    loser.lifeInfo.currentValue = 1;
    winner.roundsWon = 1;
    Ovak::gameRunning = true;
    ASSERT_TRUE(Ovak::config->roundOptions.allowFinishingMove);
    const std::shared_ptr<MoveInfo> kick = FindByTitle(winner, "Chimney Kick");
    ASSERT_TRUE(kick);
    bout.Perform(*bout.attacker, *kick);
    bout.defender->Hold({ButtonPress::Down});
    ASSERT_TRUE(bout.Until([&] { return loser.isDead; }, 60)) << "the kick knocked the loser out";
    ASSERT_TRUE(bout.Until([&] { return Ovak::MatchManager->finisherPlayed; }, 900));
    EXPECT_EQ(loser.currentState, PossibleStates::Down) << "on the floor as the window opens";
    bout.defender->Hold({});

    bool stoodUp = false;
    const bool up = bout.Until(
        [&] {
            stoodUp = stoodUp || loser.myMoveSetScript->IsBasicMovePlaying(BasicMoveReference::StandUpDefault, 0) ||
                      loser.myMoveSetScript->IsBasicMovePlaying(BasicMoveReference::StandUpFromAirJuggle, 0);
            return loser.currentState == PossibleStates::Stand &&
                   loser.myMoveSetScript->IsBasicMovePlaying(BasicMoveReference::Dizzy, 0);
        },
        90);
    EXPECT_TRUE(up) << "state " << Reflect::EnumName(loser.currentState) << ", playing "
                    << Reflect::EnumName(loser.currentBasicMoveReference);
    EXPECT_TRUE(stoodUp) << "by its stand-up";
    EXPECT_EQ(loser.currentSubState, SubStates::Resting);
    EXPECT_EQ(loser.stunTime, Fix64(0));
    EXPECT_FALSE(loser.isDead);
    EXPECT_GT(loser.dizzyTime, Fix64(4)) << "up early in the window";
}

INSTANTIATE_TEST_SUITE_P(FromBothSides, CastFightTest,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(GameplayType::_2DFighter, GameplayType::_3DFighter,
                                                              GameplayType::_3DArena)),
                         [](const auto& info) {
                             const char* side = std::get<0>(info.param) ? "FromTheLeft" : "FromTheRight";
                             const std::string type = Reflect::EnumName(std::get<1>(info.param)); // "_2DFighter"
                             return side + ("In" + type.substr(1));
                         });

} // namespace
