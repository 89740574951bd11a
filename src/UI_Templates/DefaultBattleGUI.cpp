/*
 * Keeps the display of a running fight up to date: names, portraits, life and gauge bars, round
 * icons, clock, alerts and the pause screen, with announcer clips to match. OnGameBegin sets it up
 * from the two fighters; the round, alert and time-over events then put up texts and start their
 * timers, and DoFixedUpdate counts those down and moves the bars towards the fighters' values.
 * ProcessMessage finds the clip for an alert by comparing it with the selected language's strings,
 * so it needs the text before its placeholders are filled. Pause only asks for a pause to begin or
 * end, while OnGamePaused creates and destroys the pause screen.
 */
#include "UI_Templates/DefaultBattleGUI.h"

#include <algorithm>
#include <cmath>

#include "Ads/AdvertisingFacade.h"
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Global/ModeOptions.h"
#include "Core/FPLibrary/FPMath.h"
#include "Core/Input/OvakInput.h"
#include "Core/Manager/ChallengeMode.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Canvas.h"

namespace Ovak3D {

namespace {

// With no language selected this returns one shared set of default options, so callers can keep
// the reference and compare against it without a null check.
const LanguageOptions& Language()
{
    static const LanguageOptions none;
    return Ovak::config->selectedLanguage ? *Ovak::config->selectedLanguage : none;
}

int32_t TotalRounds()
{
    return Ovak::config->roundOptions.totalRounds;
}

// The search goes on behind the inserted text, so a replacement that contains the placeholder is
// not replaced again. `from` must not be empty: an empty pattern matches at every position and the
// loop would not end.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value)
{
    if (text)
        text->text = value;
}

void ShowObject(const Platform::Ref<Platform::Image>& image, bool shown)
{
    if (image)
        image->gameObject().SetActive(shown);
}

// Turns a value into a bar's share: 250 of 1000 gives 0.25, and 1200 of 1000 is held at 1. A
// maximum of zero gives an empty bar instead of a division by zero.
float Fill(float value, float maximum)
{
    return maximum > 0 ? std::clamp(value / maximum, 0.0f, 1.0f) : 0.0f;
}

// A sprite over the whole picture, pivot in the middle.
std::shared_ptr<Platform::Sprite> WholeSprite(const std::shared_ptr<Platform::Texture>& texture)
{
    if (!texture)
        return nullptr;
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, float(texture->width), float(texture->height)};
    return sprite;
}

// A challenge's round clock stands still: the clock shows the challenge's own time limit instead, counting down while
// a run goes on, and a challenge without a limit shows no clock.
const ChallengeModeOptions* ChallengeOfTheFight()
{
    // Null outside challenge mode, which OnGameBegin and OnTimer take as the sign to use the
    // round's own clock.
    return Ovak::gameMode == GameMode::ChallengeMode ? ChallengeMode::CurrentOptions() : nullptr;
}

// Starts at the parent, so an image on the object itself does not count, and climbs to the root,
// so a frame several levels up does.
bool HasActiveImageAbove(Platform::Transform& from)
{
    for (Platform::Transform* t = from.parent(); t; t = t->parent())
        if (t->gameObject().activeInHierarchy() && t->gameObject().GetComponent<Platform::Image>())
            return true;
    return false;
}

} // namespace

void AnnouncerOptions::ComboAnnouncer::Describe(Reflect::Fields<ComboAnnouncer>& f)
{
    f("hits", &ComboAnnouncer::hits)("audio", &ComboAnnouncer::audio);
}

void AnnouncerOptions::Describe(Reflect::Fields<AnnouncerOptions>& f)
{
    using R = AnnouncerOptions;
    f("round1", &R::round1)("round2", &R::round2)("round3", &R::round3)("otherRounds", &R::otherRounds);
    f("finalRound", &R::finalRound)("fight", &R::fight)("player1Wins", &R::player1Wins)("player2Wins", &R::player2Wins);
    f("perfect", &R::perfect)("firstHit", &R::firstHit)("counterHit", &R::counterHit)("parry", &R::parry);
    f("timeOver", &R::timeOver)("ko", &R::ko)("combos", &R::combos);
}

