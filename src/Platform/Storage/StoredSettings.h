#pragma once
// The stored settings: a small key-value store of whole numbers, floats and texts that outlives the process
// (preferences, coins, unlocks). It lives in one file, "settings.json", in the player's profile folder.
//
// Saving is atomic and durable: the new contents go to a temporary file that is flushed to the disk, renamed over
// the old file, and the folder is flushed too, so a crash or a kill at any instant leaves either the old or the new
// contents, never a mixture. A file that can't be read as settings is set aside under a new name (never
// overwritten or deleted) and reported; the store then starts empty. A failed save is reported and returns false;
// the values stay in memory and the next save tries again. The store saves once more when the application quits.
// Main thread only.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

class StoredSettings
{
public:
    // Reads the store of `folder` (created when missing) and makes it the current one; the values of a previous
    // folder are dropped unsaved. Returns false when the folder can't be used (the store then lives in memory and
    // every save fails with a report).
    static bool Open(const std::filesystem::path& folder);
    // The file of the current store; empty when none was opened.
    static std::filesystem::path FilePath();

    // A value of the wrong type counts as absent: GetInt of a float key gives the default.
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store out when it changed since the last good save. False (and an error line) when it failed.
    static bool Save();
    // Whether there are changes not yet saved.
    static bool HasUnsavedChanges();

    // Forgets the current store without saving (tests; a new Open replaces it anyway).
    static void Close();
};

} // namespace Platform
