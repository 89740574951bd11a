#pragma once
// Two fighters standing apart, player 1's references, and a player-1 controller whose computer source a test sets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Input/OvakController.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Platform/Scene/Engine.h"

namespace AITest {

using namespace Ovak3D;
using FPLibrary::Fix64;

class AIFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // One rendered frame's reading and one simulated frame's merge of player 1's controller.
    void Step();

    InputReferenceList references;
    InputReferences* horizontal = nullptr;
    InputReferences* vertical = nullptr;
    InputReferences* button1 = nullptr;
    InputReferences* button2 = nullptr;
    InputReferences* start = nullptr;
    Platform::SceneObject* manager = nullptr;
    OvakController* controller = nullptr;
    ControlsScript* fighter = nullptr;
    ControlsScript* opponent = nullptr;
    MatchManager* match = nullptr;
};

} // namespace AITest
