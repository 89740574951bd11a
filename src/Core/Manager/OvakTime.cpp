// The hub's clock of simulated time: step length, frame rate, time scale, pause and the round clock.
#include "Core/Manager/Ovak.h"

using FPLibrary::Fix64;

Fix64 Ovak::fixedDeltaTime()
{
    // The step shrinks and grows with the time scale: at a scale of 0.5 it is half the stored
    // step, and while paused it is zero.
    return _fixedDeltaTime * timeScale;
}

void Ovak::SetFixedDeltaTime(Fix64 value)
{
    _fixedDeltaTime = value;
}

int32_t Ovak::fps()
{
    return config ? config->fps : 60;
}

void Ovak::SetFps(int32_t value)
{
    config->fps = value;
}

void Ovak::PauseGame(bool pause)
{
    // A repeated pause stops here, so its event is not raised twice; a repeated resume has no such
    // guard and raises it again.
    if (pause && timeScale == Fix64(0))
        return;
    // Resuming takes the configured game speed, so a different scale set before the pause is not
    // restored.
    timeScale = pause ? Fix64(0) : config->_gameSpeed;
    if (OnGamePaused.HasSubscribers())
        OnGamePaused.Raise(pause);
}

bool Ovak::IsPaused()
{
    return timeScale <= Fix64(0);
}

void Ovak::SetTimer(Fix64 t)
{
    timer = t;
    // The whole-number copy is refreshed before the event, so subscribers find both values in
    // step.
    intTimer = int32_t(int64_t(Fix64::Round(t)));
    if (OnTimer.HasSubscribers())
        OnTimer.Raise(timer);
}

void Ovak::ResetTimer()
{
    timer = config->roundOptions._timer;
    intTimer = int32_t(int64_t(Fix64::Round(timer)));
    if (OnTimer.HasSubscribers())
        OnTimer.Raise(Fix64(float(timer)));
}

Fix64 Ovak::GetTimer()
{
    return timer;
}

void Ovak::PauseTimer()
{
    pauseTimer = true;
}

void Ovak::PlayTimer()
{
    pauseTimer = false;
}

bool Ovak::IsTimerPaused()
{
    return pauseTimer;
}
