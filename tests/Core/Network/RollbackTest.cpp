// Rollback through the real network step: the duel is played over a connection whose peer's inputs arrive either
// ahead of time or several frames late. Late inputs are first predicted, then corrected by a rollback and a
// re-simulation, and the fight must end exactly where the punctual one does.
#include <gtest/gtest.h>

#include <vector>

#include "Core/Network/Connectors/ConnectionHandler.h"
#include "Core/Network/Connectors/MultiplayerAPI.h"
#include "Core/Network/Controller/DummyInputController.h"
#include "Core/Network/Netcode/FluxCapacitor.h"
#include "Platform/Log/Log.h"
#include "RollbackDuel.h"

using namespace Ovak3D;

namespace {

// A connected back end that sends nowhere.
class Line : public NullMultiplayerAPI
{
    VELLMOR_COMPONENT(Line)
public:
    int32_t Connections() const override { return 1; }
    NetworkState GetConnectionState() const override { return NetworkState::Server; }
    bool SendNetworkMessage(std::span<const uint8_t>) override { return true; }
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

// Plays `steps` network steps; the peer's input of frame f arrives at step f + `lateness`.
std::vector<int64_t> PlayOverTheNetwork(int64_t steps, int64_t lateness, size_t* rollbacks)
{
    RollbackDuel::Fight fight;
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
    Ovak::lanMultiplayerAPI = &manager.AddComponent<Line>();
    Ovak::SetMultiplayerMode(MultiplayerMode::Lan);
    // The local player's controller plays what a source of its own holds; the remote one reads no device.
    auto& localSource = manager.AddComponent<DummyInputController>();
    Ovak::p1Controller->SetHumanController(&localSource);
    Ovak::p1Controller->Initialize(config.player1_Inputs);
    auto& remote = manager.AddComponent<DummyInputController>();
    remote.Initialize(config.player2_Inputs);
    Ovak::localPlayerController = Ovak::p1Controller;
    Ovak::remotePlayerController = &remote;
    Ovak::GameManager = std::make_shared<GameManager>();
    Ovak::FluxCapacitor = std::make_shared<FluxCapacitor>(0);
    Ovak::ConnectionHandler = std::make_shared<ConnectionHandler>();
    Ovak::ConnectionHandler->Start();
    const InputEncoding encoding = InputEncoding::From(&config);

    Log::Capture capture;
    const bool infoWas = Log::InfoEnabled();
    Log::SetInfoEnabled(true);
    int64_t nextRemote = 0; // the first of the peer's frames not yet sent
    for (int64_t step = 0; step < steps; ++step) {
        // The local player holds the script's input of the frame it reads now, 2 × delay ahead.
        const RollbackDuel::Held local = RollbackDuel::Scripted(Ovak::currentFrame + 4);
        fight.duel.p1.Hold(local.p1x, local.p1y, local.p1b1);
        localSource.SetInput(fight.duel.p1.current);
        Ovak::p1Controller->inputs() = fight.duel.p1.current;
        for (; nextRemote <= step - lateness; ++nextRemote) {
            const RollbackDuel::Held remote = RollbackDuel::Scripted(nextRemote);
            fight.duel.p2.Hold(remote.p2x, remote.p2y, remote.p2b1);
            const FrameInput input = FluxExtensions::ToFrameInput(fight.duel.p2.current, std::nullopt, false);
            InputBufferMessage message(2, nextRemote, InputBufferMessageContent{nextRemote + 1, {{nextRemote, input}}});
            Ovak::lanMultiplayerAPI->RaiseOnMessageReceived(message.Serialize(encoding));
        }
        Ovak::FluxCapacitor->DoFixedUpdate();
    }
    Log::SetInfoEnabled(infoWas);
    *rollbacks = 0;
    for (const auto& line : capture.lines)
        *rollbacks += line.text.rfind("Applying received inputs", 0) == 0 ? 1 : 0;
    return Outcome();
}

TEST(Rollback, LateInputsArePredictedThenCorrectedToTheSameFight)
{
    size_t rollbacks = 0;
    const std::vector<int64_t> punctual = PlayOverTheNetwork(180, -4, &rollbacks);
    EXPECT_EQ(rollbacks, 0u);
    EXPECT_GT(punctual[0], 150) << "the fight went on frame by frame";
    const std::vector<int64_t> late = PlayOverTheNetwork(180, 3, &rollbacks);
    EXPECT_GT(rollbacks, 2u) << "each change of the peer's input was mispredicted once";
    EXPECT_EQ(late, punctual);
}

} // namespace
