#pragma once
// A button of the on-screen battle controls. Its object's name says its role: the finisher switch of the
// character-selection companion shows the one named "FinisherButton" when the finisher window opens and hides
// the others ("Usless" names a button that is never shown again by the reverse switch). What a press does is
// set up in the scene, usually through a Button or pointer events on the same object.
#include "Platform/Scene/Object.h"

class TouchButton : public Platform::Component
{
    VELLMOR_COMPONENT(TouchButton)
public:
    static void Describe(Reflect::Fields<TouchButton>& f) { f.Base<Platform::Component>(); }
};