int32_t DefaultBattleGUI::WonRoundsGUI::GetNumberOfRoundsImages() const
{
    // When only wins are shown, this is the number of wins that decides the match: five rounds
    // give (5 + 1) / 2 = 3 images, against 5 when all rounds are shown.
    return VisibleImages == Ovak3D::VisibleImages::AllRounds ? TotalRounds() : (TotalRounds() + 1) / 2;
}

void DefaultBattleGUI::WonRoundsGUI::Describe(Reflect::Fields<WonRoundsGUI>& f)
{
    using R = WonRoundsGUI;
    f("NotFinishedRounds", &R::NotFinishedRounds)("WonRounds", &R::WonRounds)("LostRounds", &R::LostRounds);
    f("VisibleImages", &R::VisibleImages);
}

void DefaultBattleGUI::AlertGUI::Describe(Reflect::Fields<AlertGUI>& f)
{
    f("text", &AlertGUI::text)("initialPosition", &AlertGUI::initialPosition)("finalPosition",
                                                                              &AlertGUI::finalPosition);
    f("movementSpeed", &AlertGUI::movementSpeed);
}

void DefaultBattleGUI::GaugeGUI::Describe(Reflect::Fields<GaugeGUI>& f)
{
    f("gauge", &GaugeGUI::gauge)("gaugeId", &GaugeGUI::gaugeId);
}

void DefaultBattleGUI::PlayerGUI::Describe(Reflect::Fields<PlayerGUI>& f)
{
    f("name", &PlayerGUI::name)("portrait", &PlayerGUI::portrait)("lifeBar", &PlayerGUI::lifeBar);
    f("gauges", &PlayerGUI::gauges)("wonRoundsImages", &PlayerGUI::wonRoundsImages)("alert", &PlayerGUI::alert);
}

// ---- showing and hiding -----------------------------------------------------------------------------------------

void DefaultBattleGUI::OnShow()
{
    BattleGUI::OnShow();
    // Cleared again on show, so that closing the pause screen during this fight brings the stage
    // music back.
    hiding = false;
    // PlayComboClip walks the combos in order and keeps the last one that fits, so they have to be
    // in ascending order of hits. The stable sort leaves entries with equal hits in their
    // configured order, which means the later one is played.
    if (announcer)
        std::stable_sort(announcer->combos.begin(), announcer->combos.end(),
                         [](const auto& a, const auto& b) { return a.hits < b.hits; });
}

void DefaultBattleGUI::OnHide()
{
    if (Ovak::debugger1)
        Ovak::debugger1->gameObject().SetActive(false);
    if (Ovak::debugger2)
        Ovak::debugger2->gameObject().SetActive(false);
    // Set before the pause screen is closed: OnGamePaused(false) would otherwise start the stage
    // music again while the display is going away.
    hiding = true;
    OnGamePaused(false);
    BattleGUI::OnHide();
}

// Options matter only while the pause screen is open; without one they are dropped.
void DefaultBattleGUI::SelectOption(int32_t option, int32_t player)
{
    if (pause)
        pause->SelectOption(option, player);
}

void DefaultBattleGUI::ShowInterstitialAd()
{
    if (Ads::AdvertisingFacade* ads = Ads::AdvertisingFacade::Current())
        ads->ShowInterstitialAd();
}

void DefaultBattleGUI::HideBottomBanner()
{
    if (Ads::AdvertisingFacade* ads = Ads::AdvertisingFacade::Current())
        ads->HideBottomBanner();
}

// ---- the game's begin and end -----------------------------------------------------------------------------------

