/*
 * Keeps the battle screen in step with a running match through the hub's events, which it
 * subscribes to while it is shown. The begin event fills in both players' data and sets
 * `isRunning`, which lets inputs into the viewer; the end event clears it, records the winner and
 * schedules the menu that follows. The input viewer is a fixed grid of icon objects per player,
 * built on showing and then reused: new inputs take the first unused row, and once the grid is
 * full the rows scroll up. Row data is changed first and ShowRow then carries it over to the
 * images.
 */
#include "Core/UI/BattleGUI.h"

#include <algorithm>

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"

namespace Ovak3D {

namespace {

// A sprite over the whole picture, pivot in the middle.
std::shared_ptr<Platform::Sprite> WholeSprite(const std::shared_ptr<Platform::Texture>& texture)
{
    if (!texture)
        return nullptr;
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, float(texture->width), float(texture->height)};
    sprite->pivot = {0.5f, 0.5f};
    return sprite;
}

// A new interface object stretched over its parent, no offsets, no rotation, unit scale.
Platform::SceneObject& Stretched(const std::string& name, Platform::Transform& parent)
{
    Platform::SceneObject& made = Platform::SceneObject::Create(name, &parent, true);
    Platform::RectTransform& rect = *made.rectTransform();
    // Anchors at opposite corners with a zero sizeDelta make the object exactly as large as its
    // parent and keep it so when the parent is resized.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = {0, 0};
    rect.localRotation = glm::quat(1, 0, 0, 0);
    rect.localScale = glm::vec3(1);
    return made;
}

// Invokes an interface operation of `screen` by name (the after-battle screen's win pictures).
void CallOperation(OvakScreen* screen, std::string_view operation)
{
    if (!screen)
        return;
    // Casting to void pointer gives the address of the complete object, whatever base class the
    // pointer is typed as, to match the run-time type the operation is looked up in. A name that
    // isn't found, or an operation that takes an argument, is passed over silently.
    void* owner = dynamic_cast<void*>(screen);
    if (const Reflect::Operation* op = screen->Type().FindOperation(operation, &owner);
        op && op->argument == Reflect::Operation::Argument::None)
        op->invoke(owner, nullptr);
}

bool ShowsInputs()
{
    const DebugOptions& debug = Ovak::config->debugOptions;
    switch (Ovak::gameMode) {
    case GameMode::TrainingMode:
        return debug.displayInputsTraining;
    case GameMode::VersusMode:
        return debug.displayInputsVersus;
    case GameMode::NetworkGame:
        return debug.displayInputsNetwork;
    case GameMode::StoryMode:
        return debug.displayInputsStoryMode;
    case GameMode::ChallengeMode:
        return debug.displayInputsChallengeMode;
    case GameMode::None:
        break;
    }
    return false;
}

void TakeCharacter(BattleGUI::PlayerInfo& info, ControlsScript* character)
{
    info.controlsScript = character;
    info.wonRounds = 0;
    // A missing character or character info gives a life of 0 rather than failing. Target and
    // total start equal, so the player begins with full life.
    const float life = character && character->myInfo ? float(character->myInfo->lifePoints) : 0.0f;
    info.targetLife = life;
    info.totalLife = life;
}

} // namespace

void BattleGUI::InputIcon::Describe(Reflect::Fields<InputIcon>& f)
{
    f("image", &InputIcon::image)("sprite", &InputIcon::sprite)("isActive", &InputIcon::isActive);
}

void BattleGUI::InputIconGroup::Describe(Reflect::Fields<InputIconGroup>& f)
{
    f("inputs", &InputIconGroup::inputs)("isActive", &InputIconGroup::isActive);
}

void BattleGUI::PlayerInfo::Describe(Reflect::Fields<PlayerInfo>& f)
{
    f("controlsScript", &PlayerInfo::controlsScript)("targetLife", &PlayerInfo::targetLife);
    f("totalLife", &PlayerInfo::totalLife)("wonRounds", &PlayerInfo::wonRounds)("winner", &PlayerInfo::winner);
}

// ---- showing and hiding -----------------------------------------------------------------------------------------

