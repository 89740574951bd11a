/*
 * Builds the list of moves once in Start, then reacts to clicks. An entry's button calls
 * MoveButton::OnClick, which hands its move and itself to SelectMove; that marks the entry, shows
 * the preview and icons, and offers the purchase button if the move is not owned. OnPurchase works
 * on the move SelectMove stored, lets the wallet take the coins, records the move and refreshes
 * the entries. Ownership is asked of the wallet each time, while the balance is a copy renewed
 * after each purchase attempt.
 */
#include "Scripts/ShopManager.h"

#include "Core/Manager/Ovak.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Texture.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Video/VideoPlayer.h"
#include "Scripts/ResourceManager.h"

void MoveData::Describe(Reflect::Fields<MoveData>& f)
{
    f("moveIndex", &MoveData::moveIndex)("moveName", &MoveData::moveName)("price", &MoveData::price)(
        "icon", &MoveData::icon)("previewVideo", &MoveData::previewVideo)("moveIcons", &MoveData::moveIcons);
}

// ---- one entry ------------------------------------------------------------------------------------------------

void MoveButton::Init(const std::shared_ptr<MoveData>& data, ShopManager* manager)
{
    // The move and the shop are stored before anything else, because UpdateUI below reads moveData
    // and a later click reads shopManager. The data must not be null; Start skips empty list
    // places before it gets here.
    moveData = data;
    shopManager = manager;
    if (moveNameText)
        moveNameText->text = data->moveName;
    if (priceText)
        priceText->text = std::to_string(data->price);
    if (moveIconImage)
        moveIconImage->sprite = data->icon;
    UpdateUI();
    if (button)
        button->onClick.AddListener(this, &MoveButton::OnClick);
    SetSelected(false);
}

void MoveButton::UpdateUI()
{
    // Without a wallet or a move the entry counts as not bought, so it shows its price and no
    // bought mark.
    const bool bought =
        moveData && ResourceManager::Instance && ResourceManager::Instance->IsMoveUnlocked(moveData->moveName);
    if (equipedicon)
        equipedicon->SetActive(bought);
    // The whole badge is switched through the text's parent, so its other children disappear
    // together with the number.
    if (priceText && priceText->transform().parent())
        priceText->transform().parent()->gameObject().SetActive(!bought);
}

void MoveButton::SetSelected(bool selected)
{
    if (background)
        background->color = selected ? selectedColor : normalColor;
}

void MoveButton::OnClick()
{
    // The entry passes itself along because SelectMove tells the clicked entry from the others by
    // its address.
    if (shopManager)
        shopManager->SelectMove(moveData, this);
}

void MoveButton::Describe(Reflect::Fields<MoveButton>& f)
{
    f.Base<Platform::Component>();
    f("moveNameText", &MoveButton::moveNameText)("priceText", &MoveButton::priceText)("moveIconImage",
                                                                                      &MoveButton::moveIconImage)(
        "button", &MoveButton::button)("background", &MoveButton::background)("equipedicon", &MoveButton::equipedicon)(
        "moveData", &MoveButton::moveData)("shopManager", &MoveButton::shopManager)(
        "normalColor", &MoveButton::normalColor)("selectedColor", &MoveButton::selectedColor);
    f.Op("OnClick", &MoveButton::OnClick);
}

// ---- the shop -------------------------------------------------------------------------------------------------

bool ShopManager::Bought(const std::string& moveName)
{
    return ResourceManager::Instance && ResourceManager::Instance->IsMoveUnlocked(moveName);
}

void ShopManager::Start()
{
    // Without a wallet the shop still opens, with a balance of 0.
    coins = ResourceManager::Instance ? ResourceManager::Instance->GetCoins() : 0;
    if (coinsText)
        coinsText->text = std::to_string(coins);
    moveButtons.clear();
    if (moveButtonPrefab && contentParent)
        for (const auto& move : allMoves) {
            if (!move)
                continue;
            Platform::SceneObject& entry = Platform::Instantiate(*moveButtonPrefab, contentParent.Get());
            MoveButton* button = entry.GetComponent<MoveButton>();
            // All entries come from the same template, so if one copy lacks the component the next
            // would too, and the loop ends instead of logging the same error for each move.
            if (!button) {
                Log::Error("The shop's entry template carries no MoveButton");
                break;
            }
            button->Init(move, this);
            moveButtons.emplace_back(button);
        }
    // No clip is loaded until a move is selected; PlayPreview sets one.
    if (videoPlayer) {
        videoPlayer->Stop();
        videoPlayer->clip = nullptr;
    }
    if (purchaseButton) {
        purchaseButton->onClick.AddListener(this, &ShopManager::OnPurchase);
        // Hidden until SelectMove has a move to sell.
        purchaseButton->gameObject().SetActive(false);
    }
}

void ShopManager::SelectMove(const std::shared_ptr<MoveData>& move, MoveButton* clickedButton)
{
    selectedMove = move;
    // The loop visits all entries, not just the old and the new one, so no earlier mark can
    // remain. A null clickedButton matches no live entry and clears the marks.
    for (const auto& entry : moveButtons)
        if (entry)
            entry->SetSelected(entry.Get() == clickedButton);
    if (move) {
        PlayPreview(*move);
        RebuildIcons(*move);
    }
    // A null move hides the button, and so does an owned one; the test on move comes first because
    // its name is read next.
    if (purchaseButton)
        purchaseButton->gameObject().SetActive(move && !Bought(move->moveName));
}

