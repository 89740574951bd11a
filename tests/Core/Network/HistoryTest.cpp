// The frame history and the players' input windows: consecutive frames appended at the end and trimmed at the
// front, predictions and confirmations and the rollback frame they give, and frames a peer names far outside the
// windows refused without growing them.
#include <gtest/gtest.h>

#include "Core/Network/Netcode/FluxGameHistory.h"
#include "Core/Network/Netcode/FluxPlayerManager.h"

using FPLibrary::Fix64;
using Ovak3D::FluxFrameInput;
using Ovak3D::FluxGameHistory;
using Ovak3D::FluxPlayerInputBuffer;
using Ovak3D::FluxPlayerManager;
using Ovak3D::FluxStates;
using Ovak3D::FrameInput;
using B = Ovak3D::NetworkButtonPress;

namespace {

FluxStates StateOf(int64_t frame)
{
    FluxStates s;
    s.NetworkFrame = frame;
    return s;
}

FrameInput Press(B buttons)
{
    return FrameInput(buttons, FrameInput::NullSelectedOption);
}

} // namespace

TEST(FrameHistory, HoldsConsecutiveFramesUpToItsCapacity)
{
    FluxGameHistory history;
    history.Initialize(100, 30);
    const FluxFrameInput marked(Press(B::Up), Press(B::Up), Press(B::Down), Press(B::Down));
    for (int64_t f = 100; f < 130; ++f)
        ASSERT_TRUE(history.TrySetState(StateOf(f), {}));
    EXPECT_TRUE(history.IsBufferFull());
    EXPECT_FALSE(history.TrySetState(StateOf(130), {}));    // full until the front is trimmed
    EXPECT_TRUE(history.TrySetState(StateOf(115), marked)); // replaced in place
    EXPECT_EQ(history.Count(), 30);
    EXPECT_EQ(history.GetInput(115), marked);
    EXPECT_EQ(history.LastStoredFrame(), 129);

    EXPECT_TRUE(history.RemoveNextFrame());
    EXPECT_TRUE(history.TrySetState(StateOf(130), {}));
    EXPECT_EQ(history.FirstStoredFrame, 101);
    FluxStates found;
    EXPECT_TRUE(history.TryGetState(130, found));
    EXPECT_EQ(found.NetworkFrame, 130);
    EXPECT_FALSE(history.TryGetState(100, found));
    EXPECT_FALSE(history.TryGetState(100 + (int64_t(1) << 32), found)); // no 32-bit wrap onto a stored frame

    EXPECT_TRUE(history.TryGoToFrame(120));
    EXPECT_EQ(history.FirstStoredFrame, 120);
    EXPECT_FALSE(history.TryGoToFrame(110));
    EXPECT_THROW((void)history.GetState(110), std::out_of_range);
}

TEST(FrameHistory, LeavesNoGapsWhileAnInputWindowGrowsEmptyEntries)
{
    FluxGameHistory history;
    history.Initialize(100);
    for (int64_t f = 100; f < 103; ++f)
        history.TrySetState(StateOf(f), {});
    EXPECT_FALSE(history.TrySetState(StateOf(105), {}));
    EXPECT_EQ(history.Count(), 3);

    FluxPlayerInputBuffer buffer;
    buffer.Initialize(100, 0); // capacity 0: unlimited
    EXPECT_EQ(buffer.MaxBufferSize, -1);
    for (int64_t f = 100; f < 103; ++f)
        buffer.TrySetConfirmedInput(f, Press(B::None));
    ASSERT_TRUE(buffer.TrySetPredictedInput(105, Press(B::Up)));
    EXPECT_EQ(buffer.Count(), 6);
    bool ready = true;
    EXPECT_TRUE(buffer.TryCheckIfInputIsReady(103, ready));
    EXPECT_FALSE(ready);
    EXPECT_EQ(buffer.GetLastFrameWithConfirmedInput(), 102);
    EXPECT_EQ(buffer.GetLastFrameWithReadyInput(), 102);
    EXPECT_EQ(buffer.GetConfirmedInputBuffer(101).size(), 2u);

    FluxGameHistory empty;
    empty.Initialize(7);
    EXPECT_TRUE(empty.TryGoToFrame(20));
    EXPECT_EQ(empty.FirstStoredFrame, 7);
}

