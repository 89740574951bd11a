// The player's stored preferences, the two audio channels, the language, the computer opponents' engine and
// difficulty, and the on-screen debug texts. Every preference setter writes the store out at once.
#include "Core/Manager/Ovak.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Components.h"
#include "Platform/Services/Random.h"
#include "Platform/Storage/StoredSettings.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Graphic.h"

using Platform::StoredSettings;

// ---- audio ------------------------------------------------------------------------------------------------------

void Ovak::InitializeAudioSystem()
{
    Platform::SceneObject& cameraObject = Platform::Camera::main()->gameObject();
    // Looked up before the sound source is added below, so the component found here can't be the
    // sound channel. A source already on the camera is reused, with its clip.
    Platform::AudioSource* music = cameraObject.GetComponent<Platform::AudioSource>();
    if (!music)
        music = &cameraObject.AddComponent<Platform::AudioSource>();
    music->loop = true;
    music->playOnAwake = false;
    music->volume = config->musicVolume;
    musicAudioSource = music;

    Platform::AudioSource& sounds = cameraObject.AddComponent<Platform::AudioSource>();
    sounds.loop = false;
    sounds.playOnAwake = false;
    // Stays at full volume because PlaySound passes the effects volume with each shot. Setting it
    // here too would apply it twice: 0.5 would be heard as 0.25.
    sounds.volume = 1.0f;
    soundsAudioSource = &sounds;
}

void Ovak::SetMusic(bool on)
{
    // Without a config nothing happens at all, not even the write to the store; the volume setters
    // below do store in that case.
    if (!config)
        return;
    const bool playing = IsPlayingMusic();
    // Must be set before PlayMusic, which refuses to start while config->music is false.
    config->music = on;
    // Only a change of state acts: switching on music that already plays doesn't restart it. With
    // no clip assigned yet, PlayMusic does nothing and the first PlayMusic(clip) starts the music.
    if (on && !playing)
        PlayMusic();
    if (playing && !on)
        StopMusic();
    StoredSettings::SetInt(MusicEnabledKey, on ? 1 : 0);
    StoredSettings::Save();
}

// Keeps three copies in step: the config, the live source and the store. The config and the source
// may each be absent; the store is written regardless. The value isn't clamped.
void Ovak::SetMusicVolume(float volume)
{
    if (config)
        config->musicVolume = volume;
    if (musicAudioSource)
        musicAudioSource->volume = volume;
    StoredSettings::SetFloat(MusicVolumeKey, volume);
    StoredSettings::Save();
}

// Only gates later PlaySound calls; sounds already under way go on until StopSounds.
void Ovak::SetSoundFX(bool on)
{
    if (config)
        config->soundfx = on;
    StoredSettings::SetInt(SoundsEnabledKey, on ? 1 : 0);
    StoredSettings::Save();
}

// No source is touched: PlaySound fetches this volume through GetSoundFXVolume at the next shot.
void Ovak::SetSoundFXVolume(float volume)
{
    if (config)
        config->soundfxVolume = volume;
    StoredSettings::SetFloat(SoundsVolumeKey, volume);
    StoredSettings::Save();
}

bool Ovak::GetMusic()
{
    return config->music;
}

bool Ovak::GetSoundFX()
{
    return config->soundfx;
}

// Falls back to full volume while there is no config.
float Ovak::GetMusicVolume()
{
    return config ? config->musicVolume : 1.0f;
}

float Ovak::GetSoundFXVolume()
{
    return config ? config->soundfxVolume : 1.0f;
}

std::shared_ptr<Platform::AudioClip> Ovak::GetMusicClip()
{
    return musicAudioSource ? musicAudioSource->clip : nullptr;
}

bool Ovak::IsPlayingMusic()
{
    // A source without a clip counts as not playing, which lets SetMusic and PlayMusic call this
    // before any music is chosen.
    return musicAudioSource && musicAudioSource->clip && musicAudioSource->isPlaying();
}

bool Ovak::IsMusicLooped()
{
    // Needs InitializeAudioSystem to have run, as does LoopMusic: the source is used without a
    // test.
    return musicAudioSource->loop;
}

void Ovak::LoopMusic(bool loop)
{
    musicAudioSource->loop = loop;
}

bool Ovak::IsPlayingSoundFX()
{
    return false;
}

void Ovak::PlayMusic()
{
    // Starts the clip already assigned and leaves running music alone, so repeated calls don't
    // begin it again.
    if (config->music && !IsPlayingMusic() && musicAudioSource && musicAudioSource->clip)
        musicAudioSource->Play();
}

void Ovak::PlayMusic(const std::shared_ptr<Platform::AudioClip>& clip)
{
    if (!clip || !musicAudioSource)
        return;
    // Asking for the clip that is already playing must not restart it, so a screen can request its
    // music each time it opens.
    const bool changed = clip != musicAudioSource->clip;
    if (changed)
        musicAudioSource->clip = clip;
    // The clip was assigned above even though music is off, so that a later SetMusic(true) has
    // something to play.
    if (!config->music)
        return;
    if (changed || !musicAudioSource->isPlaying())
        musicAudioSource->Play();
}

void Ovak::StopMusic()
{
    // The clip stays assigned, so PlayMusic() can start it again.
    if (musicAudioSource && musicAudioSource->clip)
        musicAudioSource->Stop();
}

void Ovak::StopSounds()
{
    if (soundsAudioSource)
        soundsAudioSource->Stop();
}

