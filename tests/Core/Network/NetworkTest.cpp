// The rollback driver and the connection handler: the automatic input delay, inputs read ahead, received inputs
// checked before they are applied, the queue of received messages, and the checksum comparison.
#include <gtest/gtest.h>

#include <vector>

#include "Core/Input/OvakController.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Connectors/ConnectionHandler.h"
#include "Core/Network/Connectors/MultiplayerAPI.h"
#include "Core/Network/Netcode/FluxCapacitor.h"
#include "Core/Network/Netcode/ReplayMode.h"
#include "Core/UI/NetworkScreens.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Engine.h"

using namespace Ovak3D;
using FPLibrary::Fix64;
using B = NetworkButtonPress;

namespace {

// A back end that is connected and keeps what it was asked to send.
class LoopBackend : public MultiplayerAPI
{
    VELLMOR_COMPONENT(LoopBackend)
public:
    std::vector<Bytes> sent;
    int32_t ping = 0;
    int32_t disconnects = 0;
    int32_t leaves = 0;

    // One connection, together with the Server state below, is what makes this back end look
    // connected.
    int32_t Connections() const override { return 1; }
    float GetSendRate() const override { return 0; }
    void SetSendRate(float) override {}
    // Leaving reports the end of the connection, as a service does.
    void LeaveMatch() override
    {
        // Counted before the event is raised, because the handlers run inside that call and may
        // already depend on the match having been left.
        ++leaves;
        RaiseOnDisconnection();
    }
    void JoinMatch(const std::string&) override {}
    void JoinRandomOrCreateRoom() override {}
    void CreateMatch(const std::string&) override {}
    NetworkState GetConnectionState() const override { return NetworkState::Server; }
    int32_t GetLastPing() const override { return ping; }
    void SetRegion(const std::string&) override {}
    bool IsInsideLobby() const override { return false; }
    void Connect() override {}
    // Only counts and raises no event, unlike LeaveMatch. A test that sees the game end after this
    // call therefore knows that the end did not come from a disconnection event.
    void Disconnect() override { ++disconnects; }
    bool SendNetworkMessage(std::span<const uint8_t> bytes) override
    {
        // The span only views the caller's bytes, so they are copied to be read after the call
        // returns.
        sent.emplace_back(bytes.begin(), bytes.end());
        return true;
    }
    static void Describe(Reflect::Fields<LoopBackend>& f) { f.Base<MultiplayerAPI>(); }
};

FrameInput Press(B buttons)
{
    return FrameInput(buttons, FrameInput::NullSelectedOption);
}

class Network : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Engine and statics are both process-wide, so whatever an earlier test left in them is
        // cleared before anything new is built.
        Platform::Engine::Reset();
        Ovak::ResetStatics();
        Ovak::config = std::make_shared<GlobalInfo>();
        // Sixty steps a second. The delays worked out from a ping and the one-second marks of the
        // balancing test all rest on this rate.
        Ovak::SetFixedDeltaTime(Fix64(1) / Fix64(60));
        NetworkOptions& n = Ovak::config->networkOptions;
        // These two limits clamp the automatic delay, and the buffer size of 64 is the window that
        // the far-frame test fills. Changing them changes the expected numbers below.
        n.minFrameDelay = 4;
        n.maxFrameDelay = 30;
        n.maxBufferSize = 64;
        Platform::SceneObject& manager = Platform::SceneObject::Create("Network Manager");
        backend = &manager.AddComponent<LoopBackend>();
        Platform::SceneObject& input = Platform::SceneObject::Create("Input Manager");
        Ovak::p1Controller = &input.AddComponent<OvakController>();
        Ovak::p2Controller = &input.AddComponent<OvakController>();
        // The fixture keeps its own share of the driver, so a test can still question it after the
        // game has let go of the static one.
        driver = std::make_shared<FluxCapacitor>(0);
        Ovak::FluxCapacitor = driver;
    }
    void TearDown() override
    {
        Ovak::ResetStatics();
        Platform::Engine::Reset();
    }
    // Connects through the loop back end: this side is player 1.
    void Connect()
    {
        // Kept out of SetUp so that a test can also run offline, where both players are local and
        // their inputs are read on this side.
        Ovak::lanMultiplayerAPI = backend;
        Ovak::SetMultiplayerMode(MultiplayerMode::Lan);
        Ovak::localPlayerController = Ovak::p1Controller;
        Ovak::remotePlayerController = Ovak::p2Controller;
    }
    InputBufferMessage FromPlayer(int32_t player, std::vector<std::pair<int64_t, FrameInput>> entries,
                                  int64_t nextExpected = 0)
    {
        // The frame in the header is 0 for every message; the tests vary only the entries and the
        // next expected frame.
        return InputBufferMessage(player, 0, InputBufferMessageContent{nextExpected, std::move(entries)});
    }

    // Not owned: the component belongs to its scene object, and each SetUp points this at a new
    // one.
    LoopBackend* backend = nullptr;
    std::shared_ptr<FluxCapacitor> driver;
};

