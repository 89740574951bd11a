// Rollback through the real network step: the duel is played over a connection whose peer's inputs arrive either
// ahead of time or several frames late. Late inputs are first predicted, then corrected by a rollback and a
// re-simulation, and the fight must end exactly where the punctual one does, also when the match ends in between.
// The same step summarises the stored frames for the peer's checksum comparison.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Core/Network/Connectors/ConnectionHandler.h"
#include "Core/Network/Connectors/MultiplayerAPI.h"
#include "Core/Network/Controller/DummyInputController.h"
#include "Core/Network/Netcode/FluxCapacitor.h"
#include "Platform/Log/Log.h"
#include "RollbackDuel.h"

using namespace Ovak3D;

namespace {

// A connected back end that keeps the checksums it was asked to send.
class Line : public NullMultiplayerAPI
{
    VELLMOR_COMPONENT(Line)
public:
    int32_t Connections() const override { return 1; }
    NetworkState GetConnectionState() const override { return NetworkState::Server; }
    bool SendNetworkMessage(std::span<const uint8_t> bytes) override
    {
        if (!bytes.empty() && bytes[0] == uint8_t(NetworkMessageType::Syncronization))
            checksums.push_back(SynchronizationMessage(std::vector<uint8_t>(bytes.begin(), bytes.end())));
        return true;
    }
    void LeaveMatch() override { ++leaves; }
    size_t leaves = 0;
    std::vector<SynchronizationMessage> checksums;
    static void Describe(Reflect::Fields<Line>& f) { f.Base<NullMultiplayerAPI>(); }
};

// What matters of the fight at the end: both fighters' place, life, posture, facing and stun, and the clock.
std::vector<int64_t> Outcome()
{
    std::vector<int64_t> values{Ovak::currentFrame, Ovak::timer.RawValue()};
    for (ControlsScript* c : Ovak::GetAllControlsScripts()) {
        const FPLibrary::FPVector& p = c->worldTransform._position;
        values.insert(values.end(), {p.x.RawValue(), p.y.RawValue(), p.z.RawValue(), c->GetLifePoints().RawValue(),
                                     int64_t(c->currentState), int64_t(c->mirror), c->stunTime.RawValue()});
    }
    return values;
}

size_t CountStarting(const Log::Capture& capture, const std::string& text)
{
    size_t n = 0;
    for (const auto& line : capture.lines)
        n += line.text.rfind(text, 0) == 0 ? 1 : 0;
    return n;
}

// The duel as player 1 of a network match with a delay of 2 frames; player 2's inputs come from the script
// through the back end, each frame's at step frame + `lateness`.
class NetworkDuel
{
public:
    explicit NetworkDuel(int64_t lateness) : lateness(lateness)
    {
        GlobalInfo& config = *Ovak::config;
        config.rollbackEnabled = true;
        config.networkInputDelay = 2;
        config.networkOptions.frameDelayType = NetworkFrameDelay::Fixed;
        config.networkOptions.rollbackBalancing = NetworkRollbackBalancing::Disabled;
        config.networkOptions.onlySendInputChanges = false;
        config.networkOptions.maxBufferSize = 64;
        config.inputOptions.forceDigitalInput = false;
        config.debugOptions.rollbackLog = true;
        Platform::SceneObject& manager = Platform::SceneObject::Create("Network Manager");
        line = &manager.AddComponent<Line>();
        Ovak::lanMultiplayerAPI = line;
        Ovak::SetMultiplayerMode(MultiplayerMode::Lan);
        // The local player's controller plays what a source of its own holds; the remote one reads no device.
        localSource = &manager.AddComponent<DummyInputController>();
        Ovak::p1Controller->SetHumanController(localSource);
        Ovak::p1Controller->Initialize(config.player1_Inputs);
        auto& remote = manager.AddComponent<DummyInputController>();
        remote.Initialize(config.player2_Inputs);
        Ovak::localPlayerController = Ovak::p1Controller;
        Ovak::remotePlayerController = &remote;
        Ovak::GameManager = std::make_shared<GameManager>();
        Ovak::FluxCapacitor = std::make_shared<FluxCapacitor>(0);
        Ovak::ConnectionHandler = std::make_shared<ConnectionHandler>();
        Ovak::ConnectionHandler->Start();
    }

