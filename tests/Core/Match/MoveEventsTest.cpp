// Moves read frame by frame in a running battle: the shop's move lock on frame links, an opponent override with a
// teleport, teleports to the stage and to the opponent, and an assist that comes on a move's call and leaves by its
// exit move.
#include "Arena.h"

#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Definitions/Move/MoveRecords.h"
#include "Core/Definitions/MoveSet/MoveSetInfo.h"
#include "Core/Manager/InstantiatedGameObject.h"
#include "Core/Physics/HitBoxesScript.h"
#include "Core/Physics/PhysicsScript.h"

#include <nlohmann/json.hpp>

using FPLibrary::Fix64;
using FPLibrary::FPVector;
using Ovak3D::ControlsScript;
using Ovak3D::FrameLink;
using Ovak3D::LinkType;

namespace {

class MoveEvents : public ArenaTest::Arena
{
protected:
    void TearDown() override
    {
        ControlsScript::moveUnlocked = nullptr;
        Arena::TearDown();
    }
    static bool& Bought()
    {
        static bool bought = false;
        return bought;
    }
    static bool FinisherBought(const std::string& name) { return name == "Finisher" && Bought(); }
    // Ticks until `fighter` has read frame `frame` of its current move (at most 30 ticks).
    void PlayThroughFrame(const ControlsScript& fighter, int32_t frame)
    {
        for (int i = 0; i < 30 && fighter.currentMove && fighter.currentMove->currentFrame <= frame; ++i)
            Ticks(1);
    }
};

TEST_F(MoveEvents, AShopLinkOpensOnlyWhenTheMoveLockAndThePurchaseAgreeAndNeverNeedsAMove)
{
    StartFight();
    const auto finisher = Move("Finisher", 10);
    finisher->defaultInputs.buttonExecution = {Ovak3D::ButtonPress::Button2}; // it waits for its button
    FrameLink window;
    window.linkType = LinkType::NoConditions;
    window.activeFramesBegins = 2;
    window.activeFramesEnds = 4;
    FrameLink shop;
    shop.linkType = LinkType::moveLockState;
    shop.activeFramesBegins = 0;
    shop.activeFramesEnds = 20;
    shop.linkableMoves = {finisher};
    FrameLink emptySlot = shop;
    emptySlot.linkableMoves = {nullptr};

    struct Row
    {
        bool moveLocked, hookInstalled, bought, opens;
    };
    for (const Row& row : {Row{true, true, false, true}, Row{true, true, true, false}, Row{false, true, true, true},
                           Row{false, true, false, false}, Row{true, false, false, true}}) {
        SCOPED_TRACE(testing::Message() << "locked " << row.moveLocked << " hook " << row.hookInstalled << " bought "
                                        << row.bought);
        ControlsScript::moveUnlocked = row.hookInstalled ? &FinisherBought : nullptr;
        Bought() = row.bought;
        const auto combo = Move("Combo", 12);
        combo->frameLinks = {window, shop, emptySlot};
        combo->Movelocked = row.moveLocked;
        P1().CastMove(combo, true);
        Ticks(2);
        ASSERT_TRUE(P1().currentMove);
        EXPECT_EQ(P1().currentMove->frameLinks[1].cancelable, row.opens);
        EXPECT_FALSE(P1().currentMove->frameLinks[2].cancelable) << "an empty slot is passed over";
        EXPECT_FALSE(P1().currentMove->frameLinks[0].cancelable) << "before its window";
        Ticks(2);
        ASSERT_TRUE(P1().currentMove);
        EXPECT_TRUE(P1().currentMove->frameLinks[0].cancelable) << "inside its window";
        Ticks(3);
        ASSERT_TRUE(P1().currentMove);
        EXPECT_FALSE(P1().currentMove->frameLinks[0].cancelable) << "closed again after it";
        Ticks(10);
        EXPECT_FALSE(P1().currentMove) << "the move is over and the frames go on without one";
    }
}

TEST_F(MoveEvents, AnOpponentOverrideStunsTheOpponentAndATeleportMovesTheCasterForward)
{
    StartFight();
    const auto grab = Move("Grab", 30);
    Ovak3D::OpponentOverride hold;
    hold.castingFrame = 1;
    hold.stun = true;
    hold._stunTime = 30;
    hold.forceGrounded = false;
    grab->opponentOverride = {hold};
    Ovak3D::Teleport hop;
    hop.castingFrame = 3;
    hop.offSet = FPVector(3, 0, 0);
    grab->teleports = {hop};

    P1().CastMove(grab, true);
    Ticks(3);
    EXPECT_EQ(P2().currentSubState, Ovak3D::SubStates::Stunned);
    EXPECT_GT(P2().stunTime, Fix64(0));
    EXPECT_LE(P2().stunTime, Fix64(1) / 2) << "30 frames are half a second";
    const Fix64 before = P1().worldTransform._position.x;
    Ticks(2);
    EXPECT_EQ(P1().worldTransform._position.x, before + 3) << "player 1 faces +x: the offset goes forward";
}

// A teleport to the stage puts the caster at the stage's position plus the offset; one to the opponent takes the
// opponent's coordinates plus the offset, and the caster's own on an axis it ignores.
TEST_F(MoveEvents, ATeleportToTheStageOrToTheOpponentAddsItsOffsetToThatPlace)
{
    StartFight();
    const auto blink = Move("Blink", 30);
    Ovak3D::Teleport toStage;
    toStage.castingFrame = 1;
    toStage.locationReference = Ovak3D::TeleportLocationReference::Stage;
    toStage.offSet = FPVector(-6, 0, 0);
    Ovak3D::Teleport toOpponent = toStage;
    toOpponent.castingFrame = 3;
    toOpponent.locationReference = Ovak3D::TeleportLocationReference::Opponent;
    toOpponent.offSet = FPVector(-4, 0, 0);
    Ovak3D::Teleport keepsItsX = toOpponent;
    keepsItsX.castingFrame = 5;
    keepsItsX.offSet = FPVector(1, 0, 0);
    keepsItsX.ignoreXPos = true;
    blink->teleports = {toStage, toOpponent, keepsItsX};

    ASSERT_EQ(P1().mirror, -1) << "player 1 faces +x: offsets are taken as they stand";
    P1().CastMove(blink, true);
    PlayThroughFrame(P1(), 1);
    EXPECT_EQ(P1().worldTransform._position.x, Ovak::config->selectedStage->position.x - 6);
    PlayThroughFrame(P1(), 3);
    EXPECT_EQ(P1().worldTransform._position.x, P2().worldTransform._position.x - 4);
    const Fix64 before = P1().worldTransform._position.x;
    PlayThroughFrame(P1(), 5);
    EXPECT_EQ(P1().worldTransform._position.x, before + 1) << "its own x kept, plus the offset";
}

// Frame-stamped lists of a move: each entry fires once, from its casting frame on.
TEST_F(MoveEvents, AMovesEntriesShowAndHideBodyPartsRaiseAlertsSpawnEffectsAndSetTheStateEachInItsFrame)
{
    StartFight();
    struct Heard
    {
        std::vector<std::pair<int32_t, bool>> visibility; // move frame, shown
        std::vector<std::string> alerts;
        std::vector<int32_t> effects; // move frame
    };
    static Heard heard;
    heard = {};
    Ovak::OnBodyVisibilityChange +=
        +[](Ovak3D::MoveInfo* move, ControlsScript*, Ovak3D::BodyPartVisibilityChange* change, Ovak3D::HitBox*) {
            heard.visibility.emplace_back(move->currentFrame, change->visible);
        };
    Ovak::OnNewAlert += +[](const std::string& text, ControlsScript*) { heard.alerts.push_back(text); };
    Ovak::OnParticleEffects += +[](Ovak3D::MoveInfo* move, ControlsScript*, Ovak3D::MoveParticleEffect*) {
        heard.effects.push_back(move->currentFrame);
    };

    const auto move = Move("Show", 20);
    Ovak3D::BodyPartVisibilityChange hide;
    hide.bodyPart = Ovak3D::BodyPart::rightHand;
    hide.left = hide.right = true;
    Ovak3D::BodyPartVisibilityChange show = hide;
    show.castingFrame = 3;
    show.visible = true;
    Ovak3D::BodyPartVisibilityChange rightSideOnly = hide;
    rightSideOnly.castingFrame = 4;
    rightSideOnly.left = false;
    move->bodyPartVisibilityChanges = {hide, show, rightSideOnly};
    Ovak3D::InGameAlert alert;
    alert.castingFrame = 2;
    alert.alert = "Hup";
    move->inGameAlert = {alert};
    Ovak3D::MoveParticleEffect dust;
    dust.castingFrame = 2;
    dust.particleEffect.prefab =
        TemplateNamed("effects/Dust.json", {{"name", "Dust"}, {"transform", {{"localEulerAngles", {0, 0, 30}}}}});
    dust.particleEffect.overrideRotation = false;
    dust.particleEffect.bodyPart = Ovak3D::BodyPart::rightHand;
    dust.particleEffect.positionOffSet = glm::vec3(1, 0, 0);
    move->particleEffects = {dust};
    Ovak3D::StateOverride crouch;
    crouch.castingFrame = 5;
    crouch.newState = Ovak3D::PossibleStates::Crouch;
    move->stateOverride = {crouch};

    Platform::SceneObject& fist = P1().myHitBoxesScript->GetTransform(Ovak3D::BodyPart::rightHand)->gameObject();
    const glm::vec3 fistAt = fist.transform().position();
    P1().CastMove(move, true);
    EXPECT_FALSE(fist.activeSelf()) << "an entry of frame 0 is set as the move starts";
    PlayThroughFrame(P1(), 1);
    EXPECT_TRUE(heard.alerts.empty());
    EXPECT_TRUE(heard.effects.empty());
    PlayThroughFrame(P1(), 2);
    EXPECT_EQ(heard.alerts, std::vector<std::string>{"Hup"});
    ASSERT_EQ(heard.effects, std::vector<int32_t>{2});
    Platform::SceneObject* spawned = nullptr;
    for (const auto& record : Ovak::instantiatedObjects)
        if (record->gameObject && record->gameObject->name.rfind("Dust", 0) == 0)
            spawned = record->gameObject.Get();
    ASSERT_TRUE(spawned) << "the effect is a spawned object of the fight";
    EXPECT_NEAR(spawned->transform().position().x, fistAt.x + 1, 1e-4) << "at the fist, the offset forward";
    EXPECT_EQ(spawned->transform().rotation(), Platform::QuaternionFromEuler({0, 0, 30})) << "turned as its template";
    EXPECT_FALSE(fist.activeSelf());
    PlayThroughFrame(P1(), 3);
    EXPECT_TRUE(fist.activeSelf()) << "shown again at frame 3";
    PlayThroughFrame(P1(), 5);
    EXPECT_TRUE(fist.activeSelf()) << "player 1 is on the left: an entry for the right side changes nothing";
    EXPECT_EQ(P1().currentState, Ovak3D::PossibleStates::Crouch);
    EXPECT_EQ(heard.visibility, (std::vector<std::pair<int32_t, bool>>{{3, true}}))
        << "reported for the box it changes; frame 0 is set silently and the other side's entry not at all";
    Ticks(10);
    EXPECT_EQ(heard.alerts.size(), 1u) << "each entry once";
    EXPECT_EQ(heard.effects.size(), 1u);
}

// A grab's opponent override: the opponent plays the move written for its own character, and is put in front of the
// grabbing fighter; at the wall the grabbing fighter steps back by what the opponent would be past it, and the
// opponent is held at the wall, though it has already taken its step in this frame.
TEST_F(MoveEvents, AnOpponentOverrideCastsTheCharactersOwnMoveAndPlacesTheOpponentInsideTheWall)
{
    // Player 2 grabs at the left wall, player 1 at the right one; the right-hand grab also stuns for 30 frames.
    for (const bool rightWall : {false, true}) {
        SCOPED_TRACE(rightWall ? "right wall" : "left wall");
        StartFight();
        const auto held = Move("Held", 40);
        const auto heldAsBrawler = Move("HeldAsBrawler", 40);
        const auto grab = Move("Grab", 30);
        ControlsScript& grabber = rightWall ? P1() : P2();
        ControlsScript& grabbed = rightWall ? P2() : P1();
        Ovak3D::OpponentOverride hold;
        hold.castingFrame = 1;
        hold.move = held;
        hold.characterSpecificMoves = {{heldAsBrawler, "Somebody Else"},
                                       {heldAsBrawler, grabbed.myInfo->characterName}};
        hold.overrideHitAnimations = true;
        hold.moveToPosition = true;
        hold._position = FPVector(4, 0, 0);
        hold.stun = rightWall;
        hold._stunTime = 30;
        hold.standUpOptions = Ovak3D::StandUpOptions::KnockBackClip;
        grab->opponentOverride = {hold};

        const Fix64 left = Ovak::config->selectedStage->leftBoundary;
        const Fix64 right = Ovak::config->selectedStage->rightBoundary;
        grabbed.worldTransform._position.x = rightWall ? right : left;
        grabber.worldTransform._position.x = rightWall ? right - 1 : left + 1;
        grabber.CastMove(grab, true);
        PlayThroughFrame(grabber, 1);
        ASSERT_TRUE(grabbed.currentMove);
        EXPECT_EQ(grabbed.currentMove->moveName, "HeldAsBrawler") << "the move for the opponent's own character";
        EXPECT_NE(grabbed.currentMove, heldAsBrawler) << "played from a copy";
        EXPECT_TRUE(grabbed.currentMove->hitAnimationOverride);
        // Each grabber faces the wall's other side: it steps back by the excess, 3, and holds the other at the wall.
        EXPECT_EQ(grabber.worldTransform._position.x, rightWall ? right - 4 : left + 4);
        EXPECT_EQ(grabbed.worldTransform._position.x, rightWall ? right : left) << "four units in front of it";
        EXPECT_EQ(grabbed.currentMove->standUpOptions,
                  rightWall ? Ovak3D::StandUpOptions::KnockBackClip : Ovak3D::StandUpOptions::None);
        if (rightWall) {
            EXPECT_EQ(grabbed.currentSubState, Ovak3D::SubStates::Stunned);
            EXPECT_EQ(grabbed.stunTime, Fix64(29) / 60) << "30 frames, less the one since";
        }
        TearDown();
        SetUp();
    }
}

// In the arena the grabbed opponent is put in front of the grabbing fighter, turned with it; past the arena's edge
// it is held at the edge and the grabbing fighter steps in by as much, so that both stay inside and still stand the
// offset apart.
TEST_F(MoveEvents, AnOpponentPlacedPastTheArenasEdgeIsHeldAtItAndTheGrabberStepsIn)
{
    StartFight([](Ovak3D::GlobalInfo& config) { config.gameplayType = Ovak3D::GameplayType::_3DArena; });
    const auto grab = Move("Grab", 30);
    Ovak3D::OpponentOverride hold;
    hold.castingFrame = 1;
    hold.move = Move("Held", 40);
    hold.moveToPosition = true;
    hold._position = FPVector(-4, 0, 0);
    grab->opponentOverride = {hold};

    const Fix64 radius = Ovak::config->selectedStage->rightBoundary;
    P1().worldTransform._position = FPVector(radius - 1, 0, 0);
    P2().worldTransform._position = FPVector(radius - 2, 0, 0);
    Ticks(2); // each turns to the other
    P2().CastMove(grab, true);
    PlayThroughFrame(P2(), 1);
    const FPVector p1 = P1().worldTransform._position;
    const FPVector p2 = P2().worldTransform._position;
    EXPECT_LE(FPVector::Distance(p1, FPVector{}), radius) << "held at the edge, not " << p1.x.ToString();
    EXPECT_NEAR(p1.x.AsDouble(), radius.AsDouble(), 0.01) << "in front of player 2, towards the edge";
    EXPECT_NEAR(FPVector::Distance(p1, p2).AsDouble(), 4, 0.2)
        << "player 2 stepped in by the excess (it stands 2 apart when player 1 is pulled in alone)";
}

TEST_F(MoveEvents, AMoveThatEndsOnLandingCastsItsLandingMove)
{
    StartFight();
    const auto dive = Move("Dive", 120);
    dive->cancelMoveWhenLanding = true;
    dive->landingMoveLink = Move("Roll", 20);
    P1().myPhysicsScript->AddForce(FPVector(0, 20, 0), 1);
    Ticks(1);
    ASSERT_FALSE(P1().myPhysicsScript->IsGrounded());
    P1().CastMove(dive, true);
    for (int i = 0; i < 120 && !P1().myPhysicsScript->IsGrounded(); ++i)
        Ticks(1);
    ASSERT_TRUE(P1().myPhysicsScript->IsGrounded());
    ASSERT_TRUE(P1().currentMove);
    EXPECT_EQ(P1().currentMove->moveName, "Roll");
    EXPECT_NE(P1().currentMove, dive->landingMoveLink) << "played from a copy";
}

// In 3D a lock-on to the next target of a one-fighter team comes round to the same opponent and faces it.
TEST_F(MoveEvents, ALockOnToTheNextTargetWrapsRoundTheTeamAndFacesIt)
{
    StartFight([](Ovak3D::GlobalInfo& config) { config.gameplayType = Ovak3D::GameplayType::_3DFighter; });
    const auto look = Move("Look", 20);
    Ovak3D::MoveLockOnOptions next;
    next.activeFramesBegin = 0;
    next.activeFramesEnds = 10;
    next.targetSwitchType = Ovak3D::TargetSwitchType::NextTarget;
    look->lockOnTargets = {next};
    P1().worldTransform.LookAt(P1().worldTransform._position + FPVector(0, 0, 1)); // turned away, towards depth
    P1().CastMove(look, true);
    Ticks(2);
    EXPECT_EQ(P1().opControlsScript.Get(), &P2());
    const FPVector toOpponent = P2().worldTransform._position - P1().worldTransform._position;
    EXPECT_GT(FPVector::Dot(P1().worldTransform.forward(), toOpponent.normalized()), Fix64(0.99));
}

TEST_F(MoveEvents, AnAssistComesOnItsCallByItsEntranceAndLeavesByItsExitMoveToWaitOffStage)
{
    const auto call = Move("Call", 20);
    call->characterAssist.resize(1);
    call->characterAssist[0].castingFrame = 1;
    call->characterAssist[0]._spawnPosition = FPVector(2, 0, 0);
    call->characterAssist[0].exitMove = Move("Leave", 6);
    call->characterAssist[0].enterMove = Move("Enter", 4);
    StartFight([](Ovak3D::GlobalInfo& config) {
        auto& brawler = *config.deploymentOptions.activeCharacters[0];
        brawler.moveSetReferences[0].reference = Ovak3D::CloneObject::Clone(brawler.moveSetReferences[0].reference);
    });
    call->characterAssist[0].characterInfo = P2().myInfo;
    // The assist waits from the battle's start only for moves the character had then; this one is called late.
    P1().CastMove(call, true);
    for (int i = 0; i < 5 && P1().assists.empty(); ++i)
        Ticks(1);
    ASSERT_EQ(P1().assists.size(), 1u);
    ControlsScript& assist = *P1().assists[0];
    EXPECT_TRUE(assist.GetActive());
    EXPECT_EQ(assist.worldTransform._position.x, Fix64(-3)) << "two units in front of player 1";
    EXPECT_EQ(assist.mirror, 1) << "it faces the caster's way";
    std::vector<std::string> played; // the assist's moves, each once, in order
    for (int i = 0; i < 60 && assist.GetActive(); ++i) {
        Ticks(1);
        if (assist.currentMove && (played.empty() || played.back() != assist.currentMove->moveName))
            played.push_back(assist.currentMove->moveName);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"Enter", "Leave"})) << "it comes in by its entrance";
    EXPECT_FALSE(assist.enterMove);
    EXPECT_FALSE(assist.GetActive());
    EXPECT_FALSE(assist.exitMove);
    EXPECT_EQ(assist.worldTransform._position, FPVector(-999, -999, 0));
}

