/*
 * Checks the companion object that outlives scenes: which characters it reports as unlocked, how
 * it swaps the touch buttons for the finisher, what it starts a second after a battle begins, and
 * how a second copy gives way to the first. MakeCompanion builds the companion with one sale
 * record per given id, and the tests add the wallet, music player or touch pad they need. The
 * companion copies unlock state from the wallet into its records on request, so a test has to
 * refresh it after changing the wallet.
 */
#include <gtest/gtest.h>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/StoredSettings.h"
#include "Scripts/CustomCharacterSelection.h"
#include "Scripts/FakeAdvertising.h"
#include "Scripts/GameFixture.h"
#include "Scripts/MusicManager.h"
#include "Scripts/ResourceManager.h"
#include "Scripts/TouchButton.h"

using Platform::SceneObject;

namespace {

class CompanionTest : public GameTest::GameFixture
{
protected:
    // A companion whose sale records carry these character ids, in slot order.
    CustomCharacterSelection& MakeCompanion(const std::vector<int32_t>& ids)
    {
        auto& object = SceneObject::Create(std::string(CustomCharacterSelection::objectName));
        auto& companion = object.AddComponent<CustomCharacterSelection>();
        // The position in this loop becomes the slot, while the id is free to differ from it. An
        // empty list gives a companion that sells nothing, which suits the tests that are not
        // about sales.
        for (int32_t id : ids) {
            auto& preview = SceneObject::Create("Preview" + std::to_string(id), &object.transform());
            auto& record = preview.AddComponent<DummyCharacters>();
            record.chrIndex = id;
            record.chrCost = 500;
            companion.DummyCharacters.emplace_back(&record);
        }
        return companion;
    }
};

TEST_F(CompanionTest, UnlockFlagsFollowEachRecordsOwnCharacterId)
{
    // The ids differ from the slot numbers on purpose: slot 0 holds character 3, slot 1 character
    // 0 and slot 2 character 1. Code that mistook one for the other would pass with {0, 1, 2}.
    CustomCharacterSelection& companion = MakeCompanion({3, 0, 1});
    auto& wallet = SceneObject::Create("Wallet").AddComponent<ResourceManager>();
    wallet.gameMode = ResourceManager::GameMode::Live;
    Frames(1);
    EXPECT_TRUE(companion.GetUnlockedCharacterIndices().empty());

    wallet.UnlockCharacter(0);
    EXPECT_TRUE(companion.GetUnlockedCharacterIndices().empty()) << "the flags change only when refreshed";
    companion.CheckUnlockCharacters();
    // Unlocking character 0 has to mark slot 1, whose record carries that id. Going by slot number
    // would mark slot 0 and report character 3.
    EXPECT_EQ(companion.GetUnlockedCharacterIndices(), std::vector<int32_t>{0});
    EXPECT_TRUE(companion.DummyCharacters[1]->isUnlocked);

    wallet.UnlockCharacter(3);
    companion.CheckUnlockCharacters();
    // The result lists character ids in slot order, so 3 comes before 0 although it was unlocked
    // later.
    EXPECT_EQ(companion.GetUnlockedCharacterIndices(), (std::vector<int32_t>{3, 0}));
}

TEST_F(CompanionTest, TheFinisherSwitchShowsOnlyTheFinisherButtonHiddenOnesIncluded)
{
    CustomCharacterSelection& companion = MakeCompanion({});
    auto& pad = SceneObject::Create("TouchPad");
    // The pad starts with a mix of visible and hidden buttons, so the test can tell whether hidden
    // ones are found too and what becomes of them after the switch.
    auto button = [&](const char* name, bool active) -> SceneObject& {
        auto& object = SceneObject::Create(name, &pad.transform());
        object.AddComponent<TouchButton>();
        object.SetActive(active);
        return object;
    };
    SceneObject& punch = button("Punch", true);
    SceneObject& finisher = button("FinisherButton", false);
    SceneObject& useless = button("Usless", true);
    SceneObject& kick = button("Kick", false);

    // As the match flow reaches it when the finisher window opens.
    auto* matchHook = dynamic_cast<Ovak3D::FinisherButton*>(Ovak3D::FinisherButton::Find());
    ASSERT_EQ(matchHook, &companion);
    matchHook->enablefinisherButton();
    // The buttons were made after the companion and no frame has run since, so they must have been
    // gathered by the time of this call. Four means that the two hidden ones were included.
    EXPECT_EQ(companion.moveButtons.size(), 4u);
    EXPECT_TRUE(finisher.activeSelf());
    EXPECT_FALSE(punch.activeSelf() || useless.activeSelf() || kick.activeSelf());

    companion.disablefinisherButton();
    EXPECT_FALSE(finisher.activeSelf());
    EXPECT_FALSE(useless.activeSelf()) << "never shown again";
    // Ending the finisher does not restore the earlier state: Kick was hidden before and is shown
    // now, while the button named Usless stays hidden although it was visible at first.
    EXPECT_TRUE(punch.activeSelf() && kick.activeSelf());
}

TEST_F(CompanionTest, TheBattleStartRunsOneSecondLaterWithTheStageSelectedThen)
{
    GameTest::FakeAdvertising ads;
    auto config = std::make_shared<Ovak3D::GlobalInfo>();
    Ovak::config = config;
    auto stage = [](const char* name) {
        auto options = std::make_shared<Ovak3D::StageOptions>();
        options->stageName = name;
        return options;
    };
    config->selectedStage = stage("Salt Quay");
    config->music = true;

    auto& musicObject = SceneObject::Create("Music");
    auto& music = musicObject.AddComponent<MusicManager>();
    auto clip = std::make_shared<Platform::AudioClip>();
    clip->length = 60;
    music.musicClips = {clip};

    CustomCharacterSelection& companion = MakeCompanion({});
    companion.musicManager = &music;
    companion.isTryStageLevel = true;
    std::vector<std::string> events;
    CustomCharacterSelection::analyticsEvent = [&](const std::string& name, const std::string& key,
                                                   const std::string& value) {
        events.push_back(name + " " + key + "=" + value);
    };
    Frames(1);
    // The frame above gives the music player a chance to start by itself. Silencing it and
    // clearing its current clip makes the checks at the end prove that the battle start set it
    // playing.
    music.StopMusic();
    music.currentlyPlaying = nullptr;

    companion.disablescene();
    // The stage changes after the call but before the delay is over. The event must name this one,
    // so the stage has to be read when the delayed part runs, not when it is scheduled.
    config->selectedStage = stage("Lantern Terraces");
    // These 50 frames stop short of the one-second delay, so nothing may have happened yet; the 15
    // that follow carry the clock past it.
    Frames(50);
    EXPECT_TRUE(ads.calls.empty());
    EXPECT_TRUE(companion.isTryStageLevel);
    Frames(15);
    // The exact list fixes the order as well: the top banner goes before the bottom one appears,
    // and no other advertising call is made.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"HideTopBanner", "ShowBottomBanner"}));
    EXPECT_EQ(events, std::vector<std::string>{"gameplay_started stage=Lantern Terraces"});
    EXPECT_FALSE(companion.isTryStageLevel);
    EXPECT_EQ(music.currentlyPlaying, clip);
    EXPECT_TRUE(music.audioSource->isPlaying());
}

TEST_F(CompanionTest, ALaterCompanionRemovesItselfAndLendsItsMusicPlayer)
{
    CustomCharacterSelection& first = MakeCompanion({0});
    auto& music = SceneObject::Create("Music").AddComponent<MusicManager>();
    auto& second = SceneObject::Create("Charactersref");
    Platform::Ref<SceneObject> secondRef(&second);
    // As a scene file builds it: fields first, then Awake.
    auto& duplicate =
        static_cast<CustomCharacterSelection&>(second.AttachUnawake(std::make_unique<CustomCharacterSelection>()));
    // Set before Awake on purpose: the duplicate hands its music player to the first companion
    // while waking, so the field must be filled by then. Adding the component the usual way would
    // wake it first.
    duplicate.musicManager = &music;
    // The duplicate destroys its whole object during this call. From here on only secondRef may be
    // asked about it, not the references to the object or the component.
    second.AwakenComponents();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(CustomCharacterSelection::instance.Get(), &first);
    EXPECT_EQ(first.musicManager.Get(), &music);
    // The first companion was created in an ordinary scene, so being found here shows that it
    // moved itself to the scene that survives loading.
    EXPECT_EQ(first.gameObject().scene(), &Platform::SceneManager::PersistentScene());
}

} // namespace