bool DefaultBattleGUI::RoundSpritesReady(const ControlsScript* winner, bool atRoundEnd)
{
    // The checks go on after one has failed, so a single call logs every gap it finds. A false
    // result makes the callers leave the round icons alone, while the rest of the display carries
    // on.
    bool ready = true;
    if (!wonRounds.NotFinishedRounds) {
        Log::Error("\"Not Finished Rounds\" Sprite not found! Make sure you have set the sprite correctly in the "
                   "Editor");
        ready = false;
    }
    if (!wonRounds.WonRounds) {
        Log::Error("\"Won Rounds\" Sprite not found! Make sure you have set the sprite correctly in the Editor");
        ready = false;
    }
    const bool allRounds = wonRounds.VisibleImages == Ovak3D::VisibleImages::AllRounds;
    if (allRounds && !wonRounds.LostRounds) {
        Log::Error("\"Lost Rounds\" Sprite not found! If you want to display Lost Rounds, make sure you have set the "
                   "sprite correctly in the Editor");
        ready = false;
    }
    // Here the images are not counted at a challenge's round end. OnRoundEnd checks the icon's
    // index itself before setting it.
    if (atRoundEnd && !allRounds && Ovak::gameMode == GameMode::ChallengeMode)
        return ready;
    for (int32_t player : {1, 2}) {
        int32_t needed = wonRounds.GetNumberOfRoundsImages();
        if (atRoundEnd && !allRounds) {
            // With only wins shown, a round end adds an icon for the winner alone, so the loser's
            // images are not counted. The winner needs as many as the rounds won so far: two wins
            // need two images, even if the whole match could need three.
            if (!winner || winner->playerNum != player)
                continue;
            needed = (player == 1 ? player1 : player2).wonRounds;
        }
        const int32_t found = int32_t(GuiOf(player).wonRoundsImages.size());
        if (found < needed) {
            Log::Error("Player {}: not enough \"Won Rounds\" Images not found! Expected:{} / Found: {}\nMake sure you "
                       "have set the images correctly in the Editor",
                       player, needed, found);
            ready = false;
        }
    }
    return ready;
}

void DefaultBattleGUI::OnGameBegin(ControlsScript* p1, ControlsScript* p2, StageOptions* stage)
{
    BattleGUI::OnGameBegin(p1, p2, stage);
    // Every icon starts as not finished, and those beyond the needed number are hidden. In a match
    // of three rounds showing only wins, (3 + 1) / 2 = 2 are needed, so of four images the first
    // two stay visible.
    if (RoundSpritesReady(nullptr, false)) {
        const int32_t shown = wonRounds.GetNumberOfRoundsImages();
        for (int32_t player : {1, 2}) {
            auto& images = GuiOf(player).wonRoundsImages;
            for (size_t i = 0; i < images.size(); ++i) {
                if (!images[i])
                    continue;
                images[i]->sprite = wonRounds.NotFinishedRounds;
                images[i]->gameObject().SetActive(int32_t(i) < shown);
            }
        }
    }
    for (int32_t player : {1, 2}) {
        PlayerGUI& gui = GuiOf(player);
        ControlsScript* character = player == 1 ? p1 : p2;
        const CharacterInfo* info = character ? character->myInfo.get() : nullptr;
        SetText(gui.name, info ? info->characterName : "");
        if (gui.portrait) {
            // The picture of the costume the fighter wears, so that a mirror match tells the two apart.
            const auto picture =
                info ? info->ProfilePictureSmall(character->isAlt ? character->selectedCostume : -1) : nullptr;
            // A fighter without a picture has the portrait hidden, so that the one set before does
            // not stand in for somebody else.
            if (picture)
                gui.portrait->sprite = WholeSprite(picture);
            ShowObject(gui.portrait, picture != nullptr);
        }
        const PlayerInfo& record = player == 1 ? player1 : player2;
        // The bar jumps to its starting value here; from then on DoFixedUpdate moves it gradually.
        if (gui.lifeBar)
            gui.lifeBar->fillAmount = Fill(record.targetLife, record.totalLife);
    }
    if (timer) {
        const RoundOptions& rounds = Ovak::config->roundOptions;
        const ChallengeModeOptions* challenge = ChallengeOfTheFight();
        const bool shown = challenge ? challenge->enableTimer : rounds.hasTimer;
        // The parent is hidden with the clock only if it carries an image and is not this object
        // itself, since switching this object off would take the whole display with it.
        timer->gameObject().SetActive(shown);
        // Without a clock its frame goes too: an empty box would stand between the portraits.
        if (Platform::Transform* frame = timer->transform().parent();
            frame && frame != &transform() && frame->gameObject().GetComponent<Platform::Image>())
            frame->gameObject().SetActive(shown);
        timer->text = ClockText(float(challenge ? challenge->timer : rounds._timer));
    }
    if (Ovak::config->gameGUI.hasGauge)
        ShowGauges();
}

