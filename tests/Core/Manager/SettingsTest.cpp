// Stored preferences, the two audio channels, language and difficulty.
#include "HubFixture.h"

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Components.h"
#include "Platform/Storage/StoredSettings.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Graphic.h"

using Platform::StoredSettings;

namespace {

// A hub with both audio channels ready. The main camera has to exist before InitializeAudioSystem
// runs, because the channels are placed on its object.
class SettingsTest : public HubTest::HubFixture
{
protected:
    void SetUp() override
    {
        HubFixture::SetUp();
        config = UseConfig();
        Platform::SceneObject& cameraObject = Platform::SceneObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.AddComponent<Platform::Camera>();
        Ovak::InitializeAudioSystem();
    }
    // Describes a mono clip at 8000 Hz without filling in any sound data. The sample count follows
    // from the length: 30 s gives 240000. Each call returns a new clip, so two clips of equal
    // length still count as different music.
    static std::shared_ptr<Platform::AudioClip> Clip(float seconds = 30)
    {
        auto clip = std::make_shared<Platform::AudioClip>();
        clip->length = seconds;
        clip->channels = 1;
        clip->frequency = 8000;
        clip->samples = int64_t(seconds * 8000);
        return clip;
    }
    std::shared_ptr<Ovak3D::GlobalInfo> config;
};

// Music and sounds share the camera's object but are separate sources, since only the music loops
// and their volumes are handled differently.
TEST_F(SettingsTest, TheAudioChannelsSitOnTheMainCamera)
{
    Platform::Camera* camera = Platform::Camera::main();
    ASSERT_TRUE(Ovak::musicAudioSource && Ovak::soundsAudioSource);
    EXPECT_EQ(&Ovak::musicAudioSource->gameObject(), &camera->gameObject());
    EXPECT_NE(Ovak::musicAudioSource.Get(), Ovak::soundsAudioSource.Get());
    EXPECT_TRUE(Ovak::musicAudioSource->loop);
    EXPECT_FALSE(Ovak::soundsAudioSource->loop);
    EXPECT_EQ(Ovak::soundsAudioSource->volume, 1.0f);
}

TEST_F(SettingsTest, SwitchingMusicOffStopsItAndOnPlaysTheSameClipAgain)
{
    const auto clip = Clip();
    Ovak::PlayMusic(clip);
    EXPECT_TRUE(Ovak::IsPlayingMusic());
    Ovak::SetMusic(false);
    EXPECT_FALSE(Ovak::IsPlayingMusic());
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(StoredSettings::GetInt("MusicEnabled", -1), 0);
    // The switch is written out at once; a caller has no separate save to remember.
    EXPECT_FALSE(StoredSettings::HasUnsavedChanges());
    Ovak::SetMusic(true);
    EXPECT_TRUE(Ovak::IsPlayingMusic());
    EXPECT_EQ(Ovak::GetMusicClip(), clip);
    EXPECT_EQ(StoredSettings::GetInt("MusicEnabled", -1), 1);
}

// Moving the source 2 s forward makes a restart visible: the same clip must stay at 2 s, while
// another clip begins at 0.
TEST_F(SettingsTest, PlayingTheSameClipAgainDoesNotRestartIt)
{
    const auto first = Clip(), second = Clip();
    Ovak::PlayMusic(first);
    Ovak::musicAudioSource->Step(2.0f);
    Ovak::PlayMusic(first);
    EXPECT_FLOAT_EQ(Ovak::musicAudioSource->time(), 2.0f);
    Ovak::PlayMusic(second);
    EXPECT_EQ(Ovak::GetMusicClip(), second);
    EXPECT_FLOAT_EQ(Ovak::musicAudioSource->time(), 0.0f);
    EXPECT_TRUE(Ovak::IsPlayingMusic());
}

TEST_F(SettingsTest, SoundsUseTheStoredVolumeAndStaySilentWhenSwitchedOff)
{
    Ovak::SetSoundFXVolume(0.25f);
    EXPECT_EQ(StoredSettings::GetFloat("SoundsVolume"), 0.25f);
    Ovak::PlaySound(Clip(1));
    EXPECT_EQ(Ovak::soundsAudioSource->oneShotCount(), 1);
    EXPECT_EQ(Ovak::soundsAudioSource->volume, 1.0f); // the channel keeps 1; the volume goes with the sound
    Ovak::SetSoundFX(false);
    EXPECT_EQ(StoredSettings::GetInt("SoundsEnabled", -1), 0);
    Ovak::PlaySound(Clip(1));
    // The full type picks the overload that takes a list. An empty list, like the clip before it,
    // adds no sound, so the count stays at the one played while sounds were on.
    Ovak::PlaySound(std::vector<std::shared_ptr<Platform::AudioClip>>{});
    EXPECT_EQ(Ovak::soundsAudioSource->oneShotCount(), 1);
}

// One call sets the source, the value the getter returns and the stored value. Without a
// configuration the getter falls back to full volume, whatever was set before.
TEST_F(SettingsTest, MusicVolumeReachesTheChannelTheConfigurationAndTheStore)
{
    Ovak::SetMusicVolume(0.4f);
    EXPECT_EQ(Ovak::musicAudioSource->volume, 0.4f);
    EXPECT_EQ(Ovak::GetMusicVolume(), 0.4f);
    EXPECT_EQ(StoredSettings::GetFloat("MusicVolume"), 0.4f);
    Ovak::config.reset();
    EXPECT_EQ(Ovak::GetMusicVolume(), 1.0f);
    Ovak::SetMusic(false); // without a configuration: nothing, not even the store
    EXPECT_FALSE(StoredSettings::HasKey("MusicEnabled"));
}

TEST_F(SettingsTest, LanguagesAreChosenByDefaultFlagOrExactName)
{
    // Keeps its default name, which the lookup of "English" below relies on.
    auto english = std::make_shared<Ovak3D::LanguageOptions>();
    auto french = std::make_shared<Ovak3D::LanguageOptions>();
    french->languageName = "Francais";
    french->defaultSelection = true;
    config->languages = {english, french};
    // Called without a name, it chooses by the defaultSelection flag, so the second entry wins
    // over the first.
    Ovak::SetLanguage();
    EXPECT_EQ(config->selectedLanguage, french);
    Ovak::SetLanguage("English");
    EXPECT_EQ(config->selectedLanguage, english);
    Ovak::SetLanguage("english");
    EXPECT_EQ(config->selectedLanguage, english);
}

// What is stored is the index in difficultySettings, not the value of the level, so reordering
// that list changes what a stored number means.
TEST_F(SettingsTest, DifficultyIsStoredAsItsPositionAndAnUnknownLevelChangesNothing)
{
    auto easy = std::make_shared<Ovak3D::AIDifficultySettings>();
    easy->difficultyLevel = Ovak3D::AIDifficultyLevel::Easy;
    auto normal = std::make_shared<Ovak3D::AIDifficultySettings>();
    normal->difficultyLevel = Ovak3D::AIDifficultyLevel::Normal;
    config->aiOptions.difficultySettings = {easy, normal};

    Ovak::SetAIDifficulty(Ovak3D::AIDifficultyLevel::Normal);
    EXPECT_EQ(Ovak::GetAIDifficulty(), normal);
    // Normal is the second of the two entries, hence 1.
    EXPECT_EQ(StoredSettings::GetInt("DifficultyLevel", -1), 1);

    // No entry has the level Hard, so the selection, the configuration and the store all keep
    // Normal.
    Ovak::SetAIDifficulty(Ovak3D::AIDifficultyLevel::Hard);
    EXPECT_EQ(Ovak::GetAIDifficulty(), normal);
    EXPECT_EQ(config->aiOptions.selectedDifficultyLevel, Ovak3D::AIDifficultyLevel::Normal);
    EXPECT_EQ(StoredSettings::GetInt("DifficultyLevel", -1), 1);

    // A record that is not one of the entries is applied but not stored.
    auto loose = std::make_shared<Ovak3D::AIDifficultySettings>();
    loose->difficultyLevel = Ovak3D::AIDifficultyLevel::VeryHard;
    Ovak::SetAIDifficulty(loose);
    EXPECT_EQ(config->aiOptions.selectedDifficultyLevel, Ovak3D::AIDifficultyLevel::VeryHard);
    EXPECT_EQ(StoredSettings::GetInt("DifficultyLevel", -1), 1);
}

// A character counts as selectable if its index is in the configured list or its name has been
// unlocked. The names are kept in the store as one string, one name to a line.
TEST_F(SettingsTest, UnlockedCharactersAreStoredOnePerLineOnce)
{
    auto a = std::make_shared<Ovak3D::CharacterInfo>();
    auto b = std::make_shared<Ovak3D::CharacterInfo>();
    auto c = std::make_shared<Ovak3D::CharacterInfo>();
    a->characterName = "A";
    b->characterName = "B";
    c->characterName = "C";
    // The configured indexes count the empty entry too, so 3 means C, not B. The empty entry
    // itself never appears in the results.
    config->characters = {a, nullptr, b, c};
    config->storyMode.selectableCharactersInStoryMode = {0};
    config->storyMode.selectableCharactersInVersusMode = {3};

    Ovak::UnlockCharacterInStoryMode(a);
    Ovak::UnlockCharacterInStoryMode(b);
    // A second unlock of the same character adds nothing. A is also selectable through index 0,
    // yet it appears only once in the list below.
    Ovak::UnlockCharacterInStoryMode(a);
    EXPECT_EQ(StoredSettings::GetString("UCSM"), "A\nB");
    EXPECT_EQ(Ovak::GetStoryModeSelectableCharacters(), (std::vector<Ovak::CharacterInfoPtr>{a, b}));
    EXPECT_EQ(Ovak::GetVersusModeSelectableCharacters(), (std::vector<Ovak::CharacterInfoPtr>{c}));
    EXPECT_EQ(Ovak::GetTrainingRoomSelectableCharacters(), (std::vector<Ovak::CharacterInfoPtr>{a, b, c}));

    // Blank lines at the start, middle and end must not turn into characters without a name.
    // Loading also reads the story list back, which still holds A and B from the unlocks above.
    StoredSettings::SetString("UCVM", "\nB\n\nC\n");
    Ovak::LoadUnlockedCharacters();
    EXPECT_EQ(Ovak::unlockedCharactersInStoryMode, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Ovak::unlockedCharactersInVersusMode, (std::vector<std::string>{"B", "C"}));
    Ovak::RemoveUnlockedCharacterInVersusMode(b);
    // Removing a character rewrites the stored string straight away, without a separate save.
    EXPECT_EQ(StoredSettings::GetString("UCVM"), "C");
    Ovak::RemoveUnlockedCharactersInStoryMode();
    EXPECT_EQ(StoredSettings::GetString("UCSM"), "");
}

// DebuggerText looks for an object of the given name under the canvas and sets up its text. It
// returns null when there is no template or when the object found has no text component; the
// latter is logged as an error.
TEST_F(SettingsTest, DebugTextsAreMadeUnderTheCanvasOrRefusedWithOneLine)
{
    Platform::SceneObject& canvasObject = Platform::SceneObject::Create("Canvas", nullptr, true);
    Ovak::canvas = &canvasObject.AddComponent<Platform::Canvas>();

    Log::Capture log;
    EXPECT_EQ(Ovak::DebuggerText(nullptr, "Debugger1", "", {0, 0}, Ovak3D::TextAnchor::UpperLeft), nullptr);

    // A template without a text component.
    Platform::SceneObject& bare = Platform::SceneObject::Create("Debugger1", &canvasObject.transform(), true);
    (void)bare;
    auto someTemplate = std::make_shared<Platform::Template>();
    EXPECT_EQ(Ovak::DebuggerText(someTemplate, "Debugger1", "x", {0, 0}, Ovak3D::TextAnchor::UpperLeft), nullptr);
    EXPECT_TRUE(log.Contains("Debug Error: Text Component Not Found.", Log::Level::Error));

    // An object of this name is already under the canvas, so it is reused, and the returned text
    // must sit on exactly this object.
    Platform::SceneObject& named = Platform::SceneObject::Create("Debugger2", &canvasObject.transform(), true);
    named.AddComponent<Platform::Text>();
    Platform::Text* text =
        Ovak::DebuggerText(someTemplate, "Debugger2", "hello", {12, -7}, Ovak3D::TextAnchor::LowerRight);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(&text->gameObject(), &named);
    EXPECT_EQ(text->text, "hello");
    // The hub's own anchor type is translated into the platform's.
    EXPECT_EQ(text->alignment, Platform::TextAnchor::LowerRight);
    EXPECT_EQ(named.rectTransform()->anchoredPosition, glm::vec2(12, -7));
    EXPECT_EQ(text->transform().parent(), &canvasObject.transform());

    // SetDebugMode works on the hub's debugger references, so the text has to be assigned there
    // before the switch can reach it.
    Ovak::debugger2 = text;
    Ovak::SetDebugMode(false);
    EXPECT_FALSE(text->enabled());
    Ovak::SetDebugMode(true);
    EXPECT_TRUE(text->enabled());
}

} // namespace