TEST_F(Network, TheAutomaticDelayIsHalfTheRoundTripInFramesPlusOne)
{
    struct Case
    {
        int32_t ping, frames;
    };
    // At 60 frames a second, half of 300 ms is 9 frames, plus one makes 10. A ping of 0 gives 1
    // and is raised to the minimum of 4, while 1000 ms gives 31 and is cut to the maximum of 30.
    for (const Case& c : {Case{0, 4}, Case{100, 4}, Case{300, 10}, Case{500, 16}, Case{1000, 30}})
        EXPECT_EQ(driver->GetOptimalFrameDelay(c.ping), c.frames) << c.ping << " ms";
    Connect();
    backend->ping = 500;
    // Auto takes the ping from the connected back end, where 500 ms gives 15 + 1 frames. Fixed
    // ignores the ping and returns the configured input delay.
    Ovak::config->networkOptions.frameDelayType = NetworkFrameDelay::Auto;
    EXPECT_EQ(driver->NetworkFrameDelay(), 16);
    Ovak::config->networkOptions.frameDelayType = NetworkFrameDelay::Fixed;
    Ovak::config->networkInputDelay = 6;
    EXPECT_EQ(driver->NetworkFrameDelay(), 6);
}

TEST_F(Network, InputsAreReadTwiceTheDelayAheadOneNewFramePerStep)
{
    // At frame 0 with a delay of 6 the first read fills frames 0 to 12 at once. When the frame
    // advances by one, only frame 13 is new.
    driver->ReadInputs(6, false);
    EXPECT_EQ(driver->PlayerManager().player1.inputBuffer.LastFrame(), 12);
    EXPECT_EQ(driver->PlayerManager().GetLastFrameWithConfirmedInput(), 12) << "offline both players are local";
    Ovak::currentFrame = 1;
    driver->ReadInputs(6, false);
    EXPECT_EQ(driver->PlayerManager().player2.inputBuffer.LastFrame(), 13);

    // A chosen option travels with the next input read, once.
    driver->RequestOptionSelection(2, int8_t(3));
    driver->RequestOptionSelection(5, int8_t(1)); // no such player
    // Frame 2 reads ahead to 2 + 12 = 14, so the option chosen for player 2 lands there. The read
    // for frame 15 must carry none again, or the choice would be made twice.
    Ovak::currentFrame = 2;
    driver->ReadInputs(6, false);
    std::optional<FrameInput> read;
    driver->PlayerManager().TryGetInput(2, 14, read);
    EXPECT_EQ(read->selectedOption, 3);
    Ovak::currentFrame = 3;
    driver->ReadInputs(6, false);
    driver->PlayerManager().TryGetInput(2, 15, read);
    EXPECT_EQ(read->selectedOption, FrameInput::NullSelectedOption);
}

// A side that runs ahead of its peer holds a frame: always a second past what the peer still lacks (plus the delay),
// once a second beyond half the delay, and, aggressively, every half and quarter second beyond one and two delays.
// A held frame is not held again in its next step by the once-a-time tests. Here the peer next expects frame 100,
// the delay is 6, so the base is 105.
TEST_F(Network, RollbackBalancingHoldsAFrameThatRunsTooFarAheadOfThePeer)
{
    struct Case
    {
        NetworkRollbackBalancing balancing;
        int64_t frame;
        bool held;
        bool heldAgain;
    };
    using N = NetworkRollbackBalancing;
    // With a base of 105, frame 166 is 61 ahead, more than a second, and is held at each step,
    // while 165 is exactly 60 ahead and passes. Frame 120 is a multiple of 60 and is held once.
    // 135 and 150 are multiples of 15 and 30, which only the aggressive mode looks at; 140 is
    // neither.
    const Case cases[] = {
        {N::Conservative, 166, true, true},   {N::Conservative, 165, false, false}, {N::Conservative, 120, true, false},
        {N::Conservative, 108, false, false}, {N::Conservative, 135, false, false}, {N::Aggressive, 135, true, false},
        {N::Aggressive, 150, true, false},    {N::Aggressive, 140, false, false},   {N::Disabled, 166, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Reflect::EnumName(c.balancing)) + " at frame " + std::to_string(c.frame));
        // The framework sets the fixture up once for the whole test, so each case rebuilds it by
        // hand. Otherwise the driver would carry its frames and holds over from the case before.
        TearDown();
        SetUp();
        Connect();
        Ovak::config->networkOptions.rollbackBalancing = c.balancing;
        Ovak::config->networkOptions.frameDelayType = NetworkFrameDelay::Fixed;
        Ovak::config->networkInputDelay = 6;
        // A hold is observed only through its log line, so this option and the info level below
        // must both be on for the test to see anything.
        Ovak::config->debugOptions.rollbackLog = true;
        // The 100 is the peer's next expected frame, from which the base of 105 follows. The
        // single entry only makes it an ordinary input message.
        driver->ProcessInputBufferMessage(FromPlayer(2, {{0, Press(B::Up)}}, 100));
        Ovak::currentFrame = c.frame;
        // The current frame is set once, before this loop, so the second step starts from wherever
        // the first one left it. The capture is made anew in each pass and so holds the lines of
        // one step alone.
        for (const bool again : {false, true}) {
            Log::Capture capture;
            Log::SetInfoEnabled(true);
            driver->DoFixedUpdate();
            Log::SetInfoEnabled(false);
            EXPECT_EQ(capture.Contains("Game paused for one frame (Rollback Balancing Algorithm)"),
                      again ? c.heldAgain : c.held)
                << (again ? "the next step" : "the first step");
        }
    }
}

