// The replay tool on the fixture duel: recording keeps the last fixed steps, playback and stepping show the
// recorded frames through the match, the saved state comes back, and no order of operations indexes an empty
// track.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Core/Network/Netcode/FluxCapacitor.h"
#include "Core/Network/Netcode/FluxStateDiff.h"
#include "Core/Network/Netcode/FluxStateTracker.h"
#include "Core/Network/Netcode/ReplayMode.h"
#include "Platform/Log/Log.h"
#include "RollbackDuel.h"

using namespace Ovak3D;

namespace {

class Replay : public ::testing::Test
{
protected:
    // The fight member is built before this body runs, so the tool is attached to the engine
    // object in place by then. That object owns the component; replay only points to it.
    Replay()
    {
        Ovak::FluxCapacitor = std::make_shared<FluxCapacitor>(0);
        replay = &Ovak::GameEngine->AddComponent<ReplayMode>();
        Ovak::ReplayMode = replay;
    }

    // One fixed step as the hub runs it: the game step unless the tool plays back, then the tool.
    void Step()
    {
        if (!replay->isPlayback)
            fight.Play(Ovak::currentFrame);
        // The tool runs after the game step, so while recording it sees the frame the step led to:
        // the step that plays frame 0 records frame 1.
        replay->OvakFixedUpdate();
    }
    void Record(int steps)
    {
        replay->StartRecording();
        for (int i = 0; i < steps; ++i)
            Step();
        replay->StopRecording();
    }