    // The match ends in frame `frame`, inside the fight as a knock-out's end does.
    void EndIn(int32_t frame)
    {
        Ovak::DelaySynchronizedAction(
            Ovak::Action(Ovak::MatchManager.Get(), static_cast<void (MatchManager::*)()>(&MatchManager::EndMatch)),
            frame - 1);
    }

    // The peer's inputs from frame `frame` on arrive only at step `step`, all at once.
    void Withhold(int64_t frame, int64_t untilStep)
    {
        withheldFrom = frame;
        withheldUntil = untilStep;
    }

    void Step()
    {
        // The local player holds the script's input of the frame it reads now, 2 × delay ahead.
        const RollbackDuel::Held local = RollbackDuel::Scripted(Ovak::currentFrame + 4);
        fight.duel.p1.Hold(local.p1x, local.p1y, local.p1b1);
        localSource->SetInput(fight.duel.p1.current);
        Ovak::p1Controller->inputs() = fight.duel.p1.current;
        const InputEncoding encoding = InputEncoding::From(Ovak::config.get());
        for (; nextRemote <= step - lateness && (nextRemote < withheldFrom || step >= withheldUntil); ++nextRemote) {
            const RollbackDuel::Held remote = RollbackDuel::Scripted(nextRemote);
            fight.duel.p2.Hold(remote.p2x, remote.p2y, remote.p2b1);
            const auto option = choices.find(nextRemote);
            const FrameInput input = FluxExtensions::ToFrameInput(
                fight.duel.p2.current, option == choices.end() ? std::nullopt : std::optional(option->second), false);
            InputBufferMessage message(2, nextRemote, InputBufferMessageContent{nextRemote + 1, {{nextRemote, input}}});
            Ovak::lanMultiplayerAPI->RaiseOnMessageReceived(message.Serialize(encoding));
        }
        Ovak::FluxCapacitor->DoFixedUpdate();
        ++step;
    }

    // Steps until frame `frame` is reached (a late peer holds frames back once the game has ended).
    void PlayTo(int64_t frame)
    {
        for (int64_t steps = 0; Ovak::currentFrame < frame && steps < 2 * frame; ++steps)
            Step();
    }

