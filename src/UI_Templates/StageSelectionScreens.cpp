/*
 * Runs the stage choice that leads into the battle: a base screen with the selection rules, a grid
 * cursor built on it, and the game's own screen driven by a swipe picker. TrySelectStage is the
 * way in: offline it calls OnStageSelectionAllowed at once, while over the network it sends a
 * request whose answer arrives through SelectOption and ends in that same method. There a stage
 * index is checked, written to Ovak::config and followed by the battle's loading, and a negative
 * index steps back. stageHoverIndex is the cursor the screens share, and Ovak::config must be set
 * before they are used.
 */
#include "UI_Templates/StageSelectionScreens.h"

#include "Ads/AdvertisingFacade.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Netcode/FluxCapacitor.h"
#include "Core/UI/Base/OvakScreenExtensions.h"
#include "Platform/Ui/Graphic.h"
#include "Scripts/CustomCharacterSelection.h"
#include "Scripts/ResourceManager.h"
#include "Scripts/SwipeChildren.h"
#include "UI_Templates/ScreenHelpers.h"

using FPLibrary::Fix64;

namespace Ovak3D {

namespace {

int32_t StageCount()
{
    // The count is signed so that it compares directly with stage indexes, where a negative value
    // means a step back.
    return static_cast<int32_t>(Ovak::config->stages.size());
}

// A locked stage may be played only when it is being tried after a rewarded advertisement.
bool MayPlay(int32_t stageIndex)
{
    // Over the network player 1's device checks its own unlocks before the choice is sent.
    if (Ovak::IsConnected() && Ovak::GetLocalPlayer() != 1)
        return true;
    // Without a ResourceManager there is nothing to ask about locks, so the stage counts as
    // playable.
    if (!ResourceManager::Instance || ResourceManager::Instance->IsStageUnlocked(stageIndex))
        return true;
    CustomCharacterSelection* companion = ScreenHelpers::FindCompanion();
    return companion && companion->isTryStageLevel;
}

} // namespace

void StageSelectionScreen::OnShow()
{
    OvakScreen::OnShow();
    // With the choice cleared on entry, the first step back leaves the screen instead of undoing a
    // choice from an earlier visit.
    Ovak::config->selectedStage = nullptr;
}

void StageSelectionScreen::SelectOption(int32_t option, int32_t player)
{
    (void)player;
    OnStageSelectionAllowed(option);
}

void StageSelectionScreen::SetHoverIndex(int32_t stageIndex)
{
    // An index out of range is ignored and the hover keeps its old value.
    if (stageIndex >= 0 && stageIndex < StageCount())
        stageHoverIndex = stageIndex;
}

// Carries out a choice that has been decided. An index past the last stage, or a stage that
// MayPlay refuses, is dropped without sound or message. A negative index steps back by one level:
// it clears a chosen stage and stays here, or, with none chosen, plays the cancel sound and asks
// for the character selection.
void StageSelectionScreen::OnStageSelectionAllowed(int32_t stageIndex)
{
    if (stageIndex >= StageCount())
        return;
    if (stageIndex >= 0) {
        if (!MayPlay(stageIndex))
            return;
        // The hover follows the choice, which matters when the choice was made on the peer's
        // device.
        SetHoverIndex(stageIndex);
        Ovak::config->selectedStage = Ovak::config->stages[static_cast<size_t>(stageIndex)];
        StartLoadingBattleScreen();
        return;
    }
    if (Ovak::config->selectedStage) {
        Ovak::config->selectedStage = nullptr;
        return;
    }
    Ovak::PlaySound(cancelSound);
    GoToCharacterSelectionScreen();
}

void StageSelectionScreen::TrySelectStage(int32_t stageIndex)
{
    if (!Ovak::IsConnected()) {
        OnStageSelectionAllowed(stageIndex);
        return;
    }
    // Over the network player 1 chooses the stage; either side may step back. The choice goes to the peer and
    // comes back to both sides through SelectOption.
    const int32_t local = Ovak::GetLocalPlayer();
    // The index is narrowed to int8_t, whose range holds the step back, -1, and stage indexes up
    // to 127. A stage picked by player 2 is not sent.
    if ((stageIndex < 0 || local == 1) && Ovak::FluxCapacitor)
        Ovak::FluxCapacitor->RequestOptionSelection(local, int8_t(stageIndex));
}

void StageSelectionScreen::TryDeselectStage()
{
    TrySelectStage(-1);
}

void StageSelectionScreen::GoToCharacterSelectionScreen()
{
    if (Ovak::gameMode == GameMode::NetworkGame) {
        Ovak::config->selectedStage = nullptr;
        TrySelectStage(-1);
        return;
    }
    StartLoadingCharacterSelectionScreen();
}

void StageSelectionScreen::GoToLoadingBattleScreen()
{
    StartLoadingBattleScreen();
}

void StageSelectionScreen::StartLoadingCharacterSelectionScreen()
{
    Ovak::StartCharacterSelectionScreen();
}

void StageSelectionScreen::StartLoadingBattleScreen()
{
    if (fadeBeforeGoingToLoadingBattleScreen)
        Ovak::StartLoadingBattleScreen();
    else
        Ovak::StartLoadingBattleScreen(0);
}

void StageSelectionScreen::Describe(Reflect::Fields<StageSelectionScreen>& f)
{
    using S = StageSelectionScreen;
    f.Base<OvakScreen>()("fadeBeforeGoingToLoadingBattleScreen", &S::fadeBeforeGoingToLoadingBattleScreen);
    f("stageHoverIndex", &S::stageHoverIndex);
    f.Op("GoToCharacterSelectionScreen", &S::GoToCharacterSelectionScreen);
    f.Op("GoToLoadingBattleScreen", &S::GoToLoadingBattleScreen);
    // The form that takes an index is registered as TrySelectStageAt; the name TrySelectStage goes
    // to the form without arguments in DefaultStageSelectionScreen.
    f.Op("TrySelectStageAt", &S::TrySelectStage).Op("TryDeselectStage", &S::TryDeselectStage);
}

// ---- grid ---------------------------------------------------------------------------------------------------------

int32_t GridStageSelectionScreen::Rows() const
{
    // At least one stage per row, since a 0 here would divide by zero. The division rounds up: 7
    // stages in rows of 3 give (7 + 2) / 3 = 3 rows. An empty list still counts as one row, which
    // keeps the modulo in the cursor moves valid.
    const int32_t perRow = std::max(stagesPerRow, 1);
    return std::max((StageCount() + perRow - 1) / perRow, 1);
}

void GridStageSelectionScreen::MoveCursorDown()
{
    const int32_t perRow = std::max(stagesPerRow, 1);
    const int32_t row = stageHoverIndex / perRow, column = stageHoverIndex % perRow;
    // Wraps from the last row to the first in the same column: with 6 stages in rows of 3, index 4
    // is row 1, column 1, and moves to row 0, index 1.
    MoveCursor(((row + 1) % Rows()) * perRow + column);
}

void GridStageSelectionScreen::MoveCursorUp()
{
    const int32_t perRow = std::max(stagesPerRow, 1);
    const int32_t row = stageHoverIndex / perRow, column = stageHoverIndex % perRow;
    // Rows() is added before the modulo because C++ gives a negative remainder for a negative
    // operand. With 6 stages in rows of 3, index 1 goes from row 0 to (0 + 2 - 1) % 2 = 1, index
    // 4.
    MoveCursor(((row + Rows() - 1) % Rows()) * perRow + column);
}

void GridStageSelectionScreen::MoveCursorRight()
{
    const int32_t perRow = std::max(stagesPerRow, 1);
    const int32_t row = stageHoverIndex / perRow, column = stageHoverIndex % perRow;
    // Stays in its row: with rows of 3, index 5 wraps to index 3, not on to the next row.
    MoveCursor(row * perRow + (column + 1) % perRow);
}

void GridStageSelectionScreen::MoveCursorLeft()
{
    const int32_t perRow = std::max(stagesPerRow, 1);
    const int32_t row = stageHoverIndex / perRow, column = stageHoverIndex % perRow;
    // The mirror of MoveCursorRight: with rows of 3, index 3 wraps to index 5.
    MoveCursor(row * perRow + (column + perRow - 1) % perRow);
}

void GridStageSelectionScreen::MoveCursor(int32_t stageIndex)
{
    Ovak::PlaySound(moveCursorSound);
    stageHoverIndex = stageIndex;
}

void GridStageSelectionScreen::Describe(Reflect::Fields<GridStageSelectionScreen>& f)
{
    using S = GridStageSelectionScreen;
    f.Base<StageSelectionScreen>()("stagesPerRow", &S::stagesPerRow);
    f.Op("MoveCursorDown", &S::MoveCursorDown).Op("MoveCursorLeft", &S::MoveCursorLeft);
    f.Op("MoveCursorRight", &S::MoveCursorRight).Op("MoveCursorUp", &S::MoveCursorUp);
}

} // namespace Ovak3D

