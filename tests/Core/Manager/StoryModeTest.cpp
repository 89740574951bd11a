// Story mode: the campaign's groups in their three orders, repeats after a loss, the story's end, which story a
// character plays, and who is the computer.

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Input/OvakController.h"
#include "Core/fixtures/Templates.h"
#include "HubFixture.h"
#include "Platform/Scene/Template.h"

using Ovak3D::FightsGroup;
using Ovak3D::FightsGroupMode;
using Ovak3D::StoryModeBattle;

namespace {

// Plays campaigns through the hub's static functions: Begin sets one up and reaches its first
// battle, Win moves it on, and Opponent reads who is being fought. The end of the story arrives by
// event and is kept in `completed`, which Opponent and WinAll use to know when to stop.
class Story : public HubTest::HubFixture
{
protected:
    void SetUp() override
    {
        HubFixture::SetUp();
        config = UseConfig();
        // The order matters, because opponents are given by position: 0 Hero, 1 Ash, 2 Bram, 3
        // Cleo, 4 Dov, 5 Eve. Inserting a name would shift the opponents in the tests below.
        for (const char* name : {"Hero", "Ash", "Bram", "Cleo", "Dov", "Eve"}) {
            auto character = std::make_shared<Ovak3D::CharacterInfo>();
            character->characterName = name;
            config->characters.push_back(character);
        }
        for (const char* name : {"Quay", "Roof"}) {
            auto stage = std::make_shared<Ovak3D::StageOptions>();
            stage->stageName = name;
            config->stages.push_back(stage);
        }
        // Cleo, Dov and Eve are left out of the list. They can still be met as opponents, since
        // the list governs who may play a story of their own.
        config->storyMode.selectableCharactersInStoryMode = {0, 1, 2};
        Platform::SceneObject& input = Platform::SceneObject::Create("Input Manager");
        // Both seats need a controller, because starting a story makes one of them the computer
        // and Opponent asks which one it is.
        Ovak::p1Controller = &input.AddComponent<Ovak3D::OvakController>();
        Ovak::p2Controller = &input.AddComponent<Ovak3D::OvakController>();
        Ovak::OnStoryModeCompleted.Subscribe(Ovak::StoryModeHandler(this, &Story::Completed));
    }

    // A battle against character `index` on either stage, with a conversation before it (so no battle is built).
    StoryModeBattle Against(int32_t index)
    {
        StoryModeBattle battle;
        battle.opponentCharacterIndex = index;
        battle.possibleStagesIndexes = {0, 1};
        battle.conversationBeforeBattle = Screen("Before");
        return battle;
    }

    // `maxFights` is an upper limit for a group that fights several of its opponents: {1, 2, 3}
    // with 2 gives two battles, while {0} with 3 can give one at most.
    FightsGroup Group(FightsGroupMode mode, std::vector<int32_t> opponents, int32_t maxFights = 4)
    {
        FightsGroup group;
        group.mode = mode;
        group.maxFights = maxFights;
        for (int32_t index : opponents)
            group.opponents.push_back(Against(index));
        return group;
    }

    std::shared_ptr<Platform::Template> Screen(const std::string& name)
    {
        return Fixtures::TemplateOf(name, {{"name", name}});
    }

    // Starts the story of `groups` for player `human` with the hero, and plays up to the first battle.
    void Begin(std::vector<FightsGroup> groups, int32_t human = 1)
    {
        // The order of these steps counts. The groups must be in place before the story is chosen,
        // starting resets the campaign and assigns the seats, and the character must be seated
        // before `SetCharacterStory`, which picks the story by the character in that seat.
        config->storyMode.defaultStory.fightsGroups = std::move(groups);
        Ovak::StartStoryMode(human, 0);
        Ovak::SetPlayer(human, config->characters[0]);
        Ovak::SetCharacterStory(human);
        Ovak::_StartStoryModeBattle(0);
    }

