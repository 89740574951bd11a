/*
 * Keeps the frame clocks as static values that the getters hand out; while `inFixed` is set,
 * deltaTime() and time() answer with the fixed step's values, so the same calls suit both kinds of
 * update.
 */
#include "Platform/Scene/Time.h"

namespace Platform {

double Time::fixedDeltaTime = 1.0 / 60.0;
double Time::timeScale = 1.0;
double Time::maximumDeltaTime = 1.0 / 3.0;
double Time::delta = 0.0;
double Time::unscaledDelta = 0.0;
double Time::now = 0.0;
double Time::unscaledNow = 0.0;
double Time::realNow = 0.0;
double Time::fixedNow = 0.0;
uint64_t Time::frames = 0;
bool Time::inFixed = false;

double Time::deltaTime()
{
    return inFixed ? fixedDeltaTime : delta;
}

double Time::unscaledDeltaTime()
{
    return unscaledDelta;
}

double Time::time()
{
    return inFixed ? fixedNow : now;
}

double Time::unscaledTime()
{
    return unscaledNow;
}

double Time::realtimeSinceStartup()
{
    return realNow;
}

uint64_t Time::frameCount()
{
    return frames;
}

double Time::fixedTime()
{
    return fixedNow;
}

bool Time::inFixedTimeStep()
{
    return inFixed;
}

// Repeats the initial values above, so a default changed in one place must be changed in the
// other.
void Time::Reset()
{
    fixedDeltaTime = 1.0 / 60.0;
    timeScale = 1.0;
    maximumDeltaTime = 1.0 / 3.0;
    delta = unscaledDelta = now = unscaledNow = realNow = fixedNow = 0.0;
    frames = 0;
    inFixed = false;
}

} // namespace Platform