// ---- the game's template ------------------------------------------------------------------------------------------

SwipeChildren* DefaultStageSelectionScreen::Picker() const
{
    // Looked up on each call and not cached. The result can be null, so callers test it before
    // use.
    return gameObject().GetComponentInChildren<SwipeChildren>(true);
}

void DefaultStageSelectionScreen::OnShow()
{
    StageSelectionScreen::OnShow();
    if (SwipeChildren* picker = Picker())
        stageHoverIndex = picker->targetIndex;
    // Called even when the hover has not changed, because this is what fills in the stage's name
    // and screenshot for the first display.
    SetHoverIndex(stageHoverIndex);
}

void DefaultStageSelectionScreen::SetHoverIndex(int32_t stageIndex)
{
    StageSelectionScreen::SetHoverIndex(stageIndex);
    // The base method gives no sign that it refused an index, so the range is tested again before
    // the stage list is read.
    if (stageIndex < 0 || stageIndex >= Ovak3D::StageCount())
        return;
    const auto& stage = Ovak::config->stages[static_cast<size_t>(stageIndex)];
    if (nameStage)
        nameStage->text = stage->stageName;
    if (screenshotStage && stage->screenshot)
        screenshotStage->sprite = ScreenHelpers::WholeSprite(stage->screenshot);
}

