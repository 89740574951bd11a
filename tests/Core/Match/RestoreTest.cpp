// A built battle restored to a stored frame and played on through the game step alone, as a rollback does, with no
// rendered frame in between: every frame must come back as it was the first time, field for field.
#include "Arena.h"

#include <vector>

#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Definitions/MoveSet/MoveSetInfo.h"
#include "Core/Manager/GameManager.h"
#include "Core/Network/Netcode/FluxStateDiff.h"
#include "Core/Network/Netcode/FluxStateTracker.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Scene/Engine.h"

using Ovak3D::ControlsScript;
using Ovak3D::FluxStates;
using Ovak3D::FluxStateTracker;

namespace {

class Restored : public ArenaTest::Arena
{
protected:
    // Every basic move of the character but its intro (the fight would wait for it) gets a clip of its own.
    static void GiveClips(Ovak3D::CharacterInfo& character)
    {
        auto moves = Ovak3D::CloneObject::Clone(character.moveSetReferences[0].reference);
        moves->basicMoves.UpdateDictionary();
        for (const auto& [slot, reference] : moves->basicMoves.basicMoveDictionary) {
            if (reference == Ovak3D::BasicMoveReference::Intro)
                continue;
            auto clip = std::make_shared<Platform::AnimationClip>();
            clip->name = Reflect::EnumName(reference);
            clip->length = 0.5f;
            (moves->basicMoves.*slot).animData[0].clip = clip;
        }
        character.moveSetReferences[0].reference = moves;
    }

    // Player 1 has a move that calls Boxer in as an assist; all three fighters have clips.
    static void WithAnAssist(Ovak3D::GlobalInfo& config)
    {
        auto& fighters = config.deploymentOptions.activeCharacters;
        for (auto& fighter : fighters) {
            fighter = std::make_shared<Ovak3D::CharacterInfo>(Ovak3D::CloneObject::Clone(*fighter));
            GiveClips(*fighter);
        }
        auto call = Move("Call", 20);
        call->characterAssist.resize(1);
        call->characterAssist[0].characterInfo =
            std::make_shared<Ovak3D::CharacterInfo>(Ovak3D::CloneObject::Clone(*fighters[1]));
        AddMoves(*fighters[0], {call});
    }

    // Calls the assist in from inside a frame, after the characters' step, as the call of a move does.
    static void CallTheAssist()
    {
        ControlsScript& assist = *P1().assists[0];
        Ovak::SpawnCharacter(assist.myInfo, 1, -P1().mirror, P1().worldTransform._position, true, nullptr, nullptr, -1);
    }

    // Frames played through the real frame loop, each captured before it is simulated.
    static std::vector<FluxStates> Record(int frames)
    {
        std::vector<FluxStates> states;
        for (int i = 0; i < frames; ++i) {
            states.push_back(FluxStateTracker::SaveGameState(Ovak::currentFrame));
            Platform::Engine::Tick();
        }
        return states;
    }

    // Restores the first frame, plays the others again through the game step and names the first difference.
    static std::string PlayAgain(const std::vector<FluxStates>& states)
    {
        FluxStateTracker::LoadGameState(states[0]);
        for (size_t f = 1; f < states.size(); ++f) {
            Ovak3D::GameManager().UpdateGameState(states[f - 1].NetworkFrame);
            if (auto field = Ovak3D::FluxStateDiff::FirstDifference(
                    states[f], FluxStateTracker::SaveGameState(states[f].NetworkFrame)))
                return "frame " + std::to_string(f) + ": " + *field;
        }
        return "";
    }
};

TEST_F(Restored, AnAssistCalledAfterTheStoredFrameComesAgainAsItCameTheFirstTime)
{
    StartFight(&WithAnAssist);
    ASSERT_EQ(P1().assists.size(), 1u);
    ControlsScript& assist = *P1().assists[0];
    ASSERT_FALSE(assist.GetActive());
    Ovak::DelaySynchronizedAction(Ovak::Action(&CallTheAssist), 2);

    const std::vector<FluxStates> states = Record(12);
    ASSERT_TRUE(assist.GetActive()) << "called in the third frame";
    EXPECT_EQ(PlayAgain(states), "");
}

} // namespace
