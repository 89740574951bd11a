#pragma once
// The human source for an external input-manager add-on: axes and buttons are read by player id and name from an
// input source. Without the add-on the source falls back to the platform's own queries (HostInputSource). The
// add-on's on-screen controls are shown with the battle overlay and hidden while paused.
#include <functional>
#include <memory>
#include <string>

#include "Core/Input/AbstractInputController.h"

namespace Ovak3D {

class RewiredInputController : public AbstractInputController
{
    VELLMOR_COMPONENT(RewiredInputController)
public:
    class IInputSource
    {
    public:
        virtual ~IInputSource() = default;
        virtual bool GetButton(int32_t playerId, const std::string& name) = 0;
        virtual float GetAxis(int32_t playerId, const std::string& name) = 0;
        virtual float GetAxisRaw(int32_t playerId, const std::string& name) = 0;
    };
    // The platform's own axis, raw axis and button by name; the player id is ignored.
    class HostInputSource : public IInputSource
    {
    public:
        bool GetButton(int32_t playerId, const std::string& name) override;
        float GetAxis(int32_t playerId, const std::string& name) override;
        float GetAxisRaw(int32_t playerId, const std::string& name) override;
    };
    class ITouchInputUI
    {
    public:
        virtual ~ITouchInputUI() = default;
        virtual bool showTouchControls() const = 0;
        virtual void SetShowTouchControls(bool value) = 0;
    };
    class IInputConfiguration
    {
    public:
        virtual ~IInputConfiguration() = default;
        virtual bool showInputConfigurationUI() const = 0;
        virtual void SetShowInputConfigurationUI(bool value) = 0;
        virtual void ShowInputConfigurationUI(std::function<void()> closedCallback) = 0;
    };

    // Set to a HostInputSource when read while empty.
    static std::shared_ptr<IInputSource> inputSource();
    static void SetInputSource(std::shared_ptr<IInputSource> source);
    static inline std::shared_ptr<ITouchInputUI> touchInputUI;
    static inline std::shared_ptr<IInputConfiguration> inputConfiguration;

    int32_t rewiredPlayerId = 0; // 0 for player 1, 1 for player 2
    bool prevBattleGUI = false;
    bool prevGamePaused = false;

    // Axes: the raw axis named `joystickAxisName`; buttons: the button named `inputButtonName`.
    InputEvents ReadInput(const InputReferences* reference) override;
    // The base reading, then the show/hide rule of the on-screen controls (when there are any).
    void DoUpdate() override;

    static void Describe(Reflect::Fields<RewiredInputController>& f);

private:
    static inline std::shared_ptr<IInputSource> source;
};

} // namespace Ovak3D
