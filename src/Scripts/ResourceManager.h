#pragma once
// The game's wallet: the coin balance and the records of bought characters, stages and shop moves, all kept in the
// stored settings, and the reward of a won match. One wallet lives for the whole run (the first one created; a
// later duplicate removes its own object) and is reached through `ResourceManager::Instance`. It shows nothing:
// the screens that sell things ask it to spend and to record the unlock, then refresh their own display.
//
// Stored records (keys are case-sensitive):
//   "Coins"                          int   the balance (absent: 0)
//   "Character_" + character id      int   1 = bought (anything else: locked)
//   "StageUnlocked_" + stage index   int   1 = bought; stage 0 is always unlocked
//   "StageUnlocked_" + move name     text  the move name itself = bought
// Moves share the stage prefix and store their own name as the value; records in that form must stay readable.
// The wallet caches nothing: every query reads the store and every write saves it before returning.
// Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Scene/Object.h"

class ResourceManager : public Platform::Component
{
    VELLMOR_COMPONENT(ResourceManager)
public:
    // Test: every start tops the balance up to at least 20000 coins; Live: no top-up.
    VELLMOR_NESTED_ENUM(GameMode, int32_t, Test = 0, Live = 1)

    static constexpr std::string_view CoinsKey = "Coins";
    static constexpr std::string_view CharacterKeyPrefix = "Character_";
    static constexpr std::string_view StageKey = "StageUnlocked_";

    // The one live wallet; empty until the first wallet is created.
    static inline Platform::Ref<ResourceManager> Instance;

    // Coins paid for a won match: the base of every payment of the reward panel.
    int32_t coinsPerWin = 100;
    GameMode gameMode = GameMode::Test;

    // The stored balance, 0 when absent.
    int32_t GetCoins() const;
    // Adds `amount` (of either sign) and saves. A sum beyond the 32-bit range stops at its bound: it never wraps.
    void AddCoins(int32_t amount);
    // Takes `amount` when the balance holds it (balance >= amount; spending all of it leaves 0) and saves; else
    // changes and saves nothing and returns false.
    bool SpendCoins(int32_t amount);

    bool IsCharacterUnlocked(int32_t characterID) const;
    void UnlockCharacter(int32_t characterID);
    // False when already unlocked or when the spend is refused; else spends, unlocks and returns true.
    bool TryPurchaseCharacter(int32_t characterID, int32_t price);

    // True for stage 0 whatever is stored.
    bool IsStageUnlocked(int32_t stageIndex) const;
    void UnlockStage(int32_t stageIndex);

    // True when the record holds exactly `move` (ordinal comparison).
    bool IsMoveUnlocked(const std::string& move) const;
    void UnlockMove(const std::string& move);

    // AddCoins, then a log line.
    void RewardOnWin(int32_t rewardAmount);

    // The first wallet becomes Instance and survives scene changes; a later one destroys its own object. The
    // wallet also answers the fight's question whether a shop move was bought.
    void Awake() override;
    // The start-up top-up of Test mode.
    void Start() override;
    void OnDestroy() override;

    // Forgets the live wallet (a fresh start: tests, a new run).
    static void ResetStatics();

    static void Describe(Reflect::Fields<ResourceManager>& f);

private:
    bool isInstance = false;
};