// This only hides. A gauge that the fighter has and that is marked visible keeps the state it
// already had, and the others are switched off, as are all of a side's gauges when it has no
// fighter.
void DefaultBattleGUI::ShowGauges()
{
    for (int32_t player : {1, 2}) {
        ControlsScript* character = (player == 1 ? player1 : player2).controlsScript.Get();
        auto& gauges = GuiOf(player).gauges;
        for (size_t i = 0; i < gauges.size(); ++i) {
            if (!gauges[i].gauge)
                continue;
            // The place in the list is the gauge id: the first image stands for gauge 0, the
            // second for gauge 1.
            const GaugeInfo* gauge = character ? character->GetGaugeInfo(GaugeId(int32_t(i))) : nullptr;
            if (gauge && gauge->visible)
                continue;
            Platform::Transform& own = gauges[i].gauge->transform();
            gauges[i].gauge->gameObject().SetActive(false);
            // The gauge's frame goes with it.
            if (own.parent() && HasActiveImageAbove(own))
                own.parent()->gameObject().SetActive(false);
        }
    }
    // Runs after the hiding, so the gauges just switched off are skipped and the remaining ones
    // show the right level before the first step.
    StepGauges();
}

void DefaultBattleGUI::StepGauges()
{
    for (int32_t player : {1, 2}) {
        ControlsScript* character = (player == 1 ? player1 : player2).controlsScript.Get();
        if (!character)
            continue;
        auto& gauges = GuiOf(player).gauges;
        for (size_t i = 0; i < gauges.size(); ++i) {
            Platform::Image* image = gauges[i].gauge.Get();
            // Tests the whole hierarchy, so a gauge whose frame has been switched off is skipped
            // even if its own object is still active.
            if (!image || !image->gameObject().activeInHierarchy())
                continue;
            const GaugeId id = GaugeId(int32_t(i));
            // The same getter supplies both numbers: with false the current value, with true the
            // one used as the maximum.
            image->fillAmount =
                Fill(float(character->GetGaugeValue(id, false)), float(character->GetGaugeValue(id, true)));
        }
    }
}

void DefaultBattleGUI::OnGameEnd(ControlsScript* winner, ControlsScript* loser)
{
    BattleGUI::OnGameEnd(winner, loser);
    SetText(info, "");
}

// ---- the fixed step ---------------------------------------------------------------------------------------------

void DefaultBattleGUI::DoFixedUpdate(const InputDictionary* player1PreviousInputs,
                                     const InputDictionary* player1CurrentInputs,
                                     const InputDictionary* player2PreviousInputs,
                                     const InputDictionary* player2CurrentInputs)
{
    // While the fight is not running nothing below happens, so the alert timers and bars stand
    // still and the start button is not read.
    if (!isRunning)
        return;
    const float dt = float(Ovak::fixedDeltaTime());

    for (int32_t player : {1, 2}) {
        AlertGUI& alert = GuiOf(player).alert;
        if (alert.text) {
            Platform::Transform& t = alert.text->transform();
            // Each step covers a share of the distance still left, so the alert slows down as it
            // arrives: with a share of 0.1, a distance of 100 shrinks by 10 and then by 9. The
            // clamp holds the share to 1, so a high speed lands on the final position instead of
            // passing it.
            t.localPosition +=
                (alert.finalPosition - t.localPosition) * std::clamp(dt * alert.movementSpeed, 0.0f, 1.0f);
        }
        float& left = AlertTimerOf(player);
        if (left > 0)
            left -= dt;
        // The test for an empty text means that an expired alert is cleared once and not written
        // again on every step.
        if (left <= 0 && alert.text && !alert.text->text.empty())
            alert.text->text.clear();
    }
    if (mainAlertTimer > 0)
        mainAlertTimer -= dt;
    if (mainAlertTimer <= 0 && mainAlert.text && !mainAlert.text->text.empty())
        mainAlert.text->text.clear();

    for (PlayerInfo* record : {&player1, &player2}) {
        if (!record->controlsScript)
            continue;
        // targetLife is the value the bar shows, and it follows the real life at a fixed speed.
        // With a lifeDownSpeed of 500 and a step of 0.02 seconds it falls by 10 a step, so a drop
        // from 1000 to 800 takes 20 steps. The max and min stop it exactly at the real value,
        // where it would otherwise swing around it.
        const float life = float(record->controlsScript->GetLifePoints());
        if (record->targetLife > life)
            record->targetLife = std::max(life, record->targetLife - dt * lifeDownSpeed);
        else if (record->targetLife < life)
            record->targetLife = std::min(life, record->targetLife + dt * lifeUpSpeed);
    }

    Pause();

    for (int32_t player : {1, 2}) {
        const PlayerInfo& record = player == 1 ? player1 : player2;
        if (Platform::Image* bar = GuiOf(player).lifeBar.Get())
            bar->fillAmount = Fill(record.targetLife, record.totalLife);
    }

    // Follows player 1's shown life and not the real one, so the panel appears when the falling
    // bar reaches the limit rather than when the blow lands. The limit is in life points, not a
    // share of the total. SetActive is called only when the state changes.
    if (redpanel) {
        const bool low = player1.targetLife <= 320;
        if (redpanel->activeSelf() != low)
            redpanel->SetActive(low);
    }

    if (Ovak::config->gameGUI.hasGauge)
        StepGauges();

    // The pause screen receives its inputs from here, so it can be operated only while this
    // display keeps being stepped.
    if (pause)
        pause->DoFixedUpdate(player1PreviousInputs, player1CurrentInputs, player2PreviousInputs, player2CurrentInputs);
}