TEST_F(MoveEvents, AnAssistCalledFarBehindTheWallComesInOnTheStage)
{
    for (const Ovak3D::GameplayType type : {Ovak3D::GameplayType::_2DFighter, Ovak3D::GameplayType::_3DFighter}) {
        SCOPED_TRACE(Reflect::EnumName(type));
        const auto call = Move("Call", 20);
        call->characterAssist.resize(1);
        call->characterAssist[0].castingFrame = 1;
        call->characterAssist[0]._spawnPosition = FPVector(45, 0, 0); // beyond the far wall of the 40-unit yard
        call->characterAssist[0].exitMove = Move("Leave", 6);
        static Ovak3D::GameplayType gameplay;
        gameplay = type;
        StartFight([](Ovak3D::GlobalInfo& config) {
            config.gameplayType = gameplay;
            auto& brawler = *config.deploymentOptions.activeCharacters[0];
            brawler.moveSetReferences[0].reference = Ovak3D::CloneObject::Clone(brawler.moveSetReferences[0].reference);
        });
        call->characterAssist[0].characterInfo = P2().myInfo;
        P1().CastMove(call, true);
        for (int i = 0; i < 10 && P1().assists.empty(); ++i)
            Ticks(1);
        ASSERT_EQ(P1().assists.size(), 1u);
        // Seen in the frame of the call, before the assist's own first step could put it back.
        const FPVector at = P1().assists[0]->worldTransform._position;
        const auto& stage = *Ovak::config->selectedStage;
        if (type == Ovak3D::GameplayType::_2DFighter)
            EXPECT_EQ(at.x, stage.rightBoundary) << "player 1 faces +x: at the right wall";
        else
            EXPECT_LE(FPVector::Distance(at, FPVector{}), stage.rightBoundary);
        TearDown();
        SetUp();
    }
}