TEST_F(Network, ReceivedInputsAreCheckedBeforeTheyApply)
{
    Connect();
    FluxPlayerManager& players = driver->PlayerManager();
    // The index is checked before it picks a buffer. The text is compared as well as the type,
    // since out_of_range can come from many other places.
    try {
        driver->ProcessInputBufferMessage(FromPlayer(3, {{0, Press(B::Up)}}));
        ADD_FAILURE() << "player 3 does not exist";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "The Player Index is 3, but it should be in the [1, 2] range.");
    }
    {
        Log::Capture capture;
        // A message in the name of the local player is dropped whole: its input is not stored, its
        // next expected frame of 40 is not taken over, and one line is logged.
        driver->ProcessInputBufferMessage(FromPlayer(1, {{0, Press(B::Up)}}, 40));
        EXPECT_TRUE(players.player1.inputBuffer.IsEmpty()) << "the local player's inputs are never the peer's";
        EXPECT_EQ(driver->RemotePlayerNextExpectedFrame(), 0);
        EXPECT_EQ(capture.lines.size(), 1u);
    }

    // Only changes are sent: the frames between two entries repeat the earlier one.
    driver->ProcessInputBufferMessage(FromPlayer(2, {{0, Press(B::Up)}, {3, Press(B::Down)}}, 7));
    // Frame 2 was not in the message and takes the Up of frame 0; frame 3 has an entry of its own
    // and changes to Down.
    std::optional<FrameInput> input;
    players.TryGetInput(2, 2, input);
    EXPECT_EQ(input, Press(B::Up));
    players.TryGetInput(2, 3, input);
    EXPECT_EQ(input, Press(B::Down));
    EXPECT_EQ(driver->RemotePlayerNextExpectedFrame(), 7);

    // A peer that names a frame far beyond the window fills no more than the window holds.
    driver->ProcessInputBufferMessage(FromPlayer(2, {{4, Press(B::Up)}, {int64_t(1) << 50, Press(B::Down)}}));
    // The gap before the second entry would be filled with Up all the way to 2^50. Filling stops
    // when the window is full: frames 0 to 3 were there already, and 4 to 63 make it 64.
    EXPECT_EQ(players.player2.inputBuffer.Count(), 64);
}

