// Moves read frame by frame in a running battle: the shop's move lock on frame links, an opponent override with a
// teleport, and an assist that comes on a move's call and leaves by its exit move.
#include "Arena.h"

#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Definitions/Move/MoveRecords.h"
#include "Core/Definitions/MoveSet/MoveSetInfo.h"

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

TEST_F(MoveEvents, AnAssistComesOnItsCallAndLeavesByItsExitMoveToWaitOffStage)
{
    const auto call = Move("Call", 20);
    call->characterAssist.resize(1);
    call->characterAssist[0].castingFrame = 1;
    call->characterAssist[0]._spawnPosition = FPVector(2, 0, 0);
    call->characterAssist[0].exitMove = Move("Leave", 6);
    StartFight([](Ovak3D::GlobalInfo& config) {
        auto& brawler = *config.deploymentOptions.activeCharacters[0];
        brawler.moveSetReferences[0].reference = Ovak3D::CloneObject::Clone(brawler.moveSetReferences[0].reference);
    });
    call->characterAssist[0].characterInfo = P2().myInfo;
    // The assist waits from the battle's start only for moves the character had then; this one is called late.
    P1().CastMove(call, true);
    Ticks(3);
    ASSERT_EQ(P1().assists.size(), 1u);
    ControlsScript& assist = *P1().assists[0];
    EXPECT_TRUE(assist.GetActive());
    EXPECT_EQ(assist.worldTransform._position.x, Fix64(-3)) << "two units in front of player 1";
    EXPECT_EQ(assist.mirror, 1) << "it faces the caster's way";
    for (int i = 0; i < 60 && assist.GetActive(); ++i)
        Ticks(1);
    EXPECT_FALSE(assist.GetActive());
    EXPECT_FALSE(assist.exitMove);
    EXPECT_EQ(assist.worldTransform._position, FPVector(-999, -999, 0));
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