    // The opponent of the battle now set up, by name; "" when the story is over.
    std::string Opponent() const
    {
        // Battle information may still be set when the story has ended, so the completion event is
        // looked at first.
        if (!completed.empty() || !Ovak::storyMode.currentBattleInformation)
            return "";
        // The opponent sits wherever the computer does: in seat 2 for a human in seat 1, and in
        // seat 1 for a human in seat 2.
        return Ovak::GetCharacterInfo(Ovak::GetCPU(1) ? 1 : 2)->characterName;
    }

    // Wins the current battle and returns the next opponent ("" at the story's end).
    std::string Win()
    {
        // This flag separates moving on from fighting the same battle again, so it is set
        // explicitly; an earlier loss would otherwise carry over.
        Ovak::playerWonLastStoryBattle = true;
        Ovak::WonStoryModeBattle(0);
        return Opponent();
    }

    // Plays the whole story by winning and lists the opponents met.
    std::vector<std::string> WinAll()
    {
        std::vector<std::string> met{Opponent()};
        // The limit of 20 wins keeps a story that doesn't end from hanging the test run. The list
        // of opponents then comes out too long and fails the comparison.
        for (int guard = 0; guard < 20 && completed.empty(); ++guard)
            if (std::string next = Win(); !next.empty())
                met.push_back(next);
        return met;
    }

    // A missing hero is recorded as "none", because an empty string already means that the story
    // hasn't ended.
    void Completed(Ovak3D::CharacterInfo* hero) { completed = hero ? hero->characterName : "none"; }