void DefaultBattleGUI::Pause()
{
    // A network game cannot be paused from here, and without a match manager there is no match
    // state to judge by.
    if (!Ovak::MatchManager || Ovak::gameMode == GameMode::NetworkGame)
        return;
    // A challenge hands the fighter over as its round begins, before the round's fight starts: from then on the
    // player is playing, so start pauses as it does in a fight.
    const MatchManager& match = *Ovak::MatchManager;
    // In a challenge at RoundBegin with the inputs unlocked, start works already; with the inputs
    // still locked, or in another mode at RoundBegin, the check below returns.
    const bool challengeUnderway =
        Ovak::gameMode == GameMode::ChallengeMode && match.matchState == MatchState::RoundBegin && !match.lockInputs;
    if (match.matchState != MatchState::Fight && !challengeUnderway)
        return;
    // Pressed this step (not held), so a press toggles once.
    if (OvakInput::GetStartButton(1) || OvakInput::GetStartButton(2))
        Ovak::PauseGame(!Ovak::IsPaused());
}

// Safe to call twice in the same direction: a second pause finds the screen open and returns, and
// a second resume finds none to close.
void DefaultBattleGUI::OnGamePaused(bool isPaused)
{
    if (isPaused) {
        const auto& screen = Ovak::config->gameGUI.pauseScreen;
        if (!screen || pause)
            return;
        Platform::SceneObject& copy = Platform::Instantiate(*screen);
        copy.transform().SetParent(Ovak::canvas ? &Ovak::canvas->transform() : nullptr, false);
        pause = copy.GetComponent<OvakScreen>();
        if (pause)
            pause->OnShow();
        return;
    }
    if (!pause)
        return;
    // Resuming play starts the stage's music again, if it has any. When the whole display is being
    // hidden the music is left alone.
    if (!hiding)
        if (const auto stage = Ovak::GetStage(); stage && stage->music)
            Ovak::PlayMusic(stage->music);
    // The screen gets its OnHide before its object is destroyed. The reference is then cleared, so
    // that SelectOption and DoFixedUpdate stop passing anything on and the next pause can create a
    // new copy.
    pause->OnHide();
    Platform::Destroy(&pause->gameObject());
    pause = nullptr;
}

// ---- alerts and the announcer -----------------------------------------------------------------------------------

void DefaultBattleGUI::PlayClip(const std::shared_ptr<Platform::AudioClip>& clip)
{
    // An unset clip is accepted and plays nothing, so callers pass configured clips without
    // checking them.
    if (clip)
        Ovak::PlaySound(clip);
}

void DefaultBattleGUI::PlayComboClip(int32_t hits)
{
    // With entries for 3, 5 and 10 hits, a combo of 7 first picks the clip for 3, then the one for
    // 5, and plays only that. A combo of 2 finds none and stays silent. The caller must have
    // checked that there is an announcer.
    std::shared_ptr<Platform::AudioClip> chosen;
    for (const auto& combo : announcer->combos)
        if (combo.hits <= hits)
            chosen = combo.audio;
    PlayClip(chosen);
}

