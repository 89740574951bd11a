#pragma once
// A fresh engine, input map and hub state for each test, player 1's references as the game configures them, and a
// source whose values a test sets by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../fixtures/InputReference.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Input/AbstractInputController.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Object.h"

namespace InputTest {

using namespace Ovak3D;
using FPLibrary::Fix64;

// A source that answers what the test put into `values`, and counts its steps.
class FakeSource : public AbstractInputController
{
    VELLMOR_COMPONENT(FakeSource)
public:
    InputDictionary values;
    int updates = 0;
    int fixedUpdates = 0;

    InputEvents ReadInput(const InputReferences* reference) override { return values.GetOrDefault(reference); }
    void DoUpdate() override
    {
        ++updates;
        AbstractInputController::DoUpdate();
    }
    void DoFixedUpdate() override { ++fixedUpdates; }

    static void Describe(Reflect::Fields<FakeSource>& f) { f.Base<AbstractInputController>(); }
};

using Fixtures::InputReference;

class InputFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Keys posted now take effect at the next frame.
    static void Key(Platform::KeyCode key, bool down);
    static void Frame();

    // Player 1 of the game's map: "P1 Horizontal", "P1 Vertical", "P1 Button1" to "P1 Button6", "P1 Start".
    InputReferenceList references;
    InputReferences* horizontal = nullptr;
    InputReferences* vertical = nullptr;
    InputReferences* button1 = nullptr;
    InputReferences* button2 = nullptr;
    InputReferences* start = nullptr;
    Platform::SceneObject* manager = nullptr;

    void PlayFight(bool paused = false);
};

} // namespace InputTest
