#pragma once
// The tutorial fight: the player hits a dummy opponent (player 2), and every time the opponent's life falls below
// 800 the tutorial moves one step on, refills that life to 1100, shows the next caption and reveals one more
// instruction. After the fourth step the caption reads "Tutorial Finished", the fight ends and the main scene
// (build index 2) loads. It watches player 2 through the hub and is placed only in the tutorial's fight scene.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Scene/Object.h"

namespace Platform {
class Text;
}

class TutorialHandler : public Platform::Component
{
    VELLMOR_COMPONENT(TutorialHandler)
public:
    Platform::Ref<Platform::Text> MianText;                    // the caption
    std::vector<Platform::Ref<Platform::SceneObject>> Buttons; // instructions, revealed one per step in order
    int32_t stepNo = 0;                                        // steps completed
    std::string step;                                          // the caption to show

    // The caption shows `step`.
    void ChangeText();
    // Shows entry i of Buttons exactly when i <= k.
    void SetButtons(int32_t k);
    bool finished() const { return done; }

    void Start() override;
    void Update() override;

    static void Describe(Reflect::Fields<TutorialHandler>& f);

private:
    Platform::Routine Finish();
    void LoadMainScene();
    bool done = false;
};
