#pragma once
// The frame loop. Each tick is one rendered frame:
//   1. frame listeners' BeginFrame (devices poll input),
//   2. pending Start of components that became active,
//   3. fixed steps: FixedUpdate of every active and enabled component, then listeners' AfterFixedStep, as many as
//      the accumulated scaled time holds, at most maxFixedStepsPerFrame (the rest of the backlog is dropped),
//   4. Update, 5. delayed calls, 6. routines, 7. LateUpdate,
//   8. listeners' Render, 9. listeners' BeforeGUI, OnGUI of components, listeners' AfterGUI,
//   10. end of frame: objects destroyed this frame are freed, delayed destructions fall due, scene loads and
//       unloads asked for complete, listeners' EndFrame.
// Every callback runs in creation order. Main thread only.
#include <cstdint>
#include <vector>

namespace Platform {

class SceneObject;

// A device or module that plugs into the frame (renderer, input, sound, interface); the application adds them.
class FrameListener
{
public:
    virtual ~FrameListener() = default;
    virtual void BeginFrame() {}
    // After each fixed step's FixedUpdate callbacks (input releases the presses it latched).
    virtual void AfterFixedStep() {}
    virtual void Render() {}
    virtual void BeforeGUI() {}
    virtual void AfterGUI() {}
    virtual void EndFrame() {}
};

class Engine
{
public:
    // One frame after `realSeconds` of real time (>= 0) since the previous one: the clocks of Time advance by it.
    static void Tick(double realSeconds);
    // One frame of the virtual clock: real and unscaled time advance by exactly one fixed step, and exactly one
    // fixed step runs (none while the time scale is 0).
    static void Tick();

    // Whether a tick is running now (scene loads then wait for its end).
    static bool InFrame();

    // Runs now, in creation order, the Start of every component of `object` and its children that is active and
    // enabled and has not yet started, instead of before their first step. For an object that must be whole before
    // it is switched off: a component switched off before its first step starts only when it is next switched on.
    static void StartNow(SceneObject& object);

    // Bound on the fixed steps of one frame.
    static int maxFixedStepsPerFrame;
    // Frames per second the application aims at (-1: as fast as it can); the application's loop reads it.
    static int targetFrameRate;
    // Whether the application keeps running while it is in the background; the application reads it.
    static bool runInBackground;

    // Listeners are called in the order they were added; the caller keeps them alive until removed. One added
    // during a phase is first called in the next phase; one removed during a phase is not called any more.
    static void AddListener(FrameListener* listener);
    static void RemoveListener(FrameListener* listener);

    // Returns every static of the platform's scene layer to its defaults: destroys all scenes and objects, drops
    // routines and delayed calls, resets Time and the settings above, forgets listeners. Every test starts here.
    static void Reset();

private:
    static void RunFrame(double realSeconds, bool virtualClock);
};

} // namespace Platform
