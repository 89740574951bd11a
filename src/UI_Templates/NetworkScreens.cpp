/*
 * Runs the connection screen: it offers the services that are present, hands the chosen region to
 * the multiplayer back end and reports progress in a text line. OnShow sets up the buttons,
 * ConnectToServer disables them while the attempt runs, and one of the two initialization
 * callbacks then reports the result. Widget references may be unset, so each is tested before use.
 */
#include "UI_Templates/NetworkScreens.h"

#include "Core/Manager/Ovak.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/Widgets.h"

DefaultNetworkConnectionScreen::DefaultNetworkConnectionScreen()
    : regionDictionary{
          {"Best", ""},           {"Australia", "asia"},  {"Brazil", "au"},      {"Canada", "cae"},
          {"China", "cn"},        {"India", "eu"},        {"Japan", "in"},       {"Netherlands", "jp"},
          {"Singapore", "za"},    {"South Africa", "sa"}, {"South Korea", "kr"}, {"Turkey", "tr"},
          {"USA, Central", "us"}, {"USA, East", "usw"},   {"USA, West", "ussc"},
      }
{}

void DefaultNetworkConnectionScreen::OnShow()
{
    NetworkConnectionScreen::OnShow();
    SetInfo("");
    // Online play needs both the add-on and a configured service other than Disabled; the other
    // two buttons depend on an installed flag alone.
    if (buttonConnect)
        buttonConnect->SetInteractable(Ovak::IsNetworkAddonInstalled &&
                                       Ovak::config->networkOptions.networkService != Ovak3D::NetworkService::Disabled);
    if (buttonLAN)
        buttonLAN->SetInteractable(Ovak::IsMirrorInstalled);
    if (buttonBluetooth)
        buttonBluetooth->SetInteractable(Ovak::IsBluetoothAddonInstalled);
}

std::string DefaultNetworkConnectionScreen::RegionCode(const std::string& name) const
{
    // Names are compared exactly, case included, and the first match wins.
    for (const auto& [region, code] : regionDictionary)
        if (region == name)
            return code;
    return {};
}

// The option's text is looked up, not its index, so the labels must match the names in
// regionDictionary, while their order is free.
void DefaultNetworkConnectionScreen::ConnectToServer()
{
    // The region goes to the back end of the mode current before connecting switches to the online one.
    if (dropDown && dropDown->value >= 0 && size_t(dropDown->value) < dropDown->options.size())
        if (Ovak3D::MultiplayerAPI* api = Ovak::MultiplayerAPI())
            api->SetRegion(RegionCode(dropDown->options[size_t(dropDown->value)].text));
    NetworkConnectionScreen::ConnectToServer();
    SetButtonsInteractable(false);
    SetInfo("Connecting...");
}

void DefaultNetworkConnectionScreen::OnInitializationSuccessful()
{
    SetInfo("Connected");
    NetworkConnectionScreen::OnInitializationSuccessful();
}

void DefaultNetworkConnectionScreen::OnInitializationError()
{
    // The base runs first, so the button state and the message set here have the last word.
    NetworkConnectionScreen::OnInitializationError();
    SetButtonsInteractable(true);
    SetInfo("Connection Error");
}

void DefaultNetworkConnectionScreen::SetButtonsInteractable(bool interactable)
{
    // Pointers to the members let one loop serve all three buttons without copying the references.
    for (const Platform::Ref<Platform::Button>* button : {&buttonConnect, &buttonBluetooth, &buttonLAN})
        if (*button)
            (*button)->SetInteractable(interactable);
}

void DefaultNetworkConnectionScreen::SetInfo(const std::string& text)
{
    if (connectionInfo)
        connectionInfo->text = text;
}

void DefaultNetworkConnectionScreen::Describe(Reflect::Fields<DefaultNetworkConnectionScreen>& f)
{
    using S = DefaultNetworkConnectionScreen;
    f.Base<NetworkConnectionScreen>()("buttonConnect", &S::buttonConnect)("buttonBluetooth", &S::buttonBluetooth);
    f("buttonLAN", &S::buttonLAN)("connectionInfo", &S::connectionInfo)("dropDown", &S::dropDown);
}
