#pragma once
// The game's network screens. The connection screen offers the services present and a region choice; the others
// only run their base screens.
#include <string>
#include <utility>
#include <vector>

#include "Core/UI/NetworkScreens.h"

namespace Platform {
class Dropdown;
} // namespace Platform

class DefaultNetworkConnectionScreen : public Ovak3D::NetworkConnectionScreen
{
    VELLMOR_COMPONENT(DefaultNetworkConnectionScreen)
public:
    DefaultNetworkConnectionScreen();

    Platform::Ref<Platform::Button> buttonConnect;
    Platform::Ref<Platform::Button> buttonBluetooth;
    Platform::Ref<Platform::Button> buttonLAN;
    Platform::Ref<Platform::Text> connectionInfo;
    Platform::Ref<Platform::Dropdown> dropDown; // region names
    // Region name to the code the online service knows it by, in the order the names are offered.
    std::vector<std::pair<std::string, std::string>> regionDictionary;

    // Each button is interactable only when its service is present.
    void OnShow() override;
    // Gives the chosen region's code to the back end, then connects; the buttons wait meanwhile.
    void ConnectToServer() override;
    void OnInitializationSuccessful() override;
    void OnInitializationError() override;

    // The code of a region name; empty for an unknown name.
    std::string RegionCode(const std::string& name) const;

    static void Describe(Reflect::Fields<DefaultNetworkConnectionScreen>& f);

private:
    void SetButtonsInteractable(bool interactable);
    void SetInfo(const std::string& text);
};

#define VELLMOR_PLAIN_SCREEN(NAME, BASE)                                                                               \
    class NAME : public Ovak3D::BASE                                                                                   \
    {                                                                                                                  \
        VELLMOR_COMPONENT(NAME)                                                                                        \
    public:                                                                                                            \
        static void Describe(Reflect::Fields<NAME>& f) { f.Base<Ovak3D::BASE>(); }                                     \
    };

VELLMOR_PLAIN_SCREEN(DefaultNetworkOptionsScreen, NetworkOptionsScreen)
VELLMOR_PLAIN_SCREEN(DefaultRoomMatchScreen, NetworkRoomMatchScreen)
VELLMOR_PLAIN_SCREEN(DefaultHostGameScreen, HostGameScreen)
VELLMOR_PLAIN_SCREEN(DefaultBluetoothHostGameScreen, BluetoothHostGameScreen)
VELLMOR_PLAIN_SCREEN(DefaultJoinGameScreen, JoinGameScreen)
VELLMOR_PLAIN_SCREEN(DefaultBluetoothJoinGameScreen, BluetoothJoinGameScreen)
VELLMOR_PLAIN_SCREEN(DefaultRandomMatchScreen, RandomMatchScreen)
VELLMOR_PLAIN_SCREEN(DefaultBluetoothGameScreen, BluetoothGameScreen)
VELLMOR_PLAIN_SCREEN(DefaultConnectionLostScreen, ConnectionLostScreen)
VELLMOR_PLAIN_SCREEN(DefaultOnlineModeAfterBattleScreen, OnlineModeAfterBattleScreen)

#undef VELLMOR_PLAIN_SCREEN