    RollbackDuel::Fight fight;
    ReplayMode* replay = nullptr;
};

TEST_F(Replay, RecordingKeepsTheLastStepsOfItsBuffer)
{
    // A negative size is taken as 0.
    replay->SetMaxBuffer(-5);
    EXPECT_EQ(replay->maxBuffer, 0);
    replay->SetMaxBuffer(60);
    // Steps 0 to 79 record frames 1 to 80. With room for 60, the first 20 are dropped and 21 to 80
    // remain, at indices 0 to 59.
    Record(80);
    ASSERT_EQ(replay->GetBufferSize(1), 60);
    EXPECT_EQ(replay->currentRecFrame, 59);
    EXPECT_EQ(replay->track1->front().NetworkFrame, 21) << "each step records the frame that follows it";
    EXPECT_EQ(replay->track1->back().NetworkFrame, 80);
}

TEST_F(Replay, PlaybackAndSteppingShowTheRecordedFrames)
{
    Record(30);
    // A copy, so the comparisons below do not depend on what the tool does with its own track.
    const std::vector<FluxStates> track = *replay->track1;
    // Captures the live match and compares it with one recorded frame. An empty string means they
    // are equal; otherwise a failing check prints the name of the first field that differs.
    const auto shows = [&](size_t index) {
        const FluxStates now = FluxStateTracker::SaveGameState(Ovak::currentFrame);
        const auto field = FluxStateDiff::FirstDifference(track[index], now);
        return field ? "differs at " + *field : std::string();
    };
    replay->Play(true);
    // Playback starts at index 0 and one step moves on to index 1. The match itself must then
    // stand at that recorded frame, not just the tool's counter.
    Step();
    EXPECT_EQ(replay->currentRecFrame, 1);
    EXPECT_EQ(Ovak::currentFrame, track[1].NetworkFrame);
    EXPECT_EQ(shows(1), "");
    replay->Pause();
    for (int i = 0; i < 5; ++i)
        Step();
    EXPECT_EQ(replay->currentRecFrame, 1) << "paused";
    // From index 1 the first call goes to 0 and the second wraps to 29, the last of 30.
    replay->MoveBack();
    replay->MoveBack();
    EXPECT_EQ(replay->currentRecFrame, 29) << "back past the first frame wraps to the last";
    EXPECT_EQ(shows(29), "");
    replay->MoveForward();
    EXPECT_EQ(replay->currentRecFrame, 0) << "on past the last frame wraps to the first";
    replay->SetFrame(12);
    EXPECT_EQ(shows(12), "");
    {
        Log::Capture log;
        // One past the last index, 29: the request is logged and refused, and the position stays
        // at 12.
        replay->SetFrame(30);
        EXPECT_TRUE(log.Contains("Frame not found."));
    }
    EXPECT_EQ(replay->currentRecFrame, 12);
    replay->Stop();
    EXPECT_FALSE(replay->isPlayback);
    EXPECT_EQ(replay->currentRecFrame, 0);
}

TEST_F(Replay, TrackTwoAndTheSavedState)
{
    Record(10);
    // Holds the first four recorded frames, so its last index is 3.
    auto second = std::make_shared<ReplayTrack>(replay->track1->begin(), replay->track1->begin() + 4);
    replay->OverrideTrack(second, 2);
    replay->Play(true);
    // Index 9 exists in track 1 only, so the switch to track 2 has to pull the position back to 3.
    replay->SetFrame(9);
    replay->SetTrack(2);
    EXPECT_EQ(replay->currentRecFrame, 3) << "kept inside the shorter track";
    // Step simulates the fight only outside playback, so the tool is stopped before the part that
    // needs the match to move on.
    replay->StopAll();

    {
        Log::Capture log;
        replay->LoadState();
        EXPECT_TRUE(log.Contains("Nothing to load", Log::Level::Error));
    }
    replay->SaveState();
    // Taken at the same frame as the tool's own save, as an independent record to compare the
    // restored match with.
    const FluxStates saved = FluxStateTracker::SaveGameState(Ovak::currentFrame);
    for (int i = 0; i < 20; ++i)
        Step();
    replay->LoadState();
    const auto field = FluxStateDiff::FirstDifference(saved, FluxStateTracker::SaveGameState(Ovak::currentFrame));
    // The streamed text is evaluated only when the check fails, so the empty optional is not
    // dereferenced when the states match.
    EXPECT_FALSE(field) << *field;
    // The player's input buffer must begin at the restored frame too, not at one of the 20 played
    // since.
    EXPECT_EQ(Ovak::FluxCapacitor->PlayerManager().player1.inputBuffer.FirstFrame, saved.NetworkFrame);
}

// Every order of these operations on a tool whose tracks are empty, or become empty, leaves it at a valid
// position and indexes nothing.
TEST_F(Replay, NoOrderOfOperationsIndexesAnEmptyTrack)
{
    // Thirteen operations tried in every order of three, repeats included, make 13 * 13 * 13 =
    // 2197 sequences. The names serve only to spell out a failing sequence.
    const std::vector<std::pair<const char*, std::function<void(ReplayMode&)>>> operations = {
        {"play", [](ReplayMode& r) { r.Play(false); }},
        {"play from start", [](ReplayMode& r) { r.Play(true); }},
        {"track 2", [](ReplayMode& r) { r.SetTrack(2); }},
        {"track 1", [](ReplayMode& r) { r.SetTrack(1); }},
        {"forward", [](ReplayMode& r) { r.MoveForward(); }},
        {"back", [](ReplayMode& r) { r.MoveBack(); }},
        {"frame 3", [](ReplayMode& r) { r.SetFrame(3); }},
        {"frame -4", [](ReplayMode& r) { r.SetFrame(-4); }},
        {"empty track 1", [](ReplayMode& r) { r.OverrideTrack(std::make_shared<ReplayTrack>(), 1); }},
        {"no buffer", [](ReplayMode& r) { r.SetMaxBuffer(0); }},
        {"record", [](ReplayMode& r) { r.StartRecording(); }},
        {"stop recording", [](ReplayMode& r) { r.StopRecording(); }},
        {"step", [](ReplayMode& r) { r.OvakFixedUpdate(); }},
    };
    Log::Capture log; // misuse is logged; that is all it does
    for (size_t a = 0; a < operations.size(); ++a)
        for (size_t b = 0; b < operations.size(); ++b)
            for (size_t c = 0; c < operations.size(); ++c) {
                // Each sequence starts from the same state, with the tool stopped, no frames in
                // any track and a buffer of 360, so a failure depends only on the three operations
                // named.
                replay->StopAll();
                replay->OverrideTrack(std::make_shared<ReplayTrack>(), 1);
                replay->OverrideTrack(std::make_shared<ReplayTrack>(), 2);
                replay->recordedFrames = std::make_shared<ReplayTrack>();
                replay->SetMaxBuffer(360);
                for (size_t op : {a, b, c}) {
                    operations[op].second(*replay);
                    // Read again after each operation, since any of them may have switched or
                    // changed the track.
                    const int32_t size = int32_t(replay->recordedFrames->size());
                    ASSERT_GE(replay->currentRecFrame, 0)
                        << operations[a].first << ", " << operations[b].first << ", " << operations[c].first;
                    // The upper bound is checked only during playback of a track with frames: on
                    // an empty one the resting position 0 is valid, yet 0 < 0 would fail.
                    if (replay->isPlayback && size > 0) {
                        ASSERT_LT(replay->currentRecFrame, size);
                    }
                }
            }
}

} // namespace