void DefaultStageSelectionScreen::FollowPicker()
{
    SwipeChildren* picker = Picker();
    // Comparing first avoids needless work: SetHoverIndex builds a new sprite for a stage with a
    // screenshot, and this runs on each fixed update.
    if (picker && picker->targetIndex != stageHoverIndex)
        SetHoverIndex(picker->targetIndex);
}

void DefaultStageSelectionScreen::DoFixedUpdate(const Ovak3D::InputDictionary* player1PreviousInputs,
                                                const Ovak3D::InputDictionary* player1CurrentInputs,
                                                const Ovak3D::InputDictionary* player2PreviousInputs,
                                                const Ovak3D::InputDictionary* player2CurrentInputs)
{
    // Comes before the input is handled, so that a card reached by swiping is already the hovered
    // stage when a cursor move or a confirm arrives.
    FollowPicker();
    using Ext = Ovak3D::OvakScreenExtensions;
    const Ext::MoveCursorCallback move(
        [this](Fix64 h, Fix64 v, bool hDown, bool vDown, bool confirm, bool cancel, const Clip& sound) {
            HighlightStage(h, v, hDown, vDown, confirm, cancel, sound);
        },
        moveCursorSound);
    const Ext::ActionCallback confirm([this](const Clip& sound) { TrySelectStage(sound); }, selectSound);
    const Ext::ActionCallback cancel([this](const Clip& sound) { TryDeselectStage(sound); }, cancelSound);
    Ext::SpecialNavigationSystem(*this, player1PreviousInputs, player1CurrentInputs, player2PreviousInputs,
                                 player2CurrentInputs, move, confirm, cancel);
}

