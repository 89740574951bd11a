#pragma once
// The move shop: a screen in which the player buys extra moves with coins. It lists every shop move as an entry,
// shows the selected move's inputs as a row of icons (plus signs between them), and buys it through the wallet.
// A bought move is recorded under its name, the name by which the fight asks whether a character may perform it.
// The hub shows the shop as a custom screen and destroys it when it hides it, so every visit starts fresh; its
// exit returns to the main menu. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Base/OvakScreen.h"
#include "Platform/Ui/Graphic.h"

namespace Platform {
class Button;
class RawImage;
class Sprite;
class Template;
class VideoClip;
class VideoPlayer;
} // namespace Platform

class ShopManager;

// One move for sale (an editor-made data asset).
struct MoveData
{
    int32_t moveIndex = 0; // not read by the shop
    // The name shown and the key of the purchase record; it must equal the name by which the fight asks.
    std::string moveName;
    int32_t price = 0;                                        // coins
    std::shared_ptr<Platform::Sprite> icon;                   // on the move's list entry
    std::shared_ptr<Platform::VideoClip> previewVideo;        // may be empty
    std::vector<std::shared_ptr<Platform::Sprite>> moveIcons; // the inputs of the move, in order

    static void Describe(Reflect::Fields<MoveData>& f);
};

// One entry of the shop's list.
class MoveButton : public Platform::Component
{
    VELLMOR_COMPONENT(MoveButton)
public:
    Platform::Ref<Platform::Text> moveNameText;
    Platform::Ref<Platform::Text> priceText; // its parent object is the price badge
    Platform::Ref<Platform::Image> moveIconImage;
    Platform::Ref<Platform::Button> button;
    Platform::Ref<Platform::Image> background;        // may be empty
    Platform::Ref<Platform::SceneObject> equipedicon; // the bought mark
    std::shared_ptr<MoveData> moveData;
    Platform::Ref<ShopManager> shopManager;
    Platform::Color normalColor{1, 1, 1, 1};
    Platform::Color selectedColor{0, 1, 0, 1};

    // Fills the entry from the move and binds its button to the shop.
    void Init(const std::shared_ptr<MoveData>& data, ShopManager* manager);
    // The bought mark shows exactly when the wallet has the move, the price badge exactly when it has not.
    void UpdateUI();
    void SetSelected(bool selected);
    void OnClick();

    static void Describe(Reflect::Fields<MoveButton>& f);
};

class ShopManager : public Ovak3D::OvakScreen
{
    VELLMOR_COMPONENT(ShopManager)
public:
    Platform::Ref<Platform::Transform> contentParent;     // parent of the list entries
    std::shared_ptr<Platform::Template> moveButtonPrefab; // one list entry, carrying a MoveButton
    Platform::Ref<Platform::VideoPlayer> videoPlayer;     // plays the selected move's preview
    Platform::Ref<Platform::RawImage> videoDisplay;       // shows the selected move's preview
    Platform::Ref<Platform::Button> purchaseButton;
    Platform::Ref<Platform::Text> coinsText;
    Platform::Ref<Platform::Transform> iconsContainer; // parent of the input icons
    std::shared_ptr<Platform::Template> iconPrefab;    // one input icon; the image sits on its first child
    std::shared_ptr<Platform::Template> plusPrefab;    // the plus sign between two icons; may be empty
    Platform::Ref<Platform::SceneObject> purchasedPopup;
    Platform::Ref<Platform::SceneObject> notEnoughCoinsPopup;
    std::vector<std::shared_ptr<MoveData>> allMoves; // in list order
    std::shared_ptr<MoveData> selectedMove;          // empty until a move is selected
    int32_t coins = 0;                               // the balance as the shop saw it when it opened
    std::vector<Platform::Ref<MoveButton>> moveButtons;

    // Waits 0.1 s of game time, then shows the main menu.
    virtual void GoToMainMenuScreen();

    // Selection: the entry is marked, its preview played, the input icons rebuilt, the purchase button shown when
    // not bought.
    void SelectMove(const std::shared_ptr<MoveData>& move, MoveButton* clickedButton);
    // Buys the selected move: the popup of the result shows for 2 s.
    void OnPurchase();
    void HidePurchasedPopup();
    void HideNotEnoughCoinsPopup();

    void Start() override;

    static void Describe(Reflect::Fields<ShopManager>& f);

private:
    void PlayPreview(const MoveData& move);
    void RebuildIcons(const MoveData& move);
    Platform::Routine ToMainMenu();
    static bool Bought(const std::string& moveName);
};
