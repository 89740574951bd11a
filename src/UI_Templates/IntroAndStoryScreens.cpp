/*
 * Runs the intro and story screens and hands over to the main menu or the next story screen when
 * they end. A picture screen starts one routine that checks the clock and the keys once a frame. A
 * movie screen moves to the top of the scene, waits a short delay, then sets up and starts its
 * player; from then on videoPlayer is set and Update may end the movie. Ending it clears
 * videoPlayer, which keeps the hand-over to one per movie.
 */
#include "UI_Templates/IntroAndStoryScreens.h"

#include "Core/Manager/Ovak.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/Time.h"
#include "Platform/Services/Application.h"
#include "Platform/Ui/Graphic.h"

namespace Ovak3D {

namespace {

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty: it would match at every position and the loop would
// not end.
void Replace(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool TouchBegan()
{
    // Counts only a finger that lands now; one still held down from the screen before doesn't
    // skip.
    for (const Platform::Touch& touch : Platform::Input::touches())
        if (touch.phase == Platform::TouchPhase::Began)
            return true;
    return false;
}

// Shows a still picture for `display` seconds of real time, or until a key after `minimum`, then `leave`.
template <class Screen>
Platform::Routine StillPicture(Screen* screen, float display, float minimum, bool skippable, void (Screen::*leave)())
{
    const double start = Platform::Time::realtimeSinceStartup();
    double measured = 0;
    while (true) {
        // Checked before the first wait, so a display time of 0 leaves at once. With 3 and 0.1, a
        // key at 0.05 s is ignored, one at 0.5 s leaves, and without a key the first frame at or
        // past 3 s does.
        if (measured >= display || (skippable && Platform::Input::anyKeyDown() && measured > minimum)) {
            (screen->*leave)();
            co_return;
        }
        co_await Platform::NextFrame();
        measured = Platform::Time::realtimeSinceStartup() - start;
    }
}

// The screen goes to the top of the scene (its own canvas draws it there) at no offset.
void MoveToTop(Platform::Component& screen)
{
    Platform::Transform& t = screen.transform();
    t.SetParent(nullptr, false);
    // Set after the parent is dropped, so that these values count from the scene's root.
    t.localPosition = glm::vec3(0);
    t.localRotation = glm::quat(1, 0, 0, 0);
    t.localScale = glm::vec3(1);
}

// Takes (or adds) the player and sound source of the screen's object and points them at the movie.
template <class Screen>
Platform::VideoPlayer& SetUpPlayer(Screen& screen)
{
    Platform::SceneObject& object = screen.gameObject();
    Platform::VideoPlayer* player = object.template GetComponent<Platform::VideoPlayer>();
    if (!player) {
        player = &object.template AddComponent<Platform::VideoPlayer>();
        player->playOnAwake = false;
    }
    Platform::AudioSource* audio = object.template GetComponent<Platform::AudioSource>();
    if (!audio)
        audio = &object.template AddComponent<Platform::AudioSource>();
    screen.videoPlayer = player;
    screen.audioSource = audio;
    if (screen.loadFromUrl) {
        player->source = Platform::VideoSource::Url;
        player->url = ResolveVideoPath(screen.pathOrUrl);
    } else {
        player->source = Platform::VideoSource::VideoClip;
        player->clip = screen.videoClip;
    }
    // Repeated for a player the object already had, which may be set to start by itself; LoadMovie
    // starts it once everything is in place.
    player->playOnAwake = false;
    player->targetImage = object.template GetComponentInChildren<Platform::RawImage>(true);
    player->audioOutput = audio;
    return *player;
}

} // namespace

std::string ResolveVideoPath(const std::string& pathOrUrl)
{
    std::string path = pathOrUrl;
    Replace(path, VideoIntroScreen::Data, Platform::Application::dataPath().string());
    Replace(path, VideoIntroScreen::Persistent, Platform::Application::persistentDataPath().string());
    Replace(path, VideoIntroScreen::StreamingAssets, Platform::Application::streamingAssetsPath().string());
    Replace(path, VideoIntroScreen::Temp, Platform::Application::temporaryCachePath().string());
    return path;
}

// ---- still pictures ---------------------------------------------------------------------------------------------

void TextureIntroScreen::OnShow()
{
    IntroScreen::OnShow();
    StartRoutine(ShowScreen());
}

Platform::Routine TextureIntroScreen::ShowScreen()
{
    // IntroScreen is named because `this` and the member pointer would otherwise give the template
    // two different types. The delays and the flag are copied here, so changing the fields later
    // doesn't affect a running picture.
    return StillPicture<IntroScreen>(this, delayBeforeGoingToMenu, minDelayBeforeSkipping, skippable,
                                     &IntroScreen::GoToMainMenu);
}

void TextureIntroScreen::Describe(Reflect::Fields<TextureIntroScreen>& f)
{
    using R = TextureIntroScreen;
    f.Base<IntroScreen>();
    f("skippable", &R::skippable)("delayBeforeGoingToMenu", &R::delayBeforeGoingToMenu);
    f("minDelayBeforeSkipping", &R::minDelayBeforeSkipping);
}

void StoryModeTextureScreen::OnShow()
{
    StoryModeScreen::OnShow();
    StartRoutine(ShowScreen());
}

Platform::Routine StoryModeTextureScreen::ShowScreen()
{
    return StillPicture<StoryModeScreen>(this, delayBeforeGoingToNextScreen, minDelayBeforeSkipping, skippable,
                                         &StoryModeScreen::GoToNextScreen);
}

void StoryModeTextureScreen::Describe(Reflect::Fields<StoryModeTextureScreen>& f)
{
    using R = StoryModeTextureScreen;
    f.Base<StoryModeScreen>();
    f("skippable", &R::skippable)("delayBeforeGoingToNextScreen", &R::delayBeforeGoingToNextScreen);
    f("minDelayBeforeSkipping", &R::minDelayBeforeSkipping);
}

// ---- the intro movie --------------------------------------------------------------------------------------------

void VideoIntroScreen::OnShow()
{
    IntroScreen::OnShow();
    MoveToTop(*this);
    // Until LoadMovie runs, videoPlayer is null and Update ignores keys and touches, so the intro
    // can't be skipped during this delay.
    Ovak::DelayLocalAction(Ovak::Action(this, &VideoIntroScreen::LoadMovie), Fix64(delayBeforePlayingVideo));
}

void VideoIntroScreen::LoadMovie()
{
    Platform::VideoPlayer& player = SetUpPlayer(*this);
    player.renderMode = videoRenderMode;
    // Subscribed before Play so that the end can't be missed; CheckOver takes it off again.
    player.loopPointReached.Subscribe(Platform::Delegate<Platform::VideoPlayer*>(this, &VideoIntroScreen::OnVideoEnd));
    player.mute = !Ovak::GetSoundFX();
    player.Play();
}

void VideoIntroScreen::OnVideoEnd(Platform::VideoPlayer*)
{
    CheckOver();
}

void VideoIntroScreen::CheckOver()
{
    // Both Update and the movie's end come here; the null check lets only the first of them
    // through.
    if (!videoPlayer)
        return;
    // The delegate names the same object and method as in LoadMovie, to match the one added there.
    // It comes off before Stop, so stopping can't lead back in here.
    videoPlayer->loopPointReached.Unsubscribe(
        Platform::Delegate<Platform::VideoPlayer*>(this, &VideoIntroScreen::OnVideoEnd));
    videoPlayer->Stop();
    videoPlayer = nullptr;
    Ovak::DelayLocalAction(Ovak::Action(static_cast<IntroScreen*>(this), &IntroScreen::GoToMainMenu),
                           Fix64(delayAfterSkippingVideo));
}

void VideoIntroScreen::Update()
{
    if (!videoPlayer)
        return;
    // Any touch ends the intro, skippable or not; a key only when skippable.
    if ((skippable && Platform::Input::anyKeyDown()) || TouchBegan())
        CheckOver();
}

void VideoIntroScreen::Describe(Reflect::Fields<VideoIntroScreen>& f)
{
    using R = VideoIntroScreen;
    f.Base<IntroScreen>();
    f("videoRenderMode", &R::videoRenderMode);
    DescribeMovie(f);
}

// ---- story movies -----------------------------------------------------------------------------------------------

void StoryModeVideoScreen::OnShow()
{
    StoryModeScreen::OnShow();
    MoveToTop(*this);
    Ovak::DelayLocalAction(Ovak::Action(this, &StoryModeVideoScreen::LoadMovie), Fix64(delayBeforePlayingVideo));
}

void StoryModeVideoScreen::LoadMovie()
{
    Platform::VideoPlayer& player = SetUpPlayer(*this);
    player.renderMode = Platform::VideoRenderMode::MaterialOverride;
    player.Play();
}

void StoryModeVideoScreen::Update()
{
    if (!videoPlayer)
        return;
    // With a count of 0 the movie is not over. A negative frame is raised to 0 first, since as an
    // unsigned number -1 would be huge and end the movie at once: with 120 frames, -1 and 119 play
    // on and 120 ends it.
    const bool over = videoPlayer->frameCount() > 0 &&
                      uint64_t(std::max<int64_t>(videoPlayer->frame(), 0)) >= videoPlayer->frameCount();
    if (!(skippable && Platform::Input::anyKeyDown()) && !over)
        return;
    videoPlayer->Stop();
    videoPlayer = nullptr;
    Ovak::DelayLocalAction(Ovak::Action(static_cast<StoryModeScreen*>(this), &StoryModeScreen::GoToNextScreen),
                           Fix64(delayAfterSkippingVideo));
}

void StoryModeVideoScreen::Describe(Reflect::Fields<StoryModeVideoScreen>& f)
{
    f.Base<StoryModeScreen>();
    DescribeMovie(f);
}

} // namespace Ovak3D