std::string DefaultBattleGUI::ProcessMessage(const std::string& message, ControlsScript* player)
{
    const LanguageOptions& language = Language();
    if (announcer && !muteAnnouncer) {
        if (message == language.combo) {
            // The number of hits is kept on the opponent's script, not on that of the player the
            // alert is for. SetStringValues reads it from the same place, so the clip and the text
            // agree.
            const ControlsScript* opponent = player ? player->opControlsScript.Get() : nullptr;
            PlayComboClip(opponent ? opponent->comboHits : 0);
        } else if (message == language.parry) {
            PlayClip(announcer->parry);
        } else if (message == language.counterHit) {
            PlayClip(announcer->counterHit);
            PlayClip(Ovak::config->counterHitOptions.sound);
        } else if (message == language.firstHit) {
            PlayClip(announcer->firstHit);
        } else if (message == language.fight) {
            PlayClip(announcer->fight);
        } else if (message == language.ko) {
            PlayClip(announcer->ko);
        }
    }
    return SetStringValues(message, player);
}

std::string DefaultBattleGUI::SetStringValues(const std::string& message, ControlsScript* player)
{
    std::string text = message;
    // Without a player the hits, damage and character placeholders stay in the text as they are,
    // and only the round number is filled in.
    if (player) {
        const ControlsScript* opponent = player->opControlsScript.Get();
        const int32_t hits = opponent ? opponent->comboHits : 0;
        // Damage is shown as a whole number rounded down: 123.9 appears as 123.
        const int64_t damage = opponent ? int64_t(std::floor(double(opponent->comboDamage))) : 0;
        ReplaceAll(text, "%combo%", std::to_string(hits));
        ReplaceAll(text, "%hits%", std::to_string(hits));
        ReplaceAll(text, "%damage%", std::to_string(damage));
        ReplaceAll(text, "%character%", player->myInfo ? player->myInfo->characterName : "");
    }
    // Done for every message, with or without a player. Before there is a match manager the round
    // reads 0.
    ReplaceAll(text, "%round%", std::to_string(Ovak::MatchManager ? Ovak::MatchManager->currentRound : 0));
    return text;
}

// There is one main alert with one timer, so a new text replaces the one showing and its time
// counts from now, whatever was left of the old one.
void DefaultBattleGUI::SetMainAlert(const std::string& text, float seconds)
{
    SetText(mainAlert.text, text);
    mainAlertTimer = seconds;
}

void DefaultBattleGUI::OnNewAlert(const std::string& alertText, ControlsScript* player)
{
    const LanguageOptions& language = Language();
    if (!player) {
        // Texts not named below stay for up to 60 seconds, in practice until another main alert
        // takes their place. The comparison uses the language's strings as written, so a text
        // whose placeholders are already filled in no longer matches and keeps the 60.
        float seconds = 60;
        if (alertText == language.round || alertText == language.finalRound || alertText == language.challengeBegins ||
            alertText == language.ko)
            seconds = 2;
        else if (alertText == language.fight)
            seconds = 1;
        SetMainAlert(ProcessMessage(alertText, nullptr), seconds);
        return;
    }
    const int32_t side = player->playerNum == 2 ? 2 : 1;
    AlertGUI& alert = GuiOf(side).alert;
    // Processed before the check for a text object, so the announcer's clip plays even on a
    // display that has no alert text for this side.
    const std::string text = ProcessMessage(alertText, player);
    if (!alert.text)
        return;
    alert.text->text = text;
    const ControlsScript* opponent = player->opControlsScript.Get();
    // While a combo is shown as it runs, the second hit sends the alert to its starting position
    // and it slides in; the third and later hits change the number where it stands. Without the
    // exception for 2 the first combo alert would not slide in, and without the rule itself every
    // hit would throw the text back to the start.
    const bool runningCombo = alertText == language.combo && (!opponent || opponent->comboHits != 2) &&
                              Ovak::config->comboOptions.comboDisplayMode == ComboDisplayMode::ShowDuringComboExecution;
    if (!runningCombo)
        alert.text->transform().localPosition = alert.initialPosition;
    // Each alert starts the two seconds again, so a combo that keeps landing hits keeps its text
    // on screen.
    AlertTimerOf(side) = 2;
}

// ---- rounds and the clock ---------------------------------------------------------------------------------------

