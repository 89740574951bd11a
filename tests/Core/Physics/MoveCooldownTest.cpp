// A move's cooldown through the real match step: tapped without a pause, the move starts again only once its
// cooldown frames have passed since its last start.
#include <gtest/gtest.h>

#include "Core/fixtures/SparringFighters.h"

using namespace Ovak3D;
using Sparring::Bout;

namespace {

// Taps player 1's Button1 every other frame for `frames` frames; returns the frames at which a move started.
std::vector<int64_t> TapAndWatch(Bout& bout, int frames)
{
    std::vector<int64_t> starts;
    std::shared_ptr<MoveInfo> playing;
    for (int i = 0; i < frames; ++i) {
        bout.p1.Hold(0, 0, i % 2 == 0);
        bout.Frame();
        const std::shared_ptr<MoveInfo>& now = bout.p1.controls->currentMove;
        if (now && now != playing)
            starts.push_back(Ovak::currentFrame);
        playing = now;
    }
    return starts;
}

TEST(MoveCooldown, AMoveStartsAgainOnlyOnceItsCooldownFramesHavePassed)
{
    for (const int32_t cooldownFrames : {0, 40}) {
        SCOPED_TRACE(testing::Message() << "cooldown of " << cooldownFrames << " frames");
        Bout bout;
        auto jab = Sparring::Strike("jab", {}, 10);
        jab->cooldown = cooldownFrames > 0;
        jab->cooldownFrames = cooldownFrames;
        bout.Spawn({jab});
        const std::vector<int64_t> starts = TapAndWatch(bout, 120);
        ASSERT_GE(starts.size(), 2u);
        const int64_t gap = starts[1] - starts[0];
        if (cooldownFrames == 0) {
            EXPECT_LE(gap, 14) << "the ten frames of the move and a tap";
        } else {
            EXPECT_GT(gap, cooldownFrames);
            EXPECT_LE(gap, cooldownFrames + 4);
        }
    }
}

} // namespace