    RollbackDuel::Fight fight;
    Line* line = nullptr;
    std::map<int64_t, int8_t> choices; // menu options the peer chooses, by frame

private:
    DummyInputController* localSource = nullptr;
    int64_t lateness;
    int64_t step = 0;
    int64_t nextRemote = 0; // the first of the peer's frames not yet sent
    int64_t withheldFrom = 0, withheldUntil = 0;
};

struct Played
{
    std::vector<int64_t> outcome;
    size_t rollbacks = 0;
    size_t leaves = 0;  // times the back end was told to leave the match
    size_t refused = 0; // rollbacks found due but refused
};

Played PlayOverTheNetwork(int64_t frames, int64_t lateness, std::optional<int32_t> endFrame = std::nullopt)
{
    NetworkDuel duel(lateness);
    if (endFrame)
        duel.EndIn(*endFrame);
    Log::Capture capture;
    const bool infoWas = Log::InfoEnabled();
    Log::SetInfoEnabled(true);
    duel.PlayTo(frames);
    Log::SetInfoEnabled(infoWas);
    return Played{Outcome(), CountStarting(capture, "Applying received inputs"), duel.line->leaves,
                  CountStarting(capture, "Game Desynchronized")};
}

TEST(Rollback, LateInputsArePredictedThenCorrectedToTheSameFight)
{
    const Played punctual = PlayOverTheNetwork(180, -4);
    EXPECT_EQ(punctual.rollbacks, 0u);
    EXPECT_EQ(punctual.outcome[0], 180) << "the fight went on frame by frame";
    const Played late = PlayOverTheNetwork(180, 3);
    EXPECT_GT(late.rollbacks, 2u) << "each change of the peer's input was mispredicted once";
    EXPECT_EQ(late.outcome, punctual.outcome);
    EXPECT_EQ(late.refused + late.leaves, 0u);
}

// The peer jumps in frames 55 to 60 and the match ends in frame 58. The frames read ahead of the end were
// predicted while the game ran; their confirmations arrive after it ended, and the mispredicted ones are rolled
// back like any other instead of breaking off a match that both sides played the same.
TEST(Rollback, InputsConfirmedAfterTheEndAreStillRolledBack)
{
    const Played punctual = PlayOverTheNetwork(90, -4, 58);
    EXPECT_FALSE(Ovak::gameRunning) << "the match ended";
    const Played late = PlayOverTheNetwork(90, 3, 58);
    EXPECT_FALSE(Ovak::gameRunning);
    EXPECT_EQ(late.refused, 0u);
    EXPECT_EQ(late.leaves, 0u) << "the match goes on to its after-battle agreement";
    EXPECT_EQ(late.outcome, punctual.outcome);
}

// The match ends in frame 66, after the peer's frames up to 70 were predicted, and the peer chooses an option in
// frame 67: its late confirmation is rolled back into the battle, which the choice then ends and removes, as an
// agreement after the match does. The confirmations of the following frames carry no choice; a choice is made once
// and never predicted to be made again, so they match their predictions and nothing is left to mend in the battle
// that is gone.
TEST(Rollback, AChoiceConfirmedLateLeavesNothingToMendOnceTheBattleIsGone)
{
    NetworkDuel duel(3);
    duel.EndIn(66);
    duel.choices[67] = 1;
    Log::Capture capture;
    const bool infoWas = Log::InfoEnabled();
    Log::SetInfoEnabled(true);
    for (int step = 0; step < 72; ++step)
        duel.Step();
    EXPECT_FALSE(Ovak::gameRunning);
    EXPECT_EQ(CountStarting(capture, "Applying received inputs from frame 67"), 1u) << "the choice was mended";
    Ovak::EndGame(true);
    for (int step = 0; step < 20; ++step)
        duel.Step();
    Log::SetInfoEnabled(infoWas);
    EXPECT_GE(Ovak::currentFrame, 85) << "the menu frames go on";
    EXPECT_EQ(CountStarting(capture, "Game Desynchronized"), 0u);
    EXPECT_EQ(duel.line->leaves, 0u);
}

// The peer lands from its jump in frame 61, but its inputs from frame 59 on come only after the battle was removed:
// frame 61, read ahead of the end in frame 58, was predicted as the jump going on. Nothing is left to roll
// back into, and sticks of a battle that is gone change nothing that is still played; a choice that the prediction
// missed, though, is a divergence.
TEST(Rollback, SticksConfirmedAfterTheBattleIsGoneAreTakenAChoiceIsNot)
{
    for (const bool choice : {false, true}) {
        NetworkDuel duel(3);
        duel.EndIn(58);
        duel.Withhold(59, 80);
        if (choice)
            duel.choices[61] = 1;
        Log::Capture capture;
        for (int step = 0; step < 70; ++step)
            duel.Step();
        ASSERT_FALSE(Ovak::gameRunning);
        EXPECT_EQ(Ovak::currentFrame, 62) << "the frames read ahead were played, then the peer is awaited";
        Ovak::EndGame(true);
        for (int step = 0; step < 20; ++step)
            duel.Step();
        EXPECT_EQ(CountStarting(capture, "Game Desynchronized") > 0, choice) << choice;
        EXPECT_EQ(duel.line->leaves > 0, choice) << choice;
        EXPECT_GT(Ovak::currentFrame, 70) << "the menu frames go on";
    }
}

// Inputs are confirmed ahead of the fight, yet every stored frame is summarised as it is stored, one checksum a
// step; a checksum of the peer that comes before this side's own of the same frame is compared when that is made.
TEST(Rollback, EveryStoredFrameIsSummarisedAndComparedWhicheverChecksumComesFirst)
{
    const auto play = [](const std::function<void(NetworkDuel&)>& beforeFrame31) {
        auto duel = std::make_unique<NetworkDuel>(-4);
        Ovak::config->networkOptions.synchronizationAction = NetworkSynchronizationAction::PlaybackTool;
        Ovak::config->networkOptions.recordingBuffer = 240;
        duel->PlayTo(31);
        beforeFrame31(*duel);
        duel->PlayTo(40);
        return duel;
    };
    std::vector<SynchronizationMessage> own;
    play([](NetworkDuel&) {})->line->checksums.swap(own);
    ASSERT_GE(own.size(), 35u);
    for (size_t i = 1; i < own.size(); ++i)
        EXPECT_EQ(own[i].CurrentFrame, own[i - 1].CurrentFrame + 1);
    EXPECT_EQ(own.back().CurrentFrame, 39) << "the newest stored frame";
    EXPECT_EQ(own.back().Data.frame, 39);
    const auto ownOf = [&](int64_t frame) {
        for (const SynchronizationMessage& m : own)
            if (m.CurrentFrame == frame)
                return m.Data;
        ADD_FAILURE() << "no checksum of frame " << frame;
        return FluxSyncState();
    };

    // The peer is ahead: its checksums of frames 33 and 35 come before this side stores them; the first agrees,
    // the second does not.
    Log::Capture capture;
    std::vector<SynchronizationMessage> sent;
    play([&](NetworkDuel&) {
        for (const auto& [frame, checksum] : {std::pair{int64_t(33), ownOf(33)}, {35, FluxSyncState(-1, -1, -1, 35)}})
            Ovak::lanMultiplayerAPI->RaiseOnMessageReceived(SynchronizationMessage(2, frame, checksum).Serialize());
    })->line->checksums.swap(sent);
    EXPECT_EQ(CountStarting(capture, "Synchronization Lost!"), 1u);
    EXPECT_EQ(CountStarting(capture, "Synchronization Lost!\nFrame: 35\n"), 1u);
    const auto count35 = std::count_if(sent.begin(), sent.end(), [&](const SynchronizationMessage& m) {
        return m.CurrentFrame == 35 && m.Data == ownOf(35);
    });
    EXPECT_EQ(count35, 1) << "this side's checksum of the frame goes to the peer";
}

// A late peer, whose inputs of frames 40 to 61 then arrive all at once, makes a rollback that stops short of the
// current frame (ten frames re-simulated a step): the frames stored beyond the stop are stale until simulated
// again, and are never summarised meanwhile. Nor is a frame before the peer's first input arrived.
TEST(Rollback, ChecksumsOfALateFightAreThoseOfThePunctualOne)
{
    const auto checksums = [](int64_t lateness) {
        NetworkDuel duel(lateness);
        Ovak::config->networkOptions.synchronizationAction = NetworkSynchronizationAction::PlaybackTool;
        if (lateness > 0)
            duel.Withhold(40, 70);
        duel.PlayTo(170);
        return duel.line->checksums;
    };
    std::map<int64_t, FluxSyncState> punctual;
    for (const SynchronizationMessage& m : checksums(-4))
        punctual[m.CurrentFrame] = m.Data;
    Log::Capture capture;
    const bool infoWas = Log::InfoEnabled();
    Log::SetInfoEnabled(true);
    const std::vector<SynchronizationMessage> late = checksums(9);
    Log::SetInfoEnabled(infoWas);
    EXPECT_EQ(CountStarting(capture, "Rollback applied from frame 55 to frame 71"), 1u) << "the rollback stopped short";
    EXPECT_EQ(CountStarting(capture, "Rollback applied from frame 56 to frame 71"), 0u);
    ASSERT_GT(late.size(), 20u);
    for (const SynchronizationMessage& m : late) {
        ASSERT_TRUE(punctual.count(m.CurrentFrame)) << "frame " << m.CurrentFrame;
        EXPECT_EQ(m.Data, punctual[m.CurrentFrame]) << "frame " << m.CurrentFrame;
    }
}

} // namespace