void DefaultBattleGUI::OnRoundBegin(int32_t roundNumber)
{
    // Alerts left over from the previous round are removed at once instead of waiting for their
    // timers.
    for (int32_t player : {1, 2})
        SetText(GuiOf(player).alert.text, "");
    const LanguageOptions& language = Language();
    if (Ovak::gameMode == GameMode::ChallengeMode) {
        SetMainAlert(SetStringValues(language.challengeBegins, nullptr), 2);
    } else if (roundNumber < TotalRounds()) {
        // In a match of three, rounds 1 and 2 come here and round 3 goes to the final-round
        // branch, so the round3 clip is heard only in matches of four rounds or more. The clip
        // depends on the round number, which is why it is chosen here and not by ProcessMessage.
        SetMainAlert(SetStringValues(language.round, nullptr), 2);
        if (announcer && !muteAnnouncer)
            PlayClip(roundNumber == 1   ? announcer->round1
                     : roundNumber == 2 ? announcer->round2
                     : roundNumber == 3 ? announcer->round3
                                        : announcer->otherRounds);
    } else {
        SetMainAlert(SetStringValues(language.finalRound, nullptr), 2);
        if (announcer && !muteAnnouncer)
            PlayClip(announcer->finalRound);
    }

    // With network emulation switched on, the pointer can appear in an offline fight too, and then
    // it marks player 1.
    const bool network = Ovak::gameMode == GameMode::NetworkGame || Ovak::config->debugOptions.emulateNetwork;
    if (network && networkPlayerPointer) {
        const int32_t local = Ovak::IsConnected() ? Ovak::GetLocalPlayer() : 1;
        if (ControlsScript* character = Ovak::GetControlsScript(local)) {
            // Created as a child of the fighter, so it moves along above it. It is destroyed after
            // pointerTimer, and each round begins with a new one.
            Platform::SceneObject& marker = Platform::SceneObject::Create("Local Pointer", &character->transform());
            marker.transform().localPosition = {0, 7, 0};
            marker.AddComponent<Platform::SpriteRenderer>().sprite = networkPlayerPointer;
            Platform::Destroy(&marker, pointerTimer);
        }
    }
}

void DefaultBattleGUI::OnRoundEnd(ControlsScript* winner, ControlsScript* loser)
{
    // A round that ends without both a winner and a loser changes no icons and announces nothing
    // here.
    if (!winner || !loser)
        return;
    PlayerInfo& winnerInfo = winner->playerNum == 2 ? player2 : player1;
    const int32_t rounds = Ovak::MatchManager ? Ovak::MatchManager->currentRound : 1;
    // Stored before RoundSpritesReady runs, because that method reads the winner's count from this
    // record to know how many images it needs.
    winnerInfo.wonRounds = winner->roundsWon;
    if (RoundSpritesReady(winner, true)) {
        // An index outside the list, or an empty place in it, is skipped.
        auto setIcon = [](PlayerGUI& gui, int32_t index, const std::shared_ptr<Platform::Sprite>& sprite) {
            if (index >= 0 && size_t(index) < gui.wonRoundsImages.size() && gui.wonRoundsImages[size_t(index)])
                gui.wonRoundsImages[size_t(index)]->sprite = sprite;
        };
        // With all rounds shown, the round's number picks the place: after round 2 both sides fill
        // index 1, one as won and one as lost. With only wins shown the winner's count picks it,
        // so a first win in round 2 fills index 0.
        if (wonRounds.VisibleImages == Ovak3D::VisibleImages::AllRounds) {
            setIcon(GuiOf(winner->playerNum), rounds - 1, wonRounds.WonRounds);
            setIcon(GuiOf(loser->playerNum), rounds - 1, wonRounds.LostRounds);
        } else {
            setIcon(GuiOf(winner->playerNum), winner->roundsWon - 1, wonRounds.WonRounds);
        }
    }
    // The knock-out that opens the finisher window does not end the match yet: the win is announced at the round
    // end that closes the window, so that no victory text hangs over the finishing blow.
    const MatchManager* match = Ovak::MatchManager.Get();
    // The icons above are already updated at this point; only the clips, texts and music wait.
    if (match && match->finisherPlayed && match->matchState != MatchState::EndMatch)
        return;
    // The match is won with more than half of the rounds. For three rounds 3 / 2 is 1 in whole
    // numbers, so the second win decides it.
    const bool matchWon = winner->roundsWon > TotalRounds() / 2;
    // Perfect means that the winner's life still equals the full life points of the character, so
    // a single lost point that was not regained rules it out.
    const bool perfect = winner->myInfo && winner->GetLifePoints() == Fix64(winner->myInfo->lifePoints);
    if (announcer && !muteAnnouncer) {
        if (matchWon)
            PlayClip(winner->playerNum == 1 ? announcer->player1Wins : announcer->player2Wins);
        if (perfect)
            PlayClip(announcer->perfect);
    }
    const LanguageOptions& language = Language();
    // This goes to the same main alert as the texts below, so a victory or challenge text set
    // afterwards takes its place.
    if (perfect)
        OnNewAlert(SetStringValues(language.perfect, winner), nullptr);
    if (Ovak::gameMode != GameMode::ChallengeMode) {
        if (matchWon) {
            OnNewAlert(SetStringValues(language.victory, winner), nullptr);
            if (Ovak::config->roundOptions.victoryMusic)
                Ovak::PlayMusic(Ovak::config->roundOptions.victoryMusic);
        }
    } else {
        OnNewAlert(SetStringValues(language.challengeSuccess, winner), nullptr);
        if (Ovak::config->roundOptions.victoryMusic)
            Ovak::PlayMusic(Ovak::config->roundOptions.victoryMusic);
    }
}

