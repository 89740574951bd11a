#pragma once
// A fresh hub over the arena data (two jabbing fighters, one stage, random opponents) for tests that build whole
// battles and play them through the real frame loop: every tick is one rendered frame and one fixed step.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Platform/Scene/Template.h"

namespace ArenaTest {

class Arena : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The arena's configuration as the asset database loads it (with any overrides added before).
    std::shared_ptr<Ovak3D::GlobalInfo> LoadConfig();
    // A character of the arena's data ("Brawler" or "Boxer").
    std::shared_ptr<Ovak3D::CharacterInfo> LoadFighter(const std::string& name);
    // Creates the hub with `config` beside a main camera and plays the first tick, in which a deployed battle is
    // built. The game-begins event has a listener, as the battle overlay is one, so a built battle runs.
    void StartHub(const std::shared_ptr<Ovak3D::GlobalInfo>& config);
    // Listens to the game's beginning and end, as the battle overlay does, so that a built battle runs.
    static void ListenToTheGame();
    // A configuration whose deployment builds the battle at once with the given player sources.
    std::shared_ptr<Ovak3D::GlobalInfo>
    VersusConfig(Ovak3D::CharacterInputSource p1 = Ovak3D::CharacterInputSource::Player,
                 Ovak3D::CharacterInputSource p2 = Ovak3D::CharacterInputSource::Player);

    // Two idle fighters deployed by the player sources above whose fight has begun (no intros: the round opens
    // 0.1 s in and the fight a second later); `adjust` may change the configuration first.
    void StartFight(void (*adjust)(Ovak3D::GlobalInfo&) = nullptr);
    // Appends `moves` to a copy of the character's first move set.
    static void AddMoves(Ovak3D::CharacterInfo& character, const std::vector<std::shared_ptr<Ovak3D::MoveInfo>>& moves);
    // A move of `totalFrames` frames with nothing in it.
    static std::shared_ptr<Ovak3D::MoveInfo> Move(const char* name, int32_t totalFrames);

    // A template made in memory from a node tree, as its loader would make it from the file at `path`.
    static std::shared_ptr<Platform::Template> TemplateNamed(const std::string& path, const nlohmann::json& tree);

    void Ticks(int count);
    // Ticks while the game runs (until the match has ended), at most `limit` ticks; returns the ticks played.
    int PlayUntilTheGameEnds(int limit);

    static Ovak3D::ControlsScript& P1() { return *Ovak::p1ControlsScript; }
    static Ovak3D::ControlsScript& P2() { return *Ovak::p2ControlsScript; }

    std::filesystem::path settingsFolder;
};

// The winner and loser of the last game-ends event; both null until one is raised.
struct GameEnd
{
    Ovak3D::ControlsScript* winner = nullptr;
    Ovak3D::ControlsScript* loser = nullptr;
    int count = 0;
};
GameEnd& LastGameEnd();

} // namespace ArenaTest
