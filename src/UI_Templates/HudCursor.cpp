/*
 * Keeps a cursor's two objects in step with its flags, and passes a grid button's click on to the
 * selection screen. Each setter stores its flag and redraws from both, so their order doesn't
 * matter.
 */
#include "UI_Templates/HudCursor.h"

#include "UI_Templates/CharacterSelectionScreen.h"

void HudCursor::SetHidden(bool hidden)
{
    isHidden = hidden;
    Refresh();
}

void HudCursor::SetSelected(bool selected)
{
    isSelected = selected;
    Refresh();
}

void HudCursor::Refresh()
{
    if (body)
        body->SetActive(!isHidden);
    // Hiding leaves isSelected alone, so a selected cursor that is shown again gets its mark back.
    if (selectedMark)
        selectedMark->SetActive(isSelected && !isHidden);
}

void HudCursor::Describe(Reflect::Fields<HudCursor>& f)
{
    f.Base<Platform::Component>()("body", &HudCursor::body)("selectedMark", &HudCursor::selectedMark);
    f("isHidden", &HudCursor::isHidden)("isSelected", &HudCursor::isSelected);
}

void CharacterSlot::Click()
{
    if (screen)
        screen->TrySelectCharacter(index);
}

void CharacterSlot::Describe(Reflect::Fields<CharacterSlot>& f)
{
    f.Base<Platform::Component>()("screen", &CharacterSlot::screen)("index", &CharacterSlot::index);
}
