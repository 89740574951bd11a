/*
 * Reads and writes the stored settings on each call, so no copy of the balance can go stale
 * between callers. TryPurchaseCharacter combines the smaller steps: it spends first and records
 * the unlock only after the spend succeeded. Awake settles which wallet is the live one and gives
 * the fight a plain function that finds it through Instance, and OnDestroy takes that function
 * back. Start may raise the balance, depending on the game mode.
 */
#include "Scripts/ResourceManager.h"

#include <algorithm>
#include <limits>

#include "Core/Physics/ControlsScript.h"
#include "Platform/Log/Log.h"
#include "Platform/Storage/StoredSettings.h"

using Platform::StoredSettings;

namespace {

std::string Key(std::string_view prefix, std::string_view suffix)
{
    std::string key(prefix);
    key += suffix;
    return key;
}

int32_t Saturated(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The fight asks through this hook while it reads a character's moves.
bool MoveBought(const std::string& moveName)
{
    return ResourceManager::Instance && ResourceManager::Instance->IsMoveUnlocked(moveName);
}

} // namespace

int32_t ResourceManager::GetCoins() const
{
    return StoredSettings::GetInt(CoinsKey, 0);
}

void ResourceManager::AddCoins(int32_t amount)
{
    // The balance is widened before the addition, since a 32-bit sum would overflow before
    // Saturated could limit it: 2147483600 plus 100 is stored as 2147483647.
    StoredSettings::SetInt(CoinsKey, Saturated(int64_t{GetCoins()} + amount));
    StoredSettings::Save();
}

bool ResourceManager::SpendCoins(int32_t amount)
{
    const int32_t balance = GetCoins();
    if (balance < amount)
        return false;
    StoredSettings::SetInt(CoinsKey, Saturated(int64_t{balance} - amount));
    StoredSettings::Save();
    return true;
}

bool ResourceManager::IsCharacterUnlocked(int32_t characterID) const
{
    return StoredSettings::GetInt(Key(CharacterKeyPrefix, std::to_string(characterID)), 0) == 1;
}

void ResourceManager::UnlockCharacter(int32_t characterID)
{
    StoredSettings::SetInt(Key(CharacterKeyPrefix, std::to_string(characterID)), 1);
    StoredSettings::Save();
}

bool ResourceManager::TryPurchaseCharacter(int32_t characterID, int32_t price)
{
    // The order of the two tests matters: an owned character ends the call before SpendCoins can
    // take any coins.
    if (IsCharacterUnlocked(characterID) || !SpendCoins(price))
        return false;
    UnlockCharacter(characterID);
    return true;
}

bool ResourceManager::IsStageUnlocked(int32_t stageIndex) const
{
    return stageIndex == 0 || StoredSettings::GetInt(Key(StageKey, std::to_string(stageIndex)), 0) == 1;
}

void ResourceManager::UnlockStage(int32_t stageIndex)
{
    StoredSettings::SetInt(Key(StageKey, std::to_string(stageIndex)), 1);
    StoredSettings::Save();
}

bool ResourceManager::IsMoveUnlocked(const std::string& move) const
{
    return StoredSettings::GetString(Key(StageKey, move), "") == move;
}

void ResourceManager::UnlockMove(const std::string& move)
{
    StoredSettings::SetString(Key(StageKey, move), move);
    StoredSettings::Save();
}

void ResourceManager::RewardOnWin(int32_t rewardAmount)
{
    AddCoins(rewardAmount);
    Log::Info("Rewarded {} coins for winning!", rewardAmount);
}

void ResourceManager::Awake()
{
    // A duplicate leaves before isInstance is set, so its OnDestroy does not remove the hook that
    // the live wallet installed.
    if (Instance && Instance.Get() != this) {
        Platform::Destroy(&gameObject());
        return;
    }
    Instance = this;
    isInstance = true;
    Ovak3D::ControlsScript::moveUnlocked = &MoveBought;
    Platform::DontDestroyOnLoad(&gameObject());
}

void ResourceManager::Start()
{
    if (gameMode == GameMode::Live) {
        Log::Info("Game is in Live Mode");
        return;
    }
    Log::Info("Game is in Test Mode");
    // Adds the full 20000, not the difference: a balance of 0 becomes 20000, 20000 becomes 40000,
    // and 20001 stays as it is.
    if (GetCoins() <= 20000)
        AddCoins(20000);
}

void ResourceManager::OnDestroy()
{
    // The hook is cleared only while it still points to MoveBought, so a different function set
    // since then stays in place.
    if (isInstance && Ovak3D::ControlsScript::moveUnlocked == &MoveBought)
        Ovak3D::ControlsScript::moveUnlocked = nullptr;
}

void ResourceManager::ResetStatics()
{
    Instance.Reset();
}

void ResourceManager::Describe(Reflect::Fields<ResourceManager>& f)
{
    f.Base<Platform::Component>();
    f("coinsPerWin", &ResourceManager::coinsPerWin)("gameMode", &ResourceManager::gameMode);
}
