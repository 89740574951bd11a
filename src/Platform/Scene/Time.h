#pragma once
// The clocks of the frame loop. All time, "real time" included, comes from Engine::Tick: with a real clock it is
// the elapsed time the application measures; without a display it is virtual, one fixed step per tick.
#include <cstdint>

namespace Platform {

class Time
{
public:
    // Seconds of scaled game time of this frame (inside FixedUpdate: fixedDeltaTime).
    static double deltaTime();
    // Seconds of real time of this frame, whatever the time scale.
    static double unscaledDeltaTime();
    // Scaled game time at the start of this frame (inside FixedUpdate: the time of that step).
    static double time();
    // Unscaled time at the start of this frame.
    static double unscaledTime();
    // Real seconds since start-up (or the last Engine::Reset), advanced by each tick.
    static double realtimeSinceStartup();
    // Frames begun since start-up; the first frame is 1.
    static uint64_t frameCount();
    // Scaled time of the fixed step running or last run.
    static double fixedTime();
    // Whether FixedUpdate callbacks are running now.
    static bool inFixedTimeStep();

    // Length of one fixed step in scaled seconds (default 1/60); must be > 0.
    static double fixedDeltaTime;
    // Game time per real second (default 1; 0 stops scaled time and the fixed steps); must be >= 0.
    static double timeScale;
    // Longest scaled frame time counted (default 1/3 s), which bounds the catch-up after a stall.
    static double maximumDeltaTime;

    // Back to the defaults, clocks at zero.
    static void Reset();

private:
    friend class Engine;
    static double delta;
    static double unscaledDelta;
    static double now;
    static double unscaledNow;
    static double realNow;
    static double fixedNow;
    static uint64_t frames;
    static bool inFixed;
};

} // namespace Platform
