#include "Core/UI/NetworkScreens.h"

#include <cmath>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include "Core/Manager/Ovak.h"
#include "Core/Network/Netcode/FluxCapacitor.h"
#include "Core/UI/Base/OvakScreenExtensions.h"
#include "Platform/Log/Log.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/Widgets.h"

namespace Ovak3D {

namespace {

bool ConnectionLog()
{
    return Ovak::config->debugOptions.connectionLog;
}

void LogConnection(const char* text)
{
    if (ConnectionLog())
        Log::Info("{}", text);
}

void LeaveMatch()
{
    if (MultiplayerAPI* api = Ovak::MultiplayerAPI())
        api->LeaveMatch();
}

bool InsideLobby()
{
    const MultiplayerAPI* api = Ovak::MultiplayerAPI();
    return api && api->IsInsideLobby();
}

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value)
{
    if (text)
        text->text = value;
}

// The network options inside a lobby, else the connection screen.
void NetworkOptionsOrConnection()
{
    if (InsideLobby())
        Ovak::StartNetworkOptionsScreen();
    else
        Ovak::StartNetworkConnectionScreen();
}

} // namespace

MultiplayerAPI* BackendListener::Listen(const void* listener)
{
    Stop();
    api = Ovak::MultiplayerAPI();
    owner = listener;
    return api.Get();
}

void BackendListener::Stop()
{
    if (MultiplayerAPI* listened = api.Get())
        listened->UnsubscribeAll(owner);
    api = nullptr;
}

// ---- connection -------------------------------------------------------------------------------------------------

void NetworkConnectionScreen::ConnectToServer()
{
    Ovak::SetMultiplayerMode(MultiplayerMode::Online);
    MultiplayerAPI* api = listener.Listen(this);
    if (!api)
        return;
    api->OnInitializationSuccessful.Subscribe(this, &NetworkConnectionScreen::OnInitializationSuccessful);
    api->OnInitializationError.Subscribe(this, &NetworkConnectionScreen::OnInitializationError);
    api->Connect();
}

void NetworkConnectionScreen::OnInitializationSuccessful()
{
    listener.Stop();
    Ovak::StartNetworkOptionsScreen();
}

void NetworkConnectionScreen::OnInitializationError()
{
    listener.Stop();
}

void NetworkConnectionScreen::GoToLANScreen()
{
    Ovak::SetMultiplayerMode(MultiplayerMode::Lan);
    Ovak::StartRoomMatchScreen();
}

void NetworkConnectionScreen::GoToBluetoothScreen()
{
    Ovak::SetMultiplayerMode(MultiplayerMode::Bluetooth);
    Ovak::StartBluetoothGameScreen();
}

void NetworkConnectionScreen::GoToMainMenu()
{
    Ovak::StartMainMenuScreen();
}

void NetworkConnectionScreen::OnHide()
{
    listener.Stop();
}

void NetworkConnectionScreen::Describe(Reflect::Fields<NetworkConnectionScreen>& f)
{
    using S = NetworkConnectionScreen;
    f.Base<OvakScreen>().Op("ConnectToServer", &S::ConnectToServer).Op("GoToLANScreen", &S::GoToLANScreen);
    f.Op("GoToBluetoothScreen", &S::GoToBluetoothScreen).Op("GoToMainMenu", &S::GoToMainMenu);
}

// ---- network options --------------------------------------------------------------------------------------------

void NetworkOptionsScreen::OnShow()
{
    OvakScreen::OnShow();
    Ovak::SetMultiplayerMode(MultiplayerMode::Online);
    if (inputDelaySlider)
        inputDelaySlider->SetValueWithoutNotify(float(Ovak::config->networkInputDelay));
    if (rollbackToggle)
        rollbackToggle->SetIsOnWithoutNotify(Ovak::config->rollbackEnabled);
}

void NetworkOptionsScreen::SetNetworkInputDelay(Platform::Slider* slider)
{
    if (!slider)
        return;
    const int32_t frames = int32_t(std::nearbyint(slider->value)); // the default rounding: halves to even
    SetText(inputDelayText, fmt::format("Input Delay:{}", frames));
    Ovak::SetNetworkInputDelay(frames);
}