// An assist made by its first call and one that comes back from waiting off the stage take their first step in the
// same frame after the call: the step after it, as a fighter that joins during a step is not stepped in it. A
// frame simulated again after a rollback, which finds the assist already made, then plays as it did.
TEST_F(MoveEvents, AnAssistTakesItsFirstStepTheFrameAfterItsCallWhetherMadeOrReturning)
{
    const auto call = Move("Call", 20);
    call->characterAssist.resize(1);
    call->characterAssist[0].castingFrame = 1;
    call->characterAssist[0].exitMove = Move("Leave", 6);
    StartFight([](Ovak3D::GlobalInfo& config) {
        auto& brawler = *config.deploymentOptions.activeCharacters[0];
        brawler.moveSetReferences[0].reference = Ovak3D::CloneObject::Clone(brawler.moveSetReferences[0].reference);
    });
    call->characterAssist[0].characterInfo = P2().myInfo;
    const auto ticksUntilItsMove = [&] {
        P1().CastMove(call, true);
        int ticks = 0;
        while (ticks < 20 && (P1().assists.empty() || !P1().assists[0]->currentMove)) {
            Ticks(1);
            ++ticks;
        }
        return ticks;
    };
    const int made = ticksUntilItsMove();
    ASSERT_LT(made, 20) << "the assist never played its exit move";
    for (int i = 0; i < 60 && P1().assists[0]->GetActive(); ++i)
        Ticks(1);
    ASSERT_FALSE(P1().assists[0]->GetActive());
    Ticks(30);
    EXPECT_EQ(ticksUntilItsMove(), made);
    EXPECT_EQ(P1().assists.size(), 1u) << "the waiting assist came back";
}

} // namespace