TEST_F(Network, AMessageThatFailsIsDroppedAndTheRestOfTheQueueStillApplies)
{
    Connect();
    ConnectionHandler handler;
    // The handler must be started while the back end is in place, since messages reach its queue
    // through the back end's event.
    handler.Start();
    EXPECT_TRUE(handler.HasStarted);
    // Built from the same configuration as the handler's, because the bytes do not say how they
    // were encoded.
    const InputEncoding encoding = InputEncoding::From(Ovak::config.get());
    std::vector<uint8_t> good = FromPlayer(2, {{0, Press(B::Button1)}}).Serialize(encoding);
    std::vector<uint8_t> truncated(good.begin(), good.end() - 3);
    // These bytes are complete; what is wrong is the player, who is outside the range of 1 to 2.
    std::vector<uint8_t> outsider = FromPlayer(7, {{1, Press(B::Up)}}).Serialize(encoding);
    std::vector<uint8_t> sync = SynchronizationMessage(2, 0, FluxSyncState(1, 2, 3, 0)).Serialize();
    Log::Capture capture;
    // The good message goes last on purpose, so it applies only if every one before it was got
    // past. The truncated one and the one from player 7 are the two failures; the two-byte, the
    // empty and the synchronization message leave no error line.
    for (const auto& bytes : {truncated, outsider, std::vector<uint8_t>{1, 0}, std::vector<uint8_t>{}, sync, good})
        backend->RaiseOnMessageReceived(bytes);
    // Receiving only stores the bytes. Parsing and applying wait for the processing call, so a
    // message cannot change inputs in the middle of a step.
    EXPECT_EQ(handler._receivedNetworkMessages.size(), 6u) << "queued until the next network step";
    handler.ProcessReceivedNetworkMessages();
    EXPECT_TRUE(handler._receivedNetworkMessages.empty());
    std::optional<FrameInput> input;
    EXPECT_TRUE(driver->PlayerManager().TryGetInput(2, 0, input));
    EXPECT_EQ(input, Press(B::Button1)) << "the good message after the bad ones applied";
    EXPECT_EQ(capture.lines.size(), 2u) << "one error line for each failing message";
    EXPECT_TRUE(driver->RemoteSynchronizationStates().empty()) << "synchronization is off: its message is dropped";

    // A failed message has to leave the queue as well, or it would be tried and logged again at
    // each step.
    handler.ProcessReceivedNetworkMessages(); // nothing left to fail again
    EXPECT_EQ(capture.lines.size(), 2u);
}

TEST_F(Network, ChecksumsWithinTheThresholdAreInSyncAndAMismatchRunsTheAction)
{
    Connect();
    Ovak::config->networkOptions.floatDesynchronizationThreshold = 0.5f;
    Ovak::config->networkOptions.synchronizationAction = NetworkSynchronizationAction::Disconnect;
    const FluxSyncState local(100, 50, 10, 30);
    // Each of the three values is exactly 0.5 off and still counts as in sync, so the threshold is
    // inclusive and applies to each value alone, not to their sum of 1.5. All these numbers are
    // exact as floats, so rounding plays no part.
    EXPECT_TRUE(driver->SynchronizationCheck(local, FluxSyncState(100.5f, 49.5f, 10.5f, 30), 30));
    EXPECT_TRUE(backend->sent.empty());

    Log::Capture capture;
    // One value 0.75 off is enough to lose synchronization, even though the other two match.
    EXPECT_FALSE(driver->SynchronizationCheck(local, FluxSyncState(100.75f, 50, 10, 30), 30));
    EXPECT_EQ(backend->disconnects, 1);
    ASSERT_EQ(backend->sent.size(), 1u) << "the expected checksum goes to the peer";
    EXPECT_EQ(SynchronizationMessage(backend->sent[0]).Data, local);
    ASSERT_FALSE(capture.lines.empty());
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the report free.
    EXPECT_EQ(capture.lines[0].text.rfind("Synchronization Lost!\nFrame: 30\n", 0), 0u);
    // The values are equal here; the state fails only because it belongs to frame 31 instead of
    // 30.
    EXPECT_FALSE(driver->SynchronizationCheck(local, FluxSyncState(100, 50, 10, 31), 30)) << "another frame";
}

FluxStates StateOf(int64_t frame)
{
    FluxStates state;
    state.NetworkFrame = frame;
    return state;
}

// Counts the lines that contain the text; a line that holds it twice still counts once.
size_t CountLines(const Log::Capture& capture, const std::string& text)
{
    size_t n = 0;
    for (const auto& line : capture.lines)
        n += line.text.find(text) != std::string::npos;
    return n;
}

