/*
 * Gathers the settings as plain data with defaults, under which the network service is disabled
 * and rollback is off. A NetworkOptions record owns its LobbyOptions entries by value, and each
 * lobby owns its three lists of user data the same way. Clone() passes the record to CloneObject,
 * while Describe() names its fields for reflection.
 */
#pragma once
// Network play: back end, lobbies, frame delay, rollback and synchronisation settings.
#include <memory>
#include <string>
#include <vector>

#include "Core/Definitions/Character/CloneObject.h"
#include "Core/Definitions/Global/GlobalEnums.h"
#include "Core/Network/Connectors/NetworkUserData.h"
#include "Platform/Scene/Template.h"

namespace Ovak3D {

struct LobbyOptions
{
    std::string lobbyName;
    LobbyMatchCreationSystem matchMakingType = LobbyMatchCreationSystem::ManualRoomCreation;
    GameMode gameMode = GameMode::None;
    bool allowPrivateRooms = false;
    // The three lists share one element type and start empty, so the compiler will not notice if
    // two of them are swapped.
    std::vector<NetworkUserData> matchMakingUserData;
    std::vector<NetworkUserData> winnerUserData;
    std::vector<NetworkUserData> loserUserData;

    LobbyOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<LobbyOptions>& f);
};

struct NetworkOptions
{
    NetworkOptions();

    bool forceAnimationControl = false;
    bool disableRootMotion = false;
    bool disableBlending = false;
    bool disableRotationBlend = false;
    bool applyFrameDelayOffline = false;
    int32_t recordingBuffer = 0;
    float floatDesynchronizationThreshold = 0.5f;
    bool logSyncMsg = false;
    bool postRollbackRecording = false;
    bool player1AI = false;
    bool player2AI = false;
    bool generateVariableLog = false;
    std::string textFilePath;
    NetworkService networkService = NetworkService::Disabled;
    std::shared_ptr<Platform::Template> networkManager;
    std::string authKey;
    std::vector<LobbyOptions> lobbies; // one to begin with
    PhotonHostingService photonHostingService = PhotonHostingService::PhotonServer;
    std::string playFabTitleId;
    std::string photonApplicationId;
    // The three particle switches and onlySendInputChanges are the flags that start out true; the
    // other flags in this struct start false.
    bool controlParticles = true;
    bool particleRandomSeed = true;
    bool particleSimulatedSpeed = true;
    std::string networkAddress = "localhost";
    // An unsigned 16-bit field holds 0 to 65535; a larger number converted to it wraps, so 70000
    // would become 4464.
    uint16_t networkPort = 7777;
    bool allowRollBacks = false;
    NetworkRollbackBalancing rollbackBalancing = NetworkRollbackBalancing::Conservative;
    NetworkFrameDelay frameDelayType = NetworkFrameDelay::Auto;
    // The defaults keep the order minimum 4, default 6, maximum 30. These are independent plain
    // fields, so code that changes one has to keep that order itself: raising the minimum to 8
    // also calls for a default of at least 8.
    int32_t minFrameDelay = 4;
    int32_t maxFrameDelay = 30;
    int32_t defaultFrameDelay = 6;
    int32_t maxBufferSize = 30;
    int32_t maxFastForwards = 10;
    int32_t spawnBuffer = 30;
    bool ovakTrackers = false;
    NetworkMessageSize networkMessageSize = NetworkMessageSize::Size32Bits;
    bool onlySendInputChanges = true;
    NetworkInputMessageFrequency inputMessageFrequency = NetworkInputMessageFrequency::EveryFrame;
    NetworkInputMessageFrequency synchronizationMessageFrequency = NetworkInputMessageFrequency::EveryFrame;
    NetworkSynchronizationAction synchronizationAction = NetworkSynchronizationAction::Disabled;

    NetworkOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<NetworkOptions>& f);
};

} // namespace Ovak3D
