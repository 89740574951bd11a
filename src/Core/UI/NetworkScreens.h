#pragma once
// The screens that lead from the main menu into a network match and back: connecting to the online service,
// network options, the room-match choice, hosting, joining, the random-match search, the local-wireless choice,
// the connection-lost screen and the online after-battle screen where both players agree on what comes next.
// They talk to the hub's current back end (Ovak::MultiplayerAPI) and its events; a screen subscribes while it is
// shown and unsubscribes when it is hidden or destroyed.
#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

#include "Core/Network/Connectors/MultiplayerAPI.h"
#include "Core/UI/Base/OvakScreen.h"

namespace Platform {
class Button;
class InputField;
class Slider;
class Text;
class Toggle;
} // namespace Platform

namespace Ovak3D {

// The back end whose events a screen receives. The screen stops listening to that one, even when the hub has
// changed modes since. A copied screen starts deaf.
class BackendListener
{
public:
    BackendListener() = default;
    BackendListener(const BackendListener&) {}
    BackendListener& operator=(const BackendListener&) { return *this; }
    ~BackendListener() { Stop(); }

    // Stops listening, then returns the hub's current back end, from which `owner` will be unsubscribed; none
    // when there is no back end.
    MultiplayerAPI* Listen(const void* owner);
    // Removes every handler of the owner from the back end it listened to.
    void Stop();

private:
    Platform::Ref<MultiplayerAPI> api;
    const void* owner = nullptr;
};

// Connecting to the online service.
class NetworkConnectionScreen : public OvakScreen
{
    VELLMOR_COMPONENT(NetworkConnectionScreen)
public:
    // Switches to the online back end, listens to its initialization events and starts connecting.
    virtual void ConnectToServer();
    // Stops listening and opens the network options screen.
    virtual void OnInitializationSuccessful();
    // Stops listening.
    virtual void OnInitializationError();
    // The LAN back end and the room-match screen.
    virtual void GoToLANScreen();
    // The local-wireless back end and its screen.
    virtual void GoToBluetoothScreen();
    virtual void GoToMainMenu();
    void OnHide() override;

    static void Describe(Reflect::Fields<NetworkConnectionScreen>& f);

private:
    BackendListener listener;
};

// Input delay, rollback and leaving the service.
class NetworkOptionsScreen : public OvakScreen
{
    VELLMOR_COMPONENT(NetworkOptionsScreen)
public:
    Platform::Ref<Platform::Text> inputDelayText;
    Platform::Ref<Platform::Slider> inputDelaySlider;
    Platform::Ref<Platform::Toggle> rollbackToggle;

    // Switches to the online back end; the slider and the toggle show the configured delay and rollback.
    void OnShow() override;
    virtual void GoToRandomMatchScreen();
    virtual void GoToRoomMatchScreen();
    // The slider's value rounded to whole frames (halves to even) becomes the network input delay.
    virtual void SetNetworkInputDelay(Platform::Slider* slider);
    // The toggle's state becomes the rollback switch.
    virtual void ToggleNetworkRollback();
    // Disconnects the back end and returns to the connection screen.
    virtual void Disconnect();
    virtual void GoToMainMenu();
    // The last address of this host's name lookup; empty when the lookup fails.
    virtual std::string GetIp() const;

    static void Describe(Reflect::Fields<NetworkOptionsScreen>& f);

private:
    void OnInputDelaySlider();
};

// Hosting or joining a named match.
class NetworkRoomMatchScreen : public OvakScreen
{
    VELLMOR_COMPONENT(NetworkRoomMatchScreen)
public:
    virtual void GoToMainMenu();
    // The network options inside a lobby, else the connection screen.
    virtual void GoToNetworkOptions();
    virtual void GoToHostGameScreen();
    virtual void GoToJoinGameScreen();

    static void Describe(Reflect::Fields<NetworkRoomMatchScreen>& f);
};

// Creating a match and waiting for the opponent; the host plays as player 1.
class HostGameScreen : public OvakScreen
{
    VELLMOR_COMPONENT(HostGameScreen)
public:
    Platform::Ref<Platform::Text> connectionStatus;
    Platform::Ref<Platform::Button> createMatchButton;

    void OnShow() override;
    void OnHide() override;
    // Creates a match named by the field's text.
    virtual void StartHostGame(Platform::InputField* nameField);
    // Leaves the match and returns to the room-match screen.
    virtual void StartRoomMatchScreen();
    virtual void OnMatchCreated(const std::string& matchName);
    virtual void OnMatchCreationError();
    // Starts the network game as host.
    virtual void OnPlayerConnectedToMatch(const std::string& playerName);