TEST_F(Network, EachSynchronizationActionRunsOnAMismatch)
{
    Connect();
    NetworkOptions& options = Ovak::config->networkOptions;
    options.postRollbackRecording = true;
    driver->Initialize(10);
    // The history accepts only the next consecutive frame, so it is filled in order from the frame
    // it was initialized with. It ends at 14, one before the current frame.
    for (int64_t f = 10; f < 15; ++f)
        ASSERT_TRUE(driver->History().TrySetState(StateOf(f), FluxFrameInput()));
    Ovak::currentFrame = 15;
    // The first checksum differs by 10 while the frame is the same, so all three actions are set
    // off by the same mismatch.
    const FluxSyncState local(100, 50, 10, 12), remote(90, 50, 10, 12);

    // Disabled: the mismatch is reported and the match goes on.
    Platform::SceneObject& tools = Platform::SceneObject::Create("ReplayTools");
    ReplayMode& replay = tools.AddComponent<ReplayMode>();
    Ovak::ReplayMode = &replay;
    *replay.track1 = {StateOf(13), StateOf(14)};
    // Recording is switched on beforehand so that the test can tell an action that leaves the tool
    // alone from one that takes it over.
    replay.isRecording = true;
    options.synchronizationAction = NetworkSynchronizationAction::Disabled;
    {
        Log::Capture capture;
        EXPECT_FALSE(driver->SynchronizationCheck(local, remote, 12));
        EXPECT_EQ(CountLines(capture, "Synchronization Lost!"), 1u);
    }
    EXPECT_EQ(backend->disconnects, 0);
    EXPECT_TRUE(replay.isRecording);

    // The playback tool: the network history becomes track 2 and the tool waits, paused, in playback.
    options.synchronizationAction = NetworkSynchronizationAction::PlaybackTool;
    {
        Log::Capture capture;
        EXPECT_FALSE(driver->SynchronizationCheck(local, remote, 12));
    }
    // All five frames of the history, 10 to 14, are copied, not just those from the mismatch at 12
    // on.
    ASSERT_EQ(replay.track2->size(), 5u);
    EXPECT_EQ(replay.track2->front().NetworkFrame, 10);
    EXPECT_EQ(replay.track2->back().NetworkFrame, 14);
    // The two starting frames differ in kind: 9 is one before the first state of track 2, while 13
    // is the frame of the first state in track 1.
    EXPECT_EQ(replay.startingFrame2, 9);
    EXPECT_EQ(replay.startingFrame1, 13);
    EXPECT_FALSE(replay.isRecording);
    EXPECT_FALSE(replay.enableRecording);
    EXPECT_TRUE(replay.enableControls && replay.enablePlayerControl);
    EXPECT_TRUE(replay.isPlayback);
    EXPECT_FALSE(replay.isPlaying);
    EXPECT_EQ(backend->disconnects, 0);

    // Disconnect: the back end disconnects, the game ends and the connection-lost screen opens once.
    options.synchronizationAction = NetworkSynchronizationAction::Disconnect;
    // Created only for this last action, which is expected to end it.
    Ovak::ConnectionHandler = std::make_shared<ConnectionHandler>();
    Ovak::ConnectionHandler->Start();
    {
        Log::Capture capture;
        EXPECT_FALSE(driver->SynchronizationCheck(local, remote, 12));
        // No screen template is configured, so the complaint about the missing one stands for the
        // attempt to open it, and a count of one shows that it was tried once.
        EXPECT_EQ(CountLines(capture, "Connection Lost Screen not found!"), 1u) << "no template: the change says so";
    }
    // The count runs over the whole test, so 1 also confirms that the two actions before did not
    // disconnect.
    EXPECT_EQ(backend->disconnects, 1);
    EXPECT_FALSE(Ovak::ConnectionHandler);
}

TEST_F(Network, APeerThatLeavesEndsTheGameOnceUnlessTheAfterBattleScreenShows)
{
    Connect();
    Ovak::ConnectionHandler = std::make_shared<ConnectionHandler>();
    Ovak::ConnectionHandler->Start();
    {
        // Leaving the match reports the disconnection again; it is dealt with once.
        Log::Capture capture;
        // The handler answers by leaving the match, and this back end then raises the
        // disconnection inside that call. The second event arrives while the first is still being
        // handled, and must not leave the match or open the screen again.
        backend->RaiseOnPlayerDisconnectedFromMatch();
        EXPECT_EQ(backend->leaves, 1);
        EXPECT_EQ(CountLines(capture, "Connection Lost Screen not found!"), 1u);
    }
    EXPECT_FALSE(Ovak::ConnectionHandler);

    // After a finished network battle the after-battle screen stays; only the handler ends.
    Platform::SceneObject& screen = Platform::SceneObject::Create("Online Result");
    // The type of the current screen decides the outcome: with this one showing, the result stays
    // visible instead of being replaced by the connection-lost screen.
    Ovak::currentScreen = &screen.AddComponent<OnlineModeAfterBattleScreen>();
    // The first half of the test ended its handler, so the second half needs a new one, started
    // again to hear the back end's events.
    Ovak::ConnectionHandler = std::make_shared<ConnectionHandler>();
    Ovak::ConnectionHandler->Start();
    {
        Log::Capture capture;
        backend->RaiseOnDisconnection();
        EXPECT_EQ(CountLines(capture, "Connection Lost Screen not found!"), 0u);
    }
    EXPECT_FALSE(Ovak::ConnectionHandler);
    EXPECT_TRUE(Ovak::currentScreen);
}

} // namespace