void BattleGUI::Subscribe(bool on)
{
    // One list serves both directions, so an event added here is also removed on hiding.
    // Unsubscribing passes a newly built handler, not the one subscribed, so it depends on
    // handlers with the same object and method being equal.
    auto bind = [on](auto& event, auto handler) {
        if (on)
            event.Subscribe(handler);
        else
            event.Unsubscribe(handler);
    };
    bind(Ovak::OnGameBegin, Ovak::GameBeginHandler(this, &BattleGUI::OnGameBegin));
    bind(Ovak::OnGameEnds, Ovak::GameEndsHandler(this, &BattleGUI::OnGameEnd));
    bind(Ovak::OnGamePaused, Ovak::GamePausedHandler(this, &BattleGUI::OnGamePaused));
    bind(Ovak::OnRoundBegins, Ovak::IntHandler(this, &BattleGUI::OnRoundBegin));
    bind(Ovak::OnRoundEnds, Ovak::GameEndsHandler(this, &BattleGUI::OnRoundEnd));
    bind(Ovak::OnLifePointsChange, Ovak::MeterHandler(this, &BattleGUI::OnLifePointsChange));
    bind(Ovak::OnNewAlert, Ovak::StringHandler(this, &BattleGUI::OnNewAlert));
    bind(Ovak::OnHit, Ovak::HitHandler(this, &BattleGUI::OnHit));
    bind(Ovak::OnBlock, Ovak::HitHandler(this, &BattleGUI::OnBlock));
    bind(Ovak::OnParry, Ovak::HitHandler(this, &BattleGUI::OnParry));
    bind(Ovak::OnMove, Ovak::MoveHandler(this, &BattleGUI::OnMove));
    bind(Ovak::OnBasicMove, Ovak::BasicMoveHandler(this, &BattleGUI::OnBasicMove));
    bind(Ovak::OnButton, Ovak::ButtonHandler(this, &BattleGUI::OnButtonPress));
    bind(Ovak::OnTimer, Ovak::TimerHandler(this, &BattleGUI::OnTimer));
    bind(Ovak::OnTimeOver, Ovak::TimeOverHandler(this, &BattleGUI::OnTimeOver));
    bind(Ovak::OnInput, Ovak::InputHandler(this, &BattleGUI::OnInput));
    bind(Ovak::OnBodyVisibilityChange, Ovak::BodyVisibilityHandler(this, &BattleGUI::OnBodyVisibilityChange));
    bind(Ovak::OnParticleEffects, Ovak::ParticleEffectsHandler(this, &BattleGUI::OnParticleEffects));
    bind(Ovak::OnSideSwitch, Ovak::SideSwitchHandler(this, &BattleGUI::OnSideSwitch));
}

void BattleGUI::OnShow()
{
    OvakScreen::OnShow();
    Subscribe(true);
    // Must come before BuildInputViewer, which gives this sprite to every icon it makes. The rows
    // are emptied as well, because building appends to them.
    spritePlaceHolder = WholeSprite(inputTexturePlaceHolder);
    player1Inputs.clear();
    player2Inputs.clear();
    // A negative buffer size is raised to 0 first; cast directly to size_t it would become a huge
    // number and the reserve would throw.
    player1Inputs.reserve(size_t(std::max(inputViewerBuffer, 0)));
    player2Inputs.reserve(size_t(std::max(inputViewerBuffer, 0)));
    BuildInputViewer(1);
    BuildInputViewer(2);
}

void BattleGUI::OnHide()
{
    Subscribe(false);
    OvakScreen::OnHide();
}

// ---- the game's begin and end -----------------------------------------------------------------------------------

void BattleGUI::OnGameBegin(ControlsScript* p1, ControlsScript* p2, StageOptions* stage)
{
    TakeCharacter(player1, p1);
    TakeCharacter(player2, p2);
    if (stage && stage->music)
        Ovak::PlayMusic(stage->music);
    // From here on OnInput accepts inputs; before the begin event and after the end event it
    // ignores them.
    isRunning = true;
}

void BattleGUI::OnGameEnd(ControlsScript* winner, ControlsScript* loser)
{
    (void)loser;
    isRunning = false;
    // Winners are matched by number, not by pointer. A match without a winner uses 0, which marks
    // neither player as long as they are numbered 1 and 2.
    const int32_t winnerNum = winner ? winner->playerNum : 0;
    player1.winner = player1.controlsScript && player1.controlsScript->playerNum == winnerNum;
    player2.winner = player2.controlsScript && player2.controlsScript->playerNum == winnerNum;
    // The menu opens only after the configured delay, so both winner flags have to be set by now:
    // OpenMenuAfterBattle reads them when it runs.
    Ovak::DelayLocalAction(Ovak::Action(this, &BattleGUI::OpenMenuAfterBattle),
                           Ovak::config->roundOptions._showMenuDelay);
}

