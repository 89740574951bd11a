#pragma once
// A player's cursor on a selection grid, in two states: hidden, and selected (the player has taken the character
// under it). The body shows unless hidden; the selected mark shows when selected and not hidden.
#include <cstdint>

#include "Platform/Scene/Object.h"

class HudCursor : public Platform::Component
{
    VELLMOR_COMPONENT(HudCursor)
public:
    Platform::Ref<Platform::SceneObject> body;
    Platform::Ref<Platform::SceneObject> selectedMark;
    bool isHidden = false;
    bool isSelected = false;

    void SetHidden(bool hidden);
    void SetSelected(bool selected);
    void Awake() override { Refresh(); }

    static void Describe(Reflect::Fields<HudCursor>& f);

private:
    void Refresh();
};

namespace Ovak3D {
class CharacterSelectionScreen;
}

// The link from a character grid button to its screen: a click tries to take the character at `index`.
class CharacterSlot : public Platform::Component
{
    VELLMOR_COMPONENT(CharacterSlot)
public:
    Platform::Ref<Ovak3D::CharacterSelectionScreen> screen;
    int32_t index = 0;

    void Click();

    static void Describe(Reflect::Fields<CharacterSlot>& f);
};