void ShopManager::PlayPreview(const MoveData& move)
{
    // Without a preview the player keeps what it showed.
    if (!move.previewVideo || !videoPlayer)
        return;
    // The old clip is stopped before it is replaced, and the new one is prepared before its
    // texture is taken.
    videoPlayer->Stop();
    videoPlayer->clip = move.previewVideo;
    videoPlayer->Prepare();
    // If the clip could not be prepared, the display is left untouched and nothing is played.
    if (!videoPlayer->isPrepared())
        return;
    if (videoDisplay) {
        videoDisplay->image = videoPlayer->texture();
        videoDisplay->texture = nullptr;
        videoDisplay->SetEnabled(true);
    }
    videoPlayer->Play();
}

void ShopManager::RebuildIcons(const MoveData& move)
{
    if (!iconsContainer)
        return;
    // The loop runs over a copy of the child list, so removing children cannot disturb the
    // iteration.
    for (Platform::Transform* child : std::vector<Platform::Transform*>(iconsContainer->Children()))
        Platform::Destroy(&child->gameObject());
    for (size_t i = 0; i < move.moveIcons.size(); ++i) {
        if (iconPrefab) {
            Platform::SceneObject& icon = Platform::Instantiate(*iconPrefab, iconsContainer.Get());
            // An icon copy without a child, or whose first child carries no image, keeps the look
            // of its template.
            if (icon.transform().childCount() > 0)
                if (auto* image = icon.transform().GetChild(0)->gameObject().GetComponent<Platform::Image>())
                    image->sprite = move.moveIcons[i];
        }
        // A plus follows each icon except the last: three icons give icon, plus, icon, plus, icon,
        // and a single icon gets none.
        if (plusPrefab && i + 1 < move.moveIcons.size())
            Platform::Instantiate(*plusPrefab, iconsContainer.Get());
    }
}

void ShopManager::OnPurchase()
{
    // Ownership is checked again here, so a second press on a bought move costs nothing.
    if (!selectedMove || Bought(selectedMove->moveName) || !ResourceManager::Instance)
        return;
    ResourceManager& wallet = *ResourceManager::Instance;
    // The wallet decides: the move is recorded only when the spend went through.
    if (coins < selectedMove->price || !wallet.SpendCoins(selectedMove->price)) {
        // A refusal also renews the shop's copy of the balance, so the next press is judged by
        // what the wallet holds now.
        coins = wallet.GetCoins();
        if (coinsText)
            coinsText->text = std::to_string(coins);
        if (notEnoughCoinsPopup)
            notEnoughCoinsPopup->SetActive(true);
        Invoke(&ShopManager::HideNotEnoughCoinsPopup, 2.0);
        return;
    }
    // Comes after the spend; the name is the same key that Bought and the entries ask for.
    wallet.UnlockMove(selectedMove->moveName);
    coins = wallet.GetCoins();
    if (purchasedPopup)
        purchasedPopup->SetActive(true);
    Invoke(&ShopManager::HidePurchasedPopup, 2.0);
    if (coinsText)
        coinsText->text = std::to_string(coins);
    // Each entry asks the wallet again, so the one just bought changes from its price badge to the
    // bought mark.
    for (const auto& entry : moveButtons)
        if (entry)
            entry->UpdateUI();
    if (purchaseButton)
        purchaseButton->gameObject().SetActive(false);
}

void ShopManager::HidePurchasedPopup()
{
    if (purchasedPopup)
        purchasedPopup->SetActive(false);
}

void ShopManager::HideNotEnoughCoinsPopup()
{
    if (notEnoughCoinsPopup)
        notEnoughCoinsPopup->SetActive(false);
}

void ShopManager::GoToMainMenuScreen()
{
    StartRoutine(ToMainMenu());
}

Platform::Routine ShopManager::ToMainMenu()
{
    co_await Platform::Wait(0.1);
    // Kept as the last step of the routine: the hub destroys the shop when it hides it, so nothing
    // after this call could rely on the object.
    Ovak::StartMainMenuScreen();
}

void ShopManager::Describe(Reflect::Fields<ShopManager>& f)
{
    f.Base<Ovak3D::OvakScreen>();
    // The fields marked RunTime are filled by Start and SelectMove while the shop is open; the
    // others are its references and its list of moves.
    f("contentParent", &ShopManager::contentParent)("moveButtonPrefab", &ShopManager::moveButtonPrefab)(
        "videoPlayer", &ShopManager::videoPlayer)("videoDisplay", &ShopManager::videoDisplay)(
        "purchaseButton", &ShopManager::purchaseButton)("coinsText", &ShopManager::coinsText)(
        "iconsContainer",
        &ShopManager::iconsContainer)("iconPrefab", &ShopManager::iconPrefab)("plusPrefab", &ShopManager::plusPrefab)(
        "purchasedPopup", &ShopManager::purchasedPopup)("notEnoughCoinsPopup", &ShopManager::notEnoughCoinsPopup)(
        "allMoves", &ShopManager::allMoves)("selectedMove", &ShopManager::selectedMove, Reflect::Field::RunTime)(
        "coins", &ShopManager::coins, Reflect::Field::RunTime)("moveButtons", &ShopManager::moveButtons,
                                                               Reflect::Field::RunTime);
    f.Op("GoToMainMenuScreen", &ShopManager::GoToMainMenuScreen)
        .Op("OnPurchase", &ShopManager::OnPurchase)
        .Op("HidePurchasedPopup", &ShopManager::HidePurchasedPopup)
        .Op("HideNotEnoughCoinsPopup", &ShopManager::HideNotEnoughCoinsPopup);
}
