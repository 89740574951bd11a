#pragma once
// The intro and the story screens in their two forms: a still picture shown for a while (a key press may cut it
// short), or a movie played onto the screen with its sound. The intro leads to the main menu; a story screen runs
// the action the hub handed it (the next battle, the loading screen, the credits, ...).
//
// Movies are named by a clip or by an address whose placeholders "%Data%", "%Persistent%", "%StreamingAssets%" and
// "%Temp%" stand for the application's folders. A movie starts playing as soon as it is set up; one that can't be
// read logs an error and ends its screen.
#include <string>

#include "Core/UI/Base/StoryModeScreen.h"
#include "Core/UI/IntroScreen.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Video/VideoPlayer.h"

namespace Platform {
class AudioSource;
}

namespace Ovak3D {

// The address with its placeholders replaced by the application's folders.
std::string ResolveVideoPath(const std::string& pathOrUrl);

class TextureIntroScreen : public IntroScreen
{
    VELLMOR_COMPONENT(TextureIntroScreen)
public:
    bool skippable = true;
    float delayBeforeGoingToMenu = 3;    // seconds of real time
    float minDelayBeforeSkipping = 0.1f; // a key press counts only after this

    void OnShow() override;
    virtual Platform::Routine ShowScreen();

    static void Describe(Reflect::Fields<TextureIntroScreen>& f);
};

class StoryModeTextureScreen : public StoryModeScreen
{
    VELLMOR_COMPONENT(StoryModeTextureScreen)
public:
    bool skippable = true;
    float delayBeforeGoingToNextScreen = 3;
    float minDelayBeforeSkipping = 0.1f;

    void OnShow() override;
    virtual Platform::Routine ShowScreen();

    static void Describe(Reflect::Fields<StoryModeTextureScreen>& f);
};

// What a movie screen plays and how, shared by the intro movie and the story movies: the movie, whether a key may
// cut it short, the waits before it and after it, and the player and sound source set up to show it.
template <class Screen>
class MovieScreen : public Screen
{
public:
    std::shared_ptr<Platform::VideoClip> videoClip;
    bool loadFromUrl = false;
    std::string pathOrUrl = "file://%StreamingAssets%/video.ogv";
    bool skippable = true;
    float delayBeforePlayingVideo = 0.05f;
    float delayAfterSkippingVideo = 0.05f;
    Platform::Ref<Platform::VideoPlayer> videoPlayer;
    Platform::Ref<Platform::AudioSource> audioSource;

protected:
    // The fields above, in this order, in the table of the screen S built on this.
    template <class S>
    static void DescribeMovie(Reflect::Fields<S>& f)
    {
        using M = MovieScreen;
        f("videoClip", Own<S>(&M::videoClip))("loadFromUrl", Own<S>(&M::loadFromUrl));
        f("pathOrUrl", Own<S>(&M::pathOrUrl))("skippable", Own<S>(&M::skippable));
        f("delayBeforePlayingVideo", Own<S>(&M::delayBeforePlayingVideo));
        f("delayAfterSkippingVideo", Own<S>(&M::delayAfterSkippingVideo));
        f("videoPlayer", Own<S>(&M::videoPlayer), Reflect::Field::RunTime);
        f("audioSource", Own<S>(&M::audioSource), Reflect::Field::RunTime);
    }

private:
    // A field of this class as one of S, which the field table takes.
    template <class S, class T>
    static T S::*Own(T MovieScreen::*field)
    {
        return field;
    }
};

class VideoIntroScreen : public MovieScreen<IntroScreen>
{
    VELLMOR_COMPONENT(VideoIntroScreen)
public:
    static inline std::string Data = "%Data%";
    static inline std::string Persistent = "%Persistent%";
    static inline std::string StreamingAssets = "%StreamingAssets%";
    static inline std::string Temp = "%Temp%";

    Platform::VideoRenderMode videoRenderMode = Platform::VideoRenderMode::CameraFarPlane;

    void OnShow() override;
    void Update() override;
    // Sets the movie up on the screen's own object and starts it.
    void LoadMovie();
    // Ends the movie once: the main menu follows after delayAfterSkippingVideo.
    void CheckOver();
    void OnVideoEnd(Platform::VideoPlayer* player);

    static void Describe(Reflect::Fields<VideoIntroScreen>& f);
};

class StoryModeVideoScreen : public MovieScreen<StoryModeScreen>
{
    VELLMOR_COMPONENT(StoryModeVideoScreen)
public:
    void OnShow() override;
    // Once a frame while a movie is set up: a key (when skippable) or the movie's end leads on.
    void Update() override;
    void LoadMovie();

    static void Describe(Reflect::Fields<StoryModeVideoScreen>& f);
};

} // namespace Ovak3D