void NetworkOptionsScreen::OnInputDelaySlider()
{
    SetNetworkInputDelay(inputDelaySlider.Get());
}

void NetworkOptionsScreen::ToggleNetworkRollback()
{
    if (rollbackToggle)
        Ovak::SetNetworkRollback(rollbackToggle->isOn);
}

void NetworkOptionsScreen::Disconnect()
{
    if (MultiplayerAPI* api = Ovak::MultiplayerAPI())
        api->Disconnect();
    Ovak::StartNetworkConnectionScreen();
}

void NetworkOptionsScreen::GoToRandomMatchScreen()
{
    Ovak::StartSearchMatchScreen();
}

void NetworkOptionsScreen::GoToRoomMatchScreen()
{
    Ovak::StartRoomMatchScreen();
}

void NetworkOptionsScreen::GoToMainMenu()
{
    Ovak::StartMainMenuScreen();
}

std::string NetworkOptionsScreen::GetIp() const
{
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return {};
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &found) != 0)
        return {};
    std::string last;
    for (const addrinfo* a = found; a; a = a->ai_next) {
        char text[NI_MAXHOST] = {};
        if (getnameinfo(a->ai_addr, a->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
            last = text;
    }
    freeaddrinfo(found);
    return last;
}

void NetworkOptionsScreen::Describe(Reflect::Fields<NetworkOptionsScreen>& f)
{
    using S = NetworkOptionsScreen;
    f.Base<OvakScreen>()("inputDelayText", &S::inputDelayText)("inputDelaySlider", &S::inputDelaySlider);
    f("rollbackToggle", &S::rollbackToggle);
    f.Op("GoToRandomMatchScreen", &S::GoToRandomMatchScreen).Op("GoToRoomMatchScreen", &S::GoToRoomMatchScreen);
    f.Op("SetNetworkInputDelay", &S::SetNetworkInputDelay).Op("OnInputDelaySlider", &S::OnInputDelaySlider);
    f.Op("ToggleNetworkRollback", &S::ToggleNetworkRollback).Op("Disconnect", &S::Disconnect);
    f.Op("GoToMainMenu", &S::GoToMainMenu);
}

// ---- room match -------------------------------------------------------------------------------------------------

void NetworkRoomMatchScreen::GoToMainMenu()
{
    Ovak::StartMainMenuScreen();
}

void NetworkRoomMatchScreen::GoToNetworkOptions()
{
    NetworkOptionsOrConnection();
}

void NetworkRoomMatchScreen::GoToHostGameScreen()
{
    Ovak::StartHostGameScreen();
}

void NetworkRoomMatchScreen::GoToJoinGameScreen()
{
    Ovak::StartJoinGameScreen();
}

void NetworkRoomMatchScreen::Describe(Reflect::Fields<NetworkRoomMatchScreen>& f)
{
    using S = NetworkRoomMatchScreen;
    f.Base<OvakScreen>().Op("GoToMainMenu", &S::GoToMainMenu).Op("GoToNetworkOptions", &S::GoToNetworkOptions);
    f.Op("GoToHostGameScreen", &S::GoToHostGameScreen).Op("GoToJoinGameScreen", &S::GoToJoinGameScreen);
}

// ---- hosting ----------------------------------------------------------------------------------------------------

void HostGameScreen::OnShow()
{
    OvakScreen::OnShow();
    MultiplayerAPI* api = listener.Listen(this);
    if (!api)
        return;
    api->OnMatchCreated.Subscribe(this, &HostGameScreen::OnMatchCreated);
    api->OnMatchCreationError.Subscribe(this, &HostGameScreen::OnMatchCreationError);
    api->OnPlayerConnectedToMatch.Subscribe(this, &HostGameScreen::OnPlayerConnectedToMatch);
}

void HostGameScreen::OnHide()
{
    listener.Stop();
}

void HostGameScreen::SetStatus(const std::string& text)
{
    SetText(connectionStatus, text);
}

void HostGameScreen::StartHostGame(Platform::InputField* nameField)
{
    SetStatus("Creating match...");
    if (createMatchButton)
        createMatchButton->SetInteractable(false);
    if (MultiplayerAPI* api = Ovak::MultiplayerAPI())
        api->CreateMatch(nameField ? nameField->text : std::string());
}

void HostGameScreen::StartRoomMatchScreen()
{
    LeaveMatch();
    Ovak::StartRoomMatchScreen();
}

void HostGameScreen::OnMatchCreated(const std::string& matchName)
{
    SetStatus("Waiting for players...");
    if (ConnectionLog())
        Log::Info("Match Created: {}", matchName);
}

void HostGameScreen::OnMatchCreationError()
{
    SetStatus("Error Creating Match");
    LogConnection("Error Creating Match.");
}

void HostGameScreen::OnPlayerConnectedToMatch(const std::string&)
{
    SetStatus("Player Connected. Starting Match...");
    LogConnection("(Host) Match Starting...");
    Ovak::StartNetworkGame(true, false);
}

void HostGameScreen::Describe(Reflect::Fields<HostGameScreen>& f)
{
    using S = HostGameScreen;
    f.Base<OvakScreen>()("connectionStatus", &S::connectionStatus)("createMatchButton", &S::createMatchButton);
    f.Op("StartHostGame", &S::StartHostGame).Op("StartRoomMatchScreen", &S::StartRoomMatchScreen);
}

void BluetoothHostGameScreen::Describe(Reflect::Fields<BluetoothHostGameScreen>& f)
{
    f.Base<HostGameScreen>();
}

// ---- joining ----------------------------------------------------------------------------------------------------

void JoinGameScreen::OnShow()
{
    OvakScreen::OnShow();
    MultiplayerAPI* api = listener.Listen(this);
    if (!api)
        return;
    api->OnJoined.Subscribe(this, &JoinGameScreen::OnJoined);
    api->OnJoinError.Subscribe(this, &JoinGameScreen::OnJoinError);
}

void JoinGameScreen::OnHide()
{
    listener.Stop();
}

void JoinGameScreen::SetStatus(const std::string& text)
{
    SetText(connectionStatus, text);
}

void JoinGameScreen::JoinGame(Platform::InputField* nameField)
{
    SetStatus("Joining match...");
    if (MultiplayerAPI* api = Ovak::MultiplayerAPI())
        api->JoinMatch(nameField ? nameField->text : std::string());
}

void JoinGameScreen::GoToRoomMatchScreen()
{
    Ovak::StartRoomMatchScreen();
}

void JoinGameScreen::GoToMainMenu()
{
    Ovak::StartMainMenuScreen();
}

void JoinGameScreen::OnJoined()
{
    SetStatus("Match Found! Starting...");
    LogConnection("Match Starting...");
    Ovak::StartNetworkGame(false, false);
}

void JoinGameScreen::OnJoinError()
{
    SetStatus("Could not join match.");
    LogConnection("Error Joining");
}

void JoinGameScreen::Describe(Reflect::Fields<JoinGameScreen>& f)
{
    using S = JoinGameScreen;
    f.Base<OvakScreen>()("connectionStatus", &S::connectionStatus);
    f.Op("JoinGame", &S::JoinGame).Op("GoToRoomMatchScreen", &S::GoToRoomMatchScreen);
    f.Op("GoToMainMenu", &S::GoToMainMenu);
}

void BluetoothJoinGameScreen::Describe(Reflect::Fields<BluetoothJoinGameScreen>& f)
{
    f.Base<JoinGameScreen>();
}

// ---- random match -----------------------------------------------------------------------------------------------

void RandomMatchScreen::OnShow()
{
    OvakScreen::OnShow();
    MultiplayerAPI* api = listener.Listen(this);
    if (!api)
        return;
    api->OnJoined.Subscribe(this, &RandomMatchScreen::OnJoined);
    api->OnPlayerConnectedToMatch.Subscribe(this, &RandomMatchScreen::OnPlayerConnectedToMatch);
    if (api->IsInsideLobby())
        api->JoinRandomOrCreateRoom();
    else
        api->OnJoinedLobby.Subscribe(this, &RandomMatchScreen::OnJoinedLobby);
}

void RandomMatchScreen::OnHide()
{
    listener.Stop();
}

void RandomMatchScreen::GoToMainMenuScreen()
{
    LeaveMatch();
    Ovak::StartMainMenuScreen();
}

void RandomMatchScreen::GoToNetworkOptionsScreen()
{
    LeaveMatch();
    Ovak::StartNetworkOptionsScreen();
}

void RandomMatchScreen::OnJoined()
{
    Log::Info("{}", "(OnJoined) Match Starting...");
    Ovak::StartNetworkGame(false, false);
}

void RandomMatchScreen::OnJoinedLobby()
{
    LogConnection("(Lobby Joined.");
    if (MultiplayerAPI* api = Ovak::MultiplayerAPI())
        api->JoinRandomOrCreateRoom();
}

void RandomMatchScreen::OnPlayerConnectedToMatch(const std::string&)
{
    Log::Info("{}", "(OnPlayerConnectedToMatch) Match Starting...");
    Ovak::StartNetworkGame(true, false);
}

void RandomMatchScreen::Describe(Reflect::Fields<RandomMatchScreen>& f)
{
    using S = RandomMatchScreen;
    f.Base<OvakScreen>().Op("GoToMainMenuScreen", &S::GoToMainMenuScreen);
    f.Op("GoToNetworkOptionsScreen", &S::GoToNetworkOptionsScreen);
}

// ---- local wireless ---------------------------------------------------------------------------------------------

void BluetoothGameScreen::GoToNetworkOptions()
{
    Ovak::StartNetworkOptionsScreen();
}

void BluetoothGameScreen::HostGame()
{
    Ovak::StartBluetoothHostGameScreen();
}

void BluetoothGameScreen::JoinGame()
{
    Ovak::StartBluetoothJoinGameScreen();
}

void BluetoothGameScreen::Describe(Reflect::Fields<BluetoothGameScreen>& f)
{
    using S = BluetoothGameScreen;
    f.Base<OvakScreen>().Op("GoToNetworkOptions", &S::GoToNetworkOptions).Op("HostGame", &S::HostGame);
    f.Op("JoinGame", &S::JoinGame);
}

// ---- connection lost --------------------------------------------------------------------------------------------

void ConnectionLostScreen::GoToMainMenu()
{
    Ovak::StartMainMenuScreen();
}

void ConnectionLostScreen::GoToNetworkOptionsScreen()
{
    NetworkOptionsOrConnection();
}

void ConnectionLostScreen::Describe(Reflect::Fields<ConnectionLostScreen>& f)
{
    using S = ConnectionLostScreen;
    f.Base<OvakScreen>().Op("GoToMainMenu", &S::GoToMainMenu);
    f.Op("GoToNetworkOptionsScreen", &S::GoToNetworkOptionsScreen);
}

// ---- online after-battle ----------------------------------------------------------------------------------------

void OnlineModeAfterBattleScreen::OnShow()
{
    OvakScreen::OnShow();
    if (MultiplayerAPI* api = listener.Listen(this))
        api->OnDisconnection.Subscribe(this, &OnlineModeAfterBattleScreen::OnPlayerDisconnection);
}

void OnlineModeAfterBattleScreen::OnHide()
{
    listener.Stop();
}

void OnlineModeAfterBattleScreen::OnPlayerDisconnection()
{
    listener.Stop();
    DisableMenuOption(RepeatBattleButton ? &RepeatBattleButton->gameObject() : nullptr);
    DisableMenuOption(CharacterSelectionButton ? &CharacterSelectionButton->gameObject() : nullptr);
    OvakScreenExtensions::HighlightOption(*this, OvakScreenExtensions::FindFirstSelectable(*this));
}

void OnlineModeAfterBattleScreen::RepeatBattle()
{
    TrySelectOption(Option::RepeatBattle, Ovak::GetLocalPlayer(), true);
}

void OnlineModeAfterBattleScreen::GoToCharacterSelectionScreen()
{
    TrySelectOption(Option::CharacterSelectionScreen, Ovak::GetLocalPlayer(), true);
}

void OnlineModeAfterBattleScreen::GoToSearchMatchScreen()
{
    TrySelectOption(Option::SearchNewMatch, Ovak::GetLocalPlayer(), true);
}

void OnlineModeAfterBattleScreen::GoToMainMenu()
{
    TrySelectOption(Option::MainMenu, Ovak::GetLocalPlayer(), true);
}

void OnlineModeAfterBattleScreen::TrySelectOption(Option option, int32_t player, bool sendToPeer)
{
    if (sendToPeer && Ovak::IsConnected() && Ovak::FluxCapacitor)
        Ovak::FluxCapacitor->RequestOptionSelection(player, int8_t(option));
    else
        SelectOption(int32_t(option), player);
}

void OnlineModeAfterBattleScreen::SelectOption(int32_t option, int32_t player)
{
    const bool local = player == Ovak::GetLocalPlayer();
    switch (Option(option)) {
    case Option::RepeatBattle:
    case Option::CharacterSelectionScreen:
        Agree(Option(option), local);
        return;
    case Option::SearchNewMatch:
    case Option::MainMenu:
        if (local) {
            Leave(Option(option));
        } else {
            DisableMenuOption(RepeatBattleButton ? &RepeatBattleButton->gameObject() : nullptr);
            DisableMenuOption(CharacterSelectionButton ? &CharacterSelectionButton->gameObject() : nullptr);
        }
        return;
    }
}

void OnlineModeAfterBattleScreen::Agree(Option option, bool local)
{
    const Platform::Ref<Platform::Button>& chosen =
        option == Option::RepeatBattle ? RepeatBattleButton : CharacterSelectionButton;
    HighlightMenuOption(chosen ? &chosen->gameObject() : nullptr);
    (local ? mySelection : opSelection) = option;
    if (!local && option == Option::CharacterSelectionScreen)
        DisableMenuOption(RepeatBattleButton ? &RepeatBattleButton->gameObject() : nullptr);
    if (local) {
        DisableMenuOption(RepeatBattleButton ? &RepeatBattleButton->gameObject() : nullptr);
        DisableMenuOption(CharacterSelectionButton ? &CharacterSelectionButton->gameObject() : nullptr);
    }
    const auto agreed = [](Option o) { return o == Option::RepeatBattle || o == Option::CharacterSelectionScreen; };
    if (!agreed(mySelection) || !agreed(opSelection))
        return; // the other side has not chosen yet
    if (mySelection == Option::RepeatBattle && opSelection == Option::RepeatBattle) {
        Ovak::StartLoadingBattleScreen();
    } else {
        Ovak::EndGame(true);
        Ovak::StartCharacterSelectionScreen();
    }
    Ovak::PauseGame(false);
}

void OnlineModeAfterBattleScreen::Leave(Option option)
{
    Ovak::EndGame(true);
    LeaveMatch();
    if (option == Option::SearchNewMatch)
        Ovak::StartSearchMatchScreen();
    else
        Ovak::StartMainMenuScreen();
    Ovak::PauseGame(false);
}

void OnlineModeAfterBattleScreen::DisableMenuOption(Platform::SceneObject* object)
{
    if (!object)
        return;
    if (Platform::Selectable* selectable = object->GetComponent<Platform::Selectable>())
        selectable->SetInteractable(false);
}

void OnlineModeAfterBattleScreen::HighlightMenuOption(Platform::SceneObject* object)
{
    if (!object)
        return;
    if (Platform::Image* image = object->GetComponent<Platform::Image>())
        image->color = highlightColor;
}

void OnlineModeAfterBattleScreen::Describe(Reflect::Fields<OnlineModeAfterBattleScreen>& f)
{
    using S = OnlineModeAfterBattleScreen;
    f.Base<OvakScreen>()("RepeatBattleButton", &S::RepeatBattleButton);
    f("CharacterSelectionButton", &S::CharacterSelectionButton)("highlightColor", &S::highlightColor);
    f("mySelection", &S::mySelection, Reflect::Field::RunTime)("opSelection", &S::opSelection, Reflect::Field::RunTime);
    f.Op("GoToCharacterSelectionScreen", &S::GoToCharacterSelectionScreen).Op("GoToMainMenu", &S::GoToMainMenu);
    f.Op("GoToSearchMatchScreen", &S::GoToSearchMatchScreen).Op("RepeatBattle", &S::RepeatBattle);
}

} // namespace Ovak3D