void BattleGUI::OpenMenuAfterBattle()
{
    switch (Ovak::gameMode) {
    case GameMode::VersusMode:
        // The after-battle screen has to be started first, since the operation is called by name
        // on whatever the current screen is by then.
        Ovak::StartVersusModeAfterBattleScreen();
        CallOperation(Ovak::currentScreen.Get(), player1.winner ? "OnPlayer1Win" : "OnPlayer2Win");
        ShowInterstitialAd();
        return;
    case GameMode::NetworkGame:
        Ovak::StartOnlineModeAfterBattleScreen();
        return;
    case GameMode::StoryMode: {
        Ovak::EndGame(true);
        // The story goes on only if the winning side is played by a person. If player 2 wins under
        // CPU control, both halves are false and the continue screen opens.
        const bool humanWon = (player1.winner && !Ovak::GetCPU(1)) || (player2.winner && !Ovak::GetCPU(2));
        if (humanWon)
            Ovak::WonStoryModeBattle();
        else
            Ovak::StartStoryModeContinueScreen();
        ShowInterstitialAd();
        return;
    }
    case GameMode::None:
    case GameMode::TrainingMode:
    case GameMode::ChallengeMode:
        break;
    }
    HideBottomBanner();
    Ovak::StartMainMenuScreen();
}

// ---- input viewer -----------------------------------------------------------------------------------------------

void BattleGUI::BuildInputViewer(int32_t player)
{
    Platform::SceneObject& viewer =
        Stretched("Player " + std::to_string(player) + " Input Viewer", gameObject().transform());
    std::vector<InputIconGroup>& rows = InputsOf(player);
    // The buffer size sets both the rows and the icons per row, so a value of 12 makes 144 icon
    // objects for each player. A value of 0 or less makes none, and AddViewerInput then returns
    // early.
    for (int32_t r = 0; r < inputViewerBuffer; ++r) {
        Platform::SceneObject& rowObject = Stretched("Button Press List", viewer.transform());
        InputIconGroup row;
        for (int32_t c = 0; c < inputViewerBuffer; ++c) {
            Platform::SceneObject& iconObject = Stretched("Button Icon", rowObject.transform());
            Platform::Image& image = iconObject.AddComponent<Platform::Image>();
            image.sprite = spritePlaceHolder;
            // The icons are created stretched over the whole screen and would otherwise catch
            // pointer events meant for the elements beneath them.
            image.raycastTarget = false;
            iconObject.SetActive(false);
            // The row keeps a plain pointer; the image itself belongs to its scene object.
            row.inputs.push_back(InputIcon{&image, spritePlaceHolder, false});
        }
        rows.push_back(std::move(row));
    }
}

void BattleGUI::OnInput(const InputReferenceList& inputReferences, int32_t player)
{
    if (!isRunning || inputReferences.empty() || !ShowsInputs())
        return;
    std::vector<std::shared_ptr<Platform::Sprite>> icons;
    // Inputs without an icon are left out, so the remaining icons sit side by side without gaps.
    for (const auto& reference : inputReferences)
        if (reference && reference->activeIcon)
            icons.push_back(WholeSprite(reference->activeIcon));
    AddViewerInput(icons, player);
}

void BattleGUI::ShowRow(InputIconGroup& row, int32_t player, int32_t index)
{
    // Worked out afresh from the icons: the row counts as active when at least one of them is.
    // Callers that want another value have to set it after this call.
    row.isActive = false;
    for (size_t c = 0; c < row.inputs.size(); ++c) {
        InputIcon& icon = row.inputs[c];
        if (!icon.image)
            continue;
        icon.image->sprite = icon.sprite;
        icon.image->gameObject().SetActive(icon.isActive);
        if (icon.isActive) {
            row.isActive = true;
            SetImagePosition(*icon.image, player, index, int32_t(c));
        }
    }
}