    static void Describe(Reflect::Fields<HostGameScreen>& f);

protected:
    void SetStatus(const std::string& text);

private:
    BackendListener listener;
};

class BluetoothHostGameScreen : public HostGameScreen
{
    VELLMOR_COMPONENT(BluetoothHostGameScreen)
public:
    static void Describe(Reflect::Fields<BluetoothHostGameScreen>& f);
};

// Joining a named match; the joining side plays as player 2.
class JoinGameScreen : public OvakScreen
{
    VELLMOR_COMPONENT(JoinGameScreen)
public:
    Platform::Ref<Platform::Text> connectionStatus;

    void OnShow() override;
    void OnHide() override;
    // Joins the match named by the field's text.
    virtual void JoinGame(Platform::InputField* nameField);
    virtual void GoToRoomMatchScreen();
    virtual void GoToMainMenu();
    // Starts the network game as client.
    virtual void OnJoined();
    virtual void OnJoinError();

    static void Describe(Reflect::Fields<JoinGameScreen>& f);

protected:
    void SetStatus(const std::string& text);

private:
    BackendListener listener;
};

class BluetoothJoinGameScreen : public JoinGameScreen
{
    VELLMOR_COMPONENT(BluetoothJoinGameScreen)
public:
    static void Describe(Reflect::Fields<BluetoothJoinGameScreen>& f);
};

// Joins any open match or creates one: whoever joins is the client, whoever is joined the host.
class RandomMatchScreen : public OvakScreen
{
    VELLMOR_COMPONENT(RandomMatchScreen)
public:
    void OnShow() override;
    void OnHide() override;
    // Both leave the match first.
    virtual void GoToMainMenuScreen();
    virtual void GoToNetworkOptionsScreen();
    virtual void OnJoined();
    virtual void OnJoinedLobby();
    virtual void OnPlayerConnectedToMatch(const std::string& playerName);

    static void Describe(Reflect::Fields<RandomMatchScreen>& f);

private:
    BackendListener listener;
};

// Hosting or joining over the local wireless link.
class BluetoothGameScreen : public OvakScreen
{
    VELLMOR_COMPONENT(BluetoothGameScreen)
public:
    virtual void GoToNetworkOptions();
    virtual void HostGame();
    virtual void JoinGame();

    static void Describe(Reflect::Fields<BluetoothGameScreen>& f);
};

// Shown when the peer vanished or the fights went out of step.
class ConnectionLostScreen : public OvakScreen
{
    VELLMOR_COMPONENT(ConnectionLostScreen)
public:
    virtual void GoToMainMenu();
    // The network options inside a lobby, else the connection screen.
    virtual void GoToNetworkOptionsScreen();

    static void Describe(Reflect::Fields<ConnectionLostScreen>& f);
};

VELLMOR_ENUM(OnlineAfterBattleOption, int32_t, RepeatBattle, CharacterSelectionScreen, SearchNewMatch, MainMenu)

// After a network battle: both players agree on a rematch or on choosing fighters again; either may leave.
class OnlineModeAfterBattleScreen : public OvakScreen
{
    VELLMOR_COMPONENT(OnlineModeAfterBattleScreen)
public:
    using Option = OnlineAfterBattleOption;

    Platform::Ref<Platform::Button> RepeatBattleButton;
    Platform::Ref<Platform::Button> CharacterSelectionButton;
    glm::vec4 highlightColor{0, 1, 0, 1};
    Option mySelection = Option::MainMenu; // MainMenu stands for no choice yet
    Option opSelection = Option::MainMenu;

    void OnShow() override;
    void OnHide() override;
    // A choice of `player` (1 or 2), made here or received from the peer.
    void SelectOption(int32_t option, int32_t player) override;
    virtual void GoToCharacterSelectionScreen();
    virtual void GoToMainMenu();
    virtual void GoToSearchMatchScreen();
    virtual void RepeatBattle();
    // In a connected match the choice goes to the peer and comes back to both sides; otherwise it applies now.
    virtual void TrySelectOption(Option option, int32_t player, bool sendToPeer);
    // Makes the button of `object` not interactable.
    virtual void DisableMenuOption(Platform::SceneObject* object);
    // Tints the image of `object` with `highlightColor`.
    virtual void HighlightMenuOption(Platform::SceneObject* object);
    // The peer left: both agreement buttons are disabled.
    void OnPlayerDisconnection();

    static void Describe(Reflect::Fields<OnlineModeAfterBattleScreen>& f);

private:
    void Agree(Option option, bool local);
    void Leave(Option option);
    BackendListener listener;
};

} // namespace Ovak3D