void DefaultStageSelectionScreen::HighlightStage(Fix64 horizontalAxis, Fix64, bool horizontalAxisDown, bool, bool, bool,
                                                 const Clip&)
{
    // The axis value alone moves nothing; the horizontalAxisDown flag must be set too. The sign
    // then picks the direction, and zero does nothing. The clip goes unused because NextStage and
    // PreviousStage play moveCursorSound themselves.
    if (!horizontalAxisDown)
        return;
    if (horizontalAxis > Fix64(0))
        NextStage();
    else if (horizontalAxis < Fix64(0))
        PreviousStage();
}

// With the picker the hover is the picker's card, so what is shown is what confirm takes; the picker stops at
// its ends. Without one the hover wraps around.
void DefaultStageSelectionScreen::NextStage()
{
    Ovak::PlaySound(moveCursorSound);
    if (SwipeChildren* picker = Picker()) {
        picker->Next();
        // The picker decides where it lands, so the hover is read back from it and not counted up
        // here.
        SetHoverIndex(picker->targetIndex);
        return;
    }
    const int32_t count = Ovak3D::StageCount();
    // With 5 stages, index 4 goes to 5 % 5 = 0. The test on count keeps an empty list from a
    // modulo by zero.
    if (count > 0)
        SetHoverIndex((stageHoverIndex + 1) % count);
}

void DefaultStageSelectionScreen::PreviousStage()
{
    Ovak::PlaySound(moveCursorSound);
    if (SwipeChildren* picker = Picker()) {
        picker->Previous();
        SetHoverIndex(picker->targetIndex);
        return;
    }
    const int32_t count = Ovak3D::StageCount();
    // Adding count first keeps the operand from going negative: with 5 stages, index 0 goes to (5
    // + 0 - 1) % 5 = 4.
    if (count > 0)
        SetHoverIndex((count + stageHoverIndex - 1) % count);
}

void DefaultStageSelectionScreen::TrySelectStage(const Clip&)
{
    TrySelectStage();
}

void DefaultStageSelectionScreen::TrySelectStage()
{
    // Takes the picker's current target and not stageHoverIndex, so a swipe made since the last
    // FollowPicker counts. The base method is named in full to reach the form that takes an index.
    if (SwipeChildren* picker = Picker())
        StageSelectionScreen::TrySelectStage(picker->targetIndex);
}

void DefaultStageSelectionScreen::TryDeselectStage(const Clip&)
{
    StageSelectionScreen::TryDeselectStage();
}

void DefaultStageSelectionScreen::TryStagewithAd()
{
    if (CustomCharacterSelection* companion = ScreenHelpers::FindCompanion())
        companion->isTryStageLevel = true;
    Ads::AdvertisingFacade* ads = Ads::AdvertisingFacade::Current();
    if (!ads)
        return;
    // The callback holds a reference and not a plain this, and tests it before use, because the
    // screen may be gone by the time the reward arrives. The selection then takes the usual path
    // through TrySelectStage, where MayPlay looks at isTryStageLevel.
    Platform::Ref<DefaultStageSelectionScreen> self = this;
    ads->ShowRewardedAd([self](const Ads::Reward&) {
        if (self)
            self->TrySelectStage();
    });
}

void DefaultStageSelectionScreen::Describe(Reflect::Fields<DefaultStageSelectionScreen>& f)
{
    using S = DefaultStageSelectionScreen;
    f.Base<StageSelectionScreen>()("namePlayer1", &S::namePlayer1)("namePlayer2", &S::namePlayer2);
    f("nameStage", &S::nameStage)("portraitPlayer1", &S::portraitPlayer1)("portraitPlayer2", &S::portraitPlayer2);
    f("screenshotStage", &S::screenshotStage)("rawImageL", &S::rawImageL)("rawImageR", &S::rawImageR);
    f.Op("NextStage", &S::NextStage).Op("PreviousStage", &S::PreviousStage);
    // TrySelectStage is overloaded, so the cast is needed to pick the form without arguments.
    f.Op("TrySelectStage", static_cast<void (S::*)()>(&S::TrySelectStage));
    f.Op("TryStagewithAd", &S::TryStagewithAd);
}
