#pragma once
// Menu navigation for screens: finding the first and the neighbouring selectable element, highlighting, moving the
// cursor, stepping sliders and pressing buttons and toggles, all driven by the players' inputs of one simulated
// step. A selectable is an interface element that can hold the event system's selection (the hub's `eventSystem`).
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "Core/FPLibrary/Fix64.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Ui/Graphic.h"

namespace Platform {
class SceneObject;
class Selectable;
} // namespace Platform

namespace Ovak3D {

class InputDictionary;
class OvakScreen;

class OvakScreenExtensions
{
public:
    using Clip = std::shared_ptr<Platform::AudioClip>;
    using WhiteList = std::vector<Platform::Selectable*>;

    // Share of a slider's range that one axis press moves a slider without whole numbers.
    static inline float NormalizedSliderSpeed = 0.1f;

    // Called every step with (horizontal axis, vertical axis, horizontal down, vertical down, confirm down,
    // cancel down, sound).
    struct MoveCursorCallback
    {
        using Function = std::function<void(FPLibrary::Fix64, FPLibrary::Fix64, bool, bool, bool, bool, const Clip&)>;
        Function Action;
        Clip Sound;
        MoveCursorCallback() = default;
        MoveCursorCallback(Function action, Clip sound) : Action(std::move(action)), Sound(std::move(sound)) {}
    };
    // Called with its sound when confirm (or cancel) goes down.
    struct ActionCallback
    {
        using Function = std::function<void(const Clip&)>;
        Function Action;
        Clip Sound;
        ActionCallback() = default;
        ActionCallback(Function action, Clip sound) : Action(std::move(action)), Sound(std::move(sound)) {}
    };

    // Player 1's pass, then player 2's only when player 1's returned false; the result of the last pass run.
    static bool DefaultNavigationSystem(OvakScreen& screen, const InputDictionary* p1Previous,
                                        const InputDictionary* p1Current, const InputDictionary* p2Previous,
                                        const InputDictionary* p2Current, const Clip& moveCursorSound,
                                        const Clip& confirmSound, const Clip& cancelSound,
                                        const std::function<void()>& cancelAction);
    // One player's pass: a selected text field takes the keys directly; otherwise the cursor, confirm (presses the
    // selected button or toggle) and cancel (sound, then `cancelAction`). True when the step was taken: a text
    // field was served, or confirm or cancel went down.
    static bool DefaultNavigationSystem(OvakScreen& screen, const InputDictionary* previous,
                                        const InputDictionary* current, const Clip& moveCursorSound,
                                        const Clip& confirmSound, const Clip& cancelSound,
                                        const std::function<void()>& cancelAction);
    // Reads one player's axes and confirm and cancel buttons: the move callback runs every step; confirm, else
    // cancel, runs its callback on going down and makes the result true.
    static bool SpecialNavigationSystem(OvakScreen& screen, const InputDictionary* previous,
                                        const InputDictionary* current, const MoveCursorCallback& moveCursorCallback,
                                        const ActionCallback& confirmCallback, const ActionCallback& cancelCallback);
    static bool SpecialNavigationSystem(OvakScreen& screen, const InputDictionary* p1Previous,
                                        const InputDictionary* p1Current, const InputDictionary* p2Previous,
                                        const InputDictionary* p2Current, const MoveCursorCallback& moveCursorCallback,
                                        const ActionCallback& confirmCallback, const ActionCallback& cancelCallback);

    // Steps a selected slider along its own axis, otherwise moves the cursor in the pressed direction.
    static void DefaultMoveCursorAction(OvakScreen& screen, FPLibrary::Fix64 horizontalAxis,
                                        FPLibrary::Fix64 verticalAxis, bool horizontalAxisDown, bool verticalAxisDown,
                                        bool confirmButtonDown, bool cancelButtonDown, const Clip& sound);
    // Presses a button (sound, click) or inverts a toggle (sound); nothing for anything else or nothing.
    static void DefaultConfirmAction(Platform::SceneObject* selectedObject, const Clip& sound);
    static void DefaultCancelAction(const std::function<void()>& cancelAction, const Clip& sound);
    // Moves the selection one step in `direction`; silent when it stays on the same element.
    static void MoveCursor(OvakScreen& screen, glm::vec3 direction, const Clip& sound);

    // The first interactable, active selectable of this screen: `firstSelectableGameObject` when set (null when
    // it is not among them), else the top-most (then left-most) one. Null when there is none.
    static Platform::Selectable* FindFirstSelectable(OvakScreen& screen);
    static Platform::SceneObject* FindFirstSelectableGameObject(OvakScreen& screen);
    // The neighbour of the current selection in `direction` with the screen's wrap, or the first selectable.
    static Platform::Selectable* FindSelectable(OvakScreen& screen, glm::vec3 direction);
    // The neighbour of `currentObject` by its selectable's navigation mode; null when it has none or can't be
    // selected. `whiteList`, when not empty, restricts the candidates.
    static Platform::Selectable* FindSelectable(Platform::SceneObject* currentObject, glm::vec3 direction, bool wrap,
                                                const WhiteList& whiteList);
    // The scored search: with a white list, the listed element most in `direction` from the edge of
    // `currentSelectable`, weighted by nearness; without one, the interface kit's own search.
    static Platform::Selectable* FindSelectable(Platform::Selectable* currentSelectable, glm::vec3 direction,
                                                const WhiteList& whiteList);
    static Platform::SceneObject* FindSelectableGameObject(OvakScreen& screen, glm::vec3 direction);
    static Platform::SceneObject* FindSelectableGameObject(Platform::SceneObject* currentObject, glm::vec3 direction,
                                                           bool wrap, const WhiteList& whiteList);
    // Whether the selectable or one of its ancestors carries this very screen component.
    static bool HasSelectable(const OvakScreen& screen, const Platform::Selectable* selectable);
    // Makes the option the event system's selection (null clears it); a text field is also activated for typing.
    static void HighlightOption(OvakScreen& screen, Platform::Selectable* option);
    static void HighlightOption(OvakScreen& screen, Platform::SceneObject* option);
    // Where a ray from the rectangle's centre in `direction` leaves it; zero without a rectangle.
    static glm::vec3 GetPointOnRectEdge(const Platform::UiRect* rect, glm::vec2 direction);
};

} // namespace Ovak3D