void Ovak::PlaySound(const std::shared_ptr<Platform::AudioClip>& clip)
{
    PlaySound(clip, GetSoundFXVolume());
}

void Ovak::PlaySound(const std::shared_ptr<Platform::AudioClip>& clip, float volume)
{
    // Needs a config. A null clip, disabled effects or a missing source make this a silent no-op,
    // so callers needn't test.
    if (config->soundfx && clip && soundsAudioSource)
        soundsAudioSource->PlayOneShot(clip, volume);
}

void Ovak::PlaySound(const std::vector<std::shared_ptr<Platform::AudioClip>>& clips)
{
    // An empty list has no valid index to draw, so it is turned away before the random pick. With
    // three clips the call is Range(0, 3) and the index has to lie between 0 and 2.
    if (clips.empty())
        return;
    PlaySound(clips[size_t(Platform::Random::Range(0, int32_t(clips.size())))]);
}

// ---- language ---------------------------------------------------------------------------------------------------

void Ovak::SetLanguage()
{
    // The first non-null entry marked as default wins. If none is marked, selectedLanguage keeps
    // its value.
    for (const auto& language : config->languages)
        if (language && language->defaultSelection) {
            config->selectedLanguage = language;
            return;
        }
}

void Ovak::SetLanguage(std::string_view languageName)
{
    // The name must match exactly, including case. An unknown name leaves the current language in
    // place.
    for (const auto& language : config->languages)
        if (language && language->languageName == languageName) {
            config->selectedLanguage = language;
            return;
        }
}

// ---- computer opponents -----------------------------------------------------------------------------------------

void Ovak::SetAIEngine(Ovak3D::AIEngine engine)
{
    // Changes the config only; the engine isn't written to the store.
    config->aiOptions.engine = engine;
}

Ovak3D::AIEngine Ovak::GetAIEngine()
{
    return config->aiOptions.engine;
}

void Ovak::SetAIDifficulty(Ovak3D::AIDifficultyLevel level)
{
    // Turns a level into its settings entry and leaves the rest to the overload below. If no entry
    // has this level, neither the selection nor the store changes.
    for (const auto& settings : config->aiOptions.difficultySettings)
        if (settings && settings->difficultyLevel == level) {
            SetAIDifficulty(settings);
            return;
        }
}

// `settings` must not be null, since its level is read at once. The selected entry and the
// selected level are set together so that they can't disagree.
void Ovak::SetAIDifficulty(const std::shared_ptr<Ovak3D::AIDifficultySettings>& settings)
{
    Ovak3D::AIOptions& ai = config->aiOptions;
    ai.selectedDifficulty = settings;
    ai.selectedDifficultyLevel = settings->difficultyLevel;
    // The store holds the entry's position in the list, not its level, so reordering
    // difficultySettings changes what a saved choice means. Entries are compared by pointer:
    // settings from outside the list become active but aren't stored.
    for (size_t i = 0; i < ai.difficultySettings.size(); ++i)
        if (ai.difficultySettings[i] == settings) {
            StoredSettings::SetInt(DifficultyLevelKey, int32_t(i));
            StoredSettings::Save();
            return;
        }
}

std::shared_ptr<Ovak3D::AIDifficultySettings> Ovak::GetAIDifficulty()
{
    return config->aiOptions.selectedDifficulty;
}

// ---- debug ------------------------------------------------------------------------------------------------------

void Ovak::SetDebugMode(bool flag)
{
    config->debugOptions.debugMode = flag;
    // Either text may not exist yet, as when ApplyPreferences calls this during start-up; the flag
    // in the config is set in any case.
    if (debugger1)
        debugger1->SetEnabled(flag);
    if (debugger2)
        debugger2->SetEnabled(flag);
}

Platform::Text* Ovak::DebuggerText(const std::shared_ptr<Platform::Template>& debugTemplate, std::string_view name,
                                   const std::string& text, glm::vec2 position, Ovak3D::TextAnchor alignment)
{
    if (!debugTemplate)
        return nullptr;
    // Without a canvas there are no children to search, so a new object is made and gets a null
    // parent.
    Platform::Transform* canvasTransform = canvas ? &canvas->transform() : nullptr;
    Platform::SceneObject* object = nullptr;
    // Reuses the child of that name, so a repeated call updates its text. Destroyed objects can
    // still be listed as children and are passed over.
    if (canvasTransform)
        for (Platform::Transform* child : canvasTransform->Children())
            if (child->gameObject().name == name && !child->gameObject().IsDestroyed()) {
                object = &child->gameObject();
                break;
            }
    if (!object)
        object = &Platform::Instantiate(*debugTemplate);

    Platform::Text* textComponent = object->GetComponent<Platform::Text>();
    Platform::RectTransform* rect = object->rectTransform();
    if (!rect) {
        Log::Error("Debug Error: RectTransform Component Not Found.");
        return nullptr;
    }
    if (!textComponent) {
        Log::Error("Debug Error: Text Component Not Found.");
        return nullptr;
    }
    object->transform().SetParent(canvasTransform, true);
    textComponent->text = text;
    // Converted by number, so both TextAnchor enums must keep their values in the same order.
    textComponent->alignment = Platform::TextAnchor(int32_t(alignment));
    // Position and scale are written after SetParent, so that whatever the change of parent did to
    // them is overwritten.
    rect->anchoredPosition = position;
    rect->localScale = glm::vec3(1.0f);
    return textComponent;
}