TEST(FrameHistory, FramesFarOutsideAWindowAreRefusedWithoutGrowingIt)
{
    FluxPlayerInputBuffer unlimited;
    unlimited.Initialize(50);
    unlimited.TrySetConfirmedInput(50, Press(B::Up));
    for (int64_t frame : {int64_t(49), int64_t(50) + FluxPlayerInputBuffer::MaxGrowth + 1, int64_t(1) << 40,
                          std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()}) {
        EXPECT_FALSE(unlimited.TrySetConfirmedInput(frame, Press(B::Down))) << frame;
        EXPECT_FALSE(unlimited.TrySetPredictedInput(frame, Press(B::Down))) << frame;
    }
    EXPECT_EQ(unlimited.Count(), 1);

    // A full window refuses a frame beyond its capacity before appending anything.
    FluxPlayerInputBuffer bounded;
    bounded.Initialize(0, 4);
    EXPECT_FALSE(bounded.TrySetConfirmedInput(9, Press(B::Up)));
    EXPECT_EQ(bounded.Count(), 0);
    EXPECT_TRUE(bounded.TrySetConfirmedInput(3, Press(B::Up)));
    EXPECT_TRUE(bounded.IsFull());
}

TEST(InputWindows, AConfirmationDifferingFromItsPredictionIsWhereARollbackStarts)
{
    FluxPlayerManager players;
    players.Initialize(0, 60);
    // Player 1 is confirmed up to frame 50; player 2 predicted for 40 to 44.
    for (int64_t f = 0; f <= 50; ++f)
        players.TrySetConfirmedInput(1, f, Press(B::None));
    for (int64_t f = 0; f < 40; ++f)
        players.TrySetConfirmedInput(2, f, Press(B::None));
    for (int64_t f = 40; f < 45; ++f)
        players.TrySetPredictedInput(2, f, Press(B::None));
    EXPECT_EQ(players.GetFirstFrameWhereRollbackIsRequired(), -1);

    // A confirmation for a frame never predicted becomes its prediction: no rollback by itself.
    players.TrySetConfirmedInput(1, 51, Press(B::Up));
    EXPECT_TRUE(players.ArePredictedAndConfirmedInputsEqual(1, 51));
    EXPECT_EQ(players.GetFirstFrameWhereRollbackIsRequired(), -1);

    // One for a frame predicted differently is; the later predictions take it as the better guess.
    players.TrySetConfirmedInput(2, 40, Press(B::Button1));
    EXPECT_EQ(players.GetFirstFrameWhereRollbackIsRequired(), 40);
    std::optional<FrameInput> later;
    players.TryGetInput(2, 43, later);
    EXPECT_EQ(later, Press(B::Button1));
    EXPECT_EQ(players.GetLastFrameWithConfirmedInput(), 40);
    EXPECT_EQ(players.GetNextExpectedFrame(), 41);
    EXPECT_TRUE(players.TryOverridePredictionWithConfirmedInput(2, 40));
    EXPECT_EQ(players.GetFirstFrameWhereRollbackIsRequired(), -1);

    bool ready = false;
    EXPECT_TRUE(players.TryCheckIfInputIsReady(44, ready));
    EXPECT_TRUE(ready);
    EXPECT_FALSE(players.TryCheckIfInputIsReady(52, ready)); // player 2 does not hold it
    EXPECT_FALSE(players.TrySetConfirmedInput(3, 0, Press(B::Up)));
    EXPECT_EQ(players.GetPlayer(0), nullptr);
}

TEST(InputWindows, NextExpectedFrameTakesTheOnlyPlayerWithInputs)
{
    FluxPlayerManager players;
    players.Initialize(0);
    for (int64_t f = 0; f < 50; ++f)
        players.TrySetConfirmedInput(1, f, Press(B::None));
    players.player2.Initialize(-1); // nothing confirmed from frame -1 on: it next expects -1
    EXPECT_EQ(players.GetNextExpectedFrame(1), 50);
    EXPECT_EQ(players.GetNextExpectedFrame(2), -1);
    EXPECT_EQ(players.GetNextExpectedFrame(), 50);
}