std::string DefaultBattleGUI::ClockText(float seconds)
{
    // Handled first, because infinity cannot be converted to an integer.
    if (std::isinf(seconds))
        return "\xE2\x88\x9E";
    // Rounds to the nearest second rather than cutting off, so 59.6 shows as 60 and 0.4 as 0.
    return std::to_string(int64_t(std::nearbyint(seconds)));
}

void DefaultBattleGUI::OnTimer(Fix64 time)
{
    // In a challenge the `time` passed in is ignored. With a limit of 30 and 12.4 seconds gone,
    // 17.6 are left and the clock shows 18; the Max keeps it at 0 once the limit has passed.
    if (const ChallengeModeOptions* challenge = ChallengeOfTheFight()) {
        // Between runs the challenge's time is reset: the clock keeps what it showed last.
        if (Ovak::challengeMode && Ovak::challengeMode->isRunning)
            SetText(timer, ClockText(float(FPLibrary::FPMath::Max(challenge->timer - Ovak::challengeMode->currentTimer,
                                                                  Fix64(0)))));
        return;
    }
    SetText(timer, ClockText(float(time)));
}

void DefaultBattleGUI::OnTimeOver()
{
    // Set directly and not through OnNewAlert, so the clip is played here as well. The text stays
    // for 60 seconds unless another main alert replaces it sooner.
    SetMainAlert(Language().timeOver, 60);
    if (announcer && !muteAnnouncer)
        PlayClip(announcer->timeOver);
}

void DefaultBattleGUI::OnInput(const InputReferenceList& inputReferences, int32_t player)
{
    BattleGUI::OnInput(inputReferences, player);
}

void DefaultBattleGUI::Describe(Reflect::Fields<DefaultBattleGUI>& f)
{
    using R = DefaultBattleGUI;
    f.Base<BattleGUI>();
    f("muteAnnouncer", &R::muteAnnouncer)("announcer", &R::announcer)("wonRounds", &R::wonRounds);
    f("player1GUI", &R::player1GUI)("player2GUI", &R::player2GUI)("mainAlert", &R::mainAlert)("info", &R::info);
    f("timer", &R::timer)("lifeDownSpeed", &R::lifeDownSpeed)("lifeUpSpeed", &R::lifeUpSpeed);
    f("networkPlayerPointer", &R::networkPlayerPointer)("pointerTimer", &R::pointerTimer)("redpanel", &R::redpanel);
    f("showInputs", &R::showInputs)("hiding", &R::hiding, Reflect::Field::RunTime);
    f("player1AlertTimer", &R::player1AlertTimer, Reflect::Field::RunTime)("player2AlertTimer", &R::player2AlertTimer,
                                                                           Reflect::Field::RunTime);
    f("mainAlertTimer", &R::mainAlertTimer, Reflect::Field::RunTime)("pause", &R::pause, Reflect::Field::RunTime);
}

} // namespace Ovak3D