    std::shared_ptr<Ovak3D::GlobalInfo> config;
    // Empty until the story ends. A test that plays more than one story has to clear it in
    // between, or Opponent reports the new one as over.
    std::string completed;
};

TEST_F(Story, StartingResetsTheCampaignMakesTheOtherSideTheComputerAndLeavesTheSelectableListAlone)
{
    // Leftovers of an earlier campaign, put there so that the reset has something to remove.
    Ovak::storyMode.defeatedOpponents = {1, 2};
    Ovak::storyMode.currentGroup = 3;
    Ovak::StartStoryMode(2, 0);
    EXPECT_EQ(config->storyMode.selectableCharactersInStoryMode, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(Ovak::gameMode, Ovak3D::GameMode::StoryMode);
    EXPECT_TRUE(Ovak::GetCPU(1));
    EXPECT_FALSE(Ovak::GetCPU(2));
    // -1 stands before the first group, whose index is 0, so the first battle step moves into a
    // group in the same way as later changes of group.
    EXPECT_EQ(Ovak::storyMode.currentGroup, -1);
    EXPECT_TRUE(Ovak::storyMode.defeatedOpponents.empty());
    // A lost battle is repeated, so a new campaign has to begin as if the last one had been won.
    // With false here, the first step would look for a battle to repeat.
    EXPECT_TRUE(Ovak::playerWonLastStoryBattle);
}

TEST_F(Story, ARandomGroupWithTwoFightsMeetsTwoDifferentOpponentsThenTheNextGroup)
{
    Begin({Group(FightsGroupMode::FightAgainstSeveralOpponentsInTheGroupInRandomOrder, {1, 2, 3}, 2),
           Group(FightsGroupMode::FightAgainstAllOpponentsInTheGroupInTheDefinedOrder, {5})});
    const auto met = WinAll();
    // Two battles from the random group plus one from the next. The names are indexed below, so a
    // shorter list must stop the test here.
    ASSERT_EQ(met.size(), 3u);
    // The draw is random, so only what holds for every draw is checked: the two opponents differ.
    // The group after it has a single candidate and can be checked by name.
    EXPECT_NE(met[0], met[1]);
    EXPECT_NE(met[0], "Hero");
    EXPECT_EQ(met[2], "Eve");
    EXPECT_EQ(completed, "Hero");
}

TEST_F(Story, AGroupWhoseCandidatesRunOutEarlyHandsTheNextGroupItsFirstBattleAndNobodyBeaten)
{
    // The hero can't meet himself, so the random group runs dry one battle early.
    Begin({Group(FightsGroupMode::FightAgainstAllOpponentsInTheGroupInRandomOrder, {0, 1, 2}),
           Group(FightsGroupMode::FightAgainstAllOpponentsInTheGroupInTheDefinedOrder, {3, 4, 5})});
    // Ash and Bram are the possible opponents of the first group, in either order. Begin meets one
    // of them, this win brings the other, and the next win finds no candidate left and moves on to
    // Cleo.
    Win();
    EXPECT_EQ(Win(), "Cleo");
    EXPECT_EQ(Ovak::storyMode.currentGroup, 1);
    // Counters restart with the group: Cleo's is battle 0, and Ash and Bram no longer count as
    // beaten. If they were carried over, the new group could end too early.
    EXPECT_EQ(Ovak::storyMode.currentBattle, 0);
    EXPECT_TRUE(Ovak::storyMode.defeatedOpponents.empty());
    EXPECT_EQ(Win(), "Dov");
    EXPECT_EQ(Win(), "Eve");
    EXPECT_EQ(Win(), "");
}

TEST_F(Story, TheHerosOwnCharacterIsSkippedUnlessSelfMatchesAreAllowed)
{
    struct Case
    {
        bool selfAllowed;
        std::vector<std::string> met;
    };
    // Without self matches the first group gives Ash and Bram, the second has nobody left and is
    // passed over, and Eve follows. With them the hero is met in both groups, once in the second
    // although it allows three fights, because it lists one opponent.
    for (const Case& c : {Case{false, {"Ash", "Bram", "Eve"}}, Case{true, {"Ash", "Hero", "Bram", "Hero", "Eve"}}}) {
        config->storyMode.canCharactersFightAgainstThemselves = c.selfAllowed;
        completed.clear();
        Begin({Group(FightsGroupMode::FightAgainstAllOpponentsInTheGroupInTheDefinedOrder, {1, 0, 2}),
               Group(FightsGroupMode::FightAgainstSeveralOpponentsInTheGroupInRandomOrder, {0}, 3),
               Group(FightsGroupMode::FightAgainstAllOpponentsInTheGroupInTheDefinedOrder, {5})});
        EXPECT_EQ(WinAll(), c.met) << "self matches allowed: " << c.selfAllowed;
    }
}

TEST_F(Story, ALostBattleIsFoughtAgainstTheSameOpponentOnTheSameStage)
{
    Begin({Group(FightsGroupMode::FightAgainstAllOpponentsInTheGroupInRandomOrder, {1, 2, 3, 4})});
    Win();
    const std::string opponent = Opponent();
    const auto stage = config->selectedStage;
    const auto beaten = Ovak::storyMode.defeatedOpponents;
    // Opponent and stage are both drawn at random, so one repeat could match by luck. Four in a
    // row make a fresh draw very unlikely to go unnoticed.
    for (int i = 0; i < 4; ++i) {
        Ovak::playerWonLastStoryBattle = false;
        Ovak::StartStoryModeBattle(0);
        EXPECT_EQ(Opponent(), opponent);
        EXPECT_EQ(config->selectedStage, stage);
        // A loss adds nobody to the beaten opponents, so the one who won isn't struck off the
        // group.
        EXPECT_EQ(Ovak::storyMode.defeatedOpponents, beaten);
    }
}

TEST_F(Story, ABattleWithoutAConversationIsLoadedOnItsOwnStage)
{
    // The loading screen shows the stage as it appears, so the stage must be chosen by then.
    config->gameGUI.loadingBattleScreen = Screen("Loading");
    std::vector<std::string> shownOn;
    struct Watch
    {
        std::vector<std::string>* shownOn;
        void Changed(Ovak3D::OvakScreen*, Platform::Template* shown)
        {
            const auto& stage = Ovak::config->selectedStage;
            // The event can carry no screen at all, and it also fires for other screens, so both
            // are filtered out before the stage is noted.
            if (shown && shown->path == "Loading")
                shownOn->push_back(stage ? stage->stageName : "none");
        }
    } watch{&shownOn};
    Ovak::OnScreenChanged.Subscribe(Ovak::ScreenChangedHandler(&watch, &Watch::Changed));

    FightsGroup group = Group(FightsGroupMode::FightAgainstAllOpponentsInTheGroupInTheDefinedOrder, {1, 2});
    // The stages are crossed, Roof for the first battle and Quay for the second. If the stage were
    // chosen after the screen appeared, the list would lag one battle behind and begin with
    // "none".
    group.opponents[0].possibleStagesIndexes = {1};
    group.opponents[1].possibleStagesIndexes = {0};
    // With a conversation the battle would wait behind it. Without one, starting the battle goes
    // straight to the loading screen.
    for (StoryModeBattle& battle : group.opponents)
        battle.conversationBeforeBattle = nullptr;
    Begin({group});
    Ovak::playerWonLastStoryBattle = true;
    Ovak::_StartStoryModeBattle(0);
    EXPECT_EQ(shownOn, (std::vector<std::string>{"Roof", "Quay"}));
    // The handler points at the local `watch`, so it has to be removed before the function ends.
    Ovak::OnScreenChanged.Unsubscribe(Ovak::ScreenChangedHandler(&watch, &Watch::Changed));
}

TEST_F(Story, AStoryForPlayerTwoGivesEachOpponentToPlayerOne)
{
    Begin({Group(FightsGroupMode::FightAgainstAllOpponentsInTheGroupInTheDefinedOrder, {1, 2})}, 2);
    EXPECT_EQ(Ovak::GetPlayer1()->characterName, "Ash");
    EXPECT_EQ(Ovak::GetPlayer2()->characterName, "Hero");
    // The second battle matters too: each new opponent has to go to the computer's seat again and
    // leave the hero in seat 2.
    Win();
    EXPECT_EQ(Ovak::GetPlayer1()->characterName, "Bram");
    ASSERT_TRUE(config->selectedStage);
}

TEST_F(Story, AStoryWithoutGroupsOrWithEmptyGroupsEndsAtOnce)
{
    // Two ways of having nobody to fight: no groups at all, and groups without opponents. In both,
    // the first step has to run through to the completion event instead of waiting for a battle.
    for (auto groups : {std::vector<FightsGroup>{},
                        std::vector<FightsGroup>{
                            Group(FightsGroupMode::FightAgainstAllOpponentsInTheGroupInTheDefinedOrder, {}),
                            Group(FightsGroupMode::FightAgainstSeveralOpponentsInTheGroupInRandomOrder, {}, 0)}}) {
        completed.clear();
        Begin(groups);
        EXPECT_EQ(completed, "Hero");
    }
}

TEST_F(Story, ACharacterPlaysItsOwnStoryOnlyWhenSelectableAndTheSharedStoryOtherwise)
{
    auto own = std::make_shared<Ovak3D::CharacterStory>();
    config->storyMode.characterStories.Set(1, own);
    config->storyMode.characterStories.Set(3, std::make_shared<Ovak3D::CharacterStory>());
    const auto shared = Ovak::GetCharacterStory(config->characters[0]);
    // The addresses are compared, because the shared story has to be the object inside the
    // configuration and not a copy of it.
    EXPECT_EQ(shared.get(), &config->storyMode.defaultStory);
    EXPECT_EQ(Ovak::GetCharacterStory(config->characters[1]), own);
    EXPECT_EQ(Ovak::GetCharacterStory(config->characters[3]).get(), &config->storyMode.defaultStory)
        << "character 3 has a story but is not selectable in story mode";
    // This switch outranks a character's own story: Ash has one and is selectable, but now gets
    // the shared one.
    config->storyMode.useSameStoryForAllCharacters = true;
    EXPECT_EQ(Ovak::GetCharacterStory(config->characters[1]).get(), &config->storyMode.defaultStory);

    config->storyMode.useSameStoryForAllCharacters = false;
    Ovak::SetPlayer1(config->characters[1]);
    Ovak::SetCharacterStory(1);
    EXPECT_TRUE(Ovak::IsStoryModeActive(1));
    Ovak::SetPlayer2(config->characters[0]);
    // Having a character in the seat isn't enough. Seat 1 was given a story through
    // `SetCharacterStory`, seat 2 wasn't.
    EXPECT_FALSE(Ovak::IsStoryModeActive(2));
}

} // namespace