void BattleGUI::AddViewerInput(const std::vector<std::shared_ptr<Platform::Sprite>>& icons, int32_t player)
{
    std::vector<InputIconGroup>& rows = InputsOf(player);
    if (rows.empty())
        return;
    // The row count serves as the mark for "no unused row", since it is one past the last valid
    // index.
    size_t target = rows.size();
    for (size_t r = 0; r < rows.size(); ++r)
        if (!rows[r].isActive) {
            target = r;
            break;
        }
    if (target == rows.size()) {
        // Every row is in use: the content moves up one row and the last row takes the new one.
        for (size_t r = 0; r + 1 < rows.size(); ++r) {
            // Rows are copied from the top down, so each one reads its successor before that is
            // overwritten. With A, B and C shown and D arriving, the rows become B, C and C, and
            // the last is then filled with D.
            for (size_t c = 0; c < rows[r].inputs.size() && c < rows[r + 1].inputs.size(); ++c) {
                rows[r].inputs[c].sprite = rows[r + 1].inputs[c].sprite;
                rows[r].inputs[c].isActive = rows[r + 1].inputs[c].isActive;
            }
            ShowRow(rows[r], player, int32_t(r));
        }
        target = rows.size() - 1;
        for (InputIcon& icon : rows[target].inputs)
            icon.isActive = false;
    }
    InputIconGroup& row = rows[target];
    for (size_t c = 0; c < row.inputs.size(); ++c) {
        // Icons beyond the row's width are dropped, and places beyond the new icons are switched
        // off so nothing of the row's earlier content remains visible.
        row.inputs[c].isActive = c < icons.size();
        if (c < icons.size())
            row.inputs[c].sprite = icons[c];
    }
    ShowRow(row, player, int32_t(target));
    // Set after ShowRow, which would leave it false for an input without icons; this way the row
    // counts as taken in that case too.
    row.isActive = true;
}

void BattleGUI::RefreshInputs(const std::vector<InputIconGroup>& iconGroups, int32_t player)
{
    std::vector<InputIconGroup>& rows = InputsOf(player);
    // Only rows and icons present on both sides are copied, so a list of another size neither
    // overruns nor resizes the grid.
    for (size_t r = 0; r < rows.size() && r < iconGroups.size(); ++r) {
        for (size_t c = 0; c < rows[r].inputs.size() && c < iconGroups[r].inputs.size(); ++c) {
            rows[r].inputs[c].sprite = iconGroups[r].inputs[c].sprite;
            rows[r].inputs[c].isActive = iconGroups[r].inputs[c].isActive;
        }
        ShowRow(rows[r], player, int32_t(r));
        // Restores the given flag, because ShowRow has just replaced it with its own result.
        rows[r].isActive = iconGroups[r].isActive;
    }
}

void BattleGUI::SetImagePosition(Platform::Image& image, int32_t player, int32_t row, int32_t column)
{
    Platform::RectTransform* rect = image.gameObject().rectTransform();
    if (!rect)
        return;
    const float x = player == 1 ? 0.0f : 1.0f;
    // Rows run down from 0.8 of the parent's height to 0.05 at row 11, and later rows stay there.
    // Row 4 lies at 0.8 − 0.75 × 4 / 11, about 0.53.
    const float y = 0.8f - 0.75f * std::clamp(float(row) / 11.0f, 0.0f, 1.0f);
    rect->anchorMin = rect->anchorMax = {x, y};
    const glm::vec2 preferred = image.PreferredSize();
    rect->sizeDelta = preferred * 200.0f;
    rect->pivot = {player == 1 ? 0.0f : 1.0f, 0.5f};
    // Uses the width just set, so the size has to be assigned first. Player 1's icons grow
    // rightwards from the left edge and player 2's leftwards from the right edge: at a width of
    // 40, column 2 sits at 80 or −80.
    const float step = float(column) * rect->sizeDelta.x;
    rect->anchoredPosition = {player == 1 ? step : -step, 0};
}

void BattleGUI::Describe(Reflect::Fields<BattleGUI>& f)
{
    using R = BattleGUI;
    f.Base<OvakScreen>();
    f("player1Inputs", &R::player1Inputs, Reflect::Field::RunTime)("player2Inputs", &R::player2Inputs,
                                                                   Reflect::Field::RunTime);
    f("inputTexturePlaceHolder", &R::inputTexturePlaceHolder)("inputViewerBuffer", &R::inputViewerBuffer);
    f("player1", &R::player1, Reflect::Field::RunTime)("player2", &R::player2, Reflect::Field::RunTime);
    f("isRunning", &R::isRunning, Reflect::Field::RunTime);
}

} // namespace Ovak3D
