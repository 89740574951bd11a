#pragma once
// Stage selection: the rules (a hovered stage, selecting one starts the loading screen, cancelling goes back),
// the game's template that follows the swipe-card picker and can try a locked stage after a rewarded
// advertisement, and a grid variant.
#include <cstdint>

#include "Core/FPLibrary/Fix64.h"
#include "Core/UI/Base/OvakScreen.h"

namespace Platform {
class Image;
class Text;
} // namespace Platform
class SwipeChildren;

namespace Ovak3D {

class StageSelectionScreen : public OvakScreen
{
    VELLMOR_COMPONENT(StageSelectionScreen)
public:
    bool fadeBeforeGoingToLoadingBattleScreen = false;
    int32_t stageHoverIndex = 0;

    virtual void GoToCharacterSelectionScreen();
    virtual void GoToLoadingBattleScreen();
    // Stored when it is a position of the configured stages.
    virtual void SetHoverIndex(int32_t stageIndex);
    virtual void StartLoadingCharacterSelectionScreen();
    virtual void StartLoadingBattleScreen();

    // Clears the selected stage.
    void OnShow() override;
    void SelectOption(int32_t option, int32_t player) override;

    // A stage position selects it and starts the loading screen; a position past the stages does nothing; a
    // negative one clears the selected stage, or with none selected goes back. A locked stage is refused unless
    // it is being tried after a rewarded advertisement; the wallet is asked at that moment, so a stage bought a
    // moment ago is taken.
    void OnStageSelectionAllowed(int32_t stageIndex);
    void TrySelectStage(int32_t stageIndex);
    void TryDeselectStage();

    static void Describe(Reflect::Fields<StageSelectionScreen>& f);
};

// Stages in rows of `stagesPerRow`; the cursor wraps within its row and column. In a last, partial row the
// cursor may stand past the last stage, where selecting does nothing.
class GridStageSelectionScreen : public StageSelectionScreen
{
    VELLMOR_COMPONENT(GridStageSelectionScreen)
public:
    int32_t stagesPerRow = 4;

    virtual void MoveCursorDown();
    virtual void MoveCursorLeft();
    virtual void MoveCursorRight();
    virtual void MoveCursorUp();
    // Plays the cursor sound and stores the position (also one past the stages).
    virtual void MoveCursor(int32_t stageIndex);

    static void Describe(Reflect::Fields<GridStageSelectionScreen>& f);

private:
    int32_t Rows() const;
};

} // namespace Ovak3D

// The game's stage selection: the swipe-card picker among its children shows the stages; the stick, the
// picker's arrows and swipes move the picker and the hovered stage together, and confirm takes the centred card.
class DefaultStageSelectionScreen : public Ovak3D::StageSelectionScreen
{
    VELLMOR_COMPONENT(DefaultStageSelectionScreen)
public:
    using Clip = std::shared_ptr<Platform::AudioClip>;

    Platform::Ref<Platform::Text> namePlayer1;
    Platform::Ref<Platform::Text> namePlayer2;
    Platform::Ref<Platform::Text> nameStage;
    Platform::Ref<Platform::Image> portraitPlayer1;
    Platform::Ref<Platform::Image> portraitPlayer2;
    Platform::Ref<Platform::Image> screenshotStage;
    Platform::Ref<Platform::SceneObject> rawImageL;
    Platform::Ref<Platform::SceneObject> rawImageR;

    void DoFixedUpdate(const Ovak3D::InputDictionary* player1PreviousInputs,
                       const Ovak3D::InputDictionary* player1CurrentInputs,
                       const Ovak3D::InputDictionary* player2PreviousInputs,
                       const Ovak3D::InputDictionary* player2CurrentInputs) override;
    void OnShow() override;
    // Also shows the stage's name and screenshot.
    void SetHoverIndex(int32_t stageIndex) override;

    virtual void NextStage();
    virtual void PreviousStage();
    // A horizontal press moves to the next or the previous stage; vertical input is ignored.
    virtual void HighlightStage(FPLibrary::Fix64 horizontalAxis, FPLibrary::Fix64 verticalAxis, bool horizontalAxisDown,
                                bool verticalAxisDown, bool confirmButtonDown, bool cancelButtonDown,
                                const Clip& sound);
    virtual void TryDeselectStage(const Clip& sound);
    virtual void TrySelectStage(const Clip& sound);

    // The picker's centred card; nothing without a picker.
    void TrySelectStage();
    // Tries the centred (locked) stage after a rewarded advertisement; the try is marked even when none is shown.
    void TryStagewithAd();

    static void Describe(Reflect::Fields<DefaultStageSelectionScreen>& f);

private:
    SwipeChildren* Picker() const;
    // Follows the picker when it moved by itself (a swipe or its arrow buttons).
    void FollowPicker();
};
