/*
 * Starts a network record with one lobby and tells reflection which fields the two records have.
 * Each Describe() pairs name strings with pointers to members, so it needs no object and reads no
 * values. The lobbies entry links the two records: its elements are LobbyOptions, whose own
 * Describe() lists their fields.
 */
#include "Core/Definitions/Global/NetworkOptions.h"

namespace Ovak3D {

// The count constructor makes one default LobbyOptions, so lobbies[0] exists on a fresh record;
// the other fields take their defaults from the header. Code that clears or replaces the list has
// to check its size again.
NetworkOptions::NetworkOptions() : lobbies(1) {}

void LobbyOptions::Describe(Reflect::Fields<LobbyOptions>& f)
{
    using R = LobbyOptions;
    f("lobbyName", &R::lobbyName)("matchMakingType", &R::matchMakingType)("gameMode", &R::gameMode);
    f("allowPrivateRooms", &R::allowPrivateRooms)("matchMakingUserData", &R::matchMakingUserData);
    f("winnerUserData", &R::winnerUserData)("loserUserData", &R::loserUserData);
}

// A member added to NetworkOptions needs its own entry here, or this list does not report it. The
// string is separate from the member: renaming the C++ field does not change it.
void NetworkOptions::Describe(Reflect::Fields<NetworkOptions>& f)
{
    using R = NetworkOptions;
    f("forceAnimationControl", &R::forceAnimationControl)("disableRootMotion", &R::disableRootMotion);
    f("disableBlending", &R::disableBlending)("disableRotationBlend", &R::disableRotationBlend);
    f("applyFrameDelayOffline", &R::applyFrameDelayOffline)("recordingBuffer", &R::recordingBuffer);
    f("floatDesynchronizationThreshold", &R::floatDesynchronizationThreshold)("logSyncMsg", &R::logSyncMsg);
    f("postRollbackRecording", &R::postRollbackRecording)("player1AI", &R::player1AI)("player2AI", &R::player2AI);
    f("generateVariableLog", &R::generateVariableLog)("textFilePath", &R::textFilePath);
    f("networkService", &R::networkService)("networkManager", &R::networkManager)("authKey", &R::authKey);
    f("lobbies", &R::lobbies)("photonHostingService", &R::photonHostingService)("playFabTitleId", &R::playFabTitleId);
    f("photonApplicationId", &R::photonApplicationId)("controlParticles", &R::controlParticles);
    f("particleRandomSeed", &R::particleRandomSeed)("particleSimulatedSpeed", &R::particleSimulatedSpeed);
    f("networkAddress", &R::networkAddress)("networkPort", &R::networkPort)("allowRollBacks", &R::allowRollBacks);
    f("rollbackBalancing", &R::rollbackBalancing)("frameDelayType", &R::frameDelayType);
    f("minFrameDelay", &R::minFrameDelay)("maxFrameDelay", &R::maxFrameDelay);
    f("defaultFrameDelay", &R::defaultFrameDelay)("maxBufferSize", &R::maxBufferSize);
    f("maxFastForwards", &R::maxFastForwards)("spawnBuffer", &R::spawnBuffer)("ovakTrackers", &R::ovakTrackers);
    f("networkMessageSize", &R::networkMessageSize)("onlySendInputChanges", &R::onlySendInputChanges);
    f("inputMessageFrequency", &R::inputMessageFrequency);
    f("synchronizationMessageFrequency", &R::synchronizationMessageFrequency);
    f("synchronizationAction", &R::synchronizationAction);
}

} // namespace Ovak3D
