// The stored-settings file as a damaged disk or a hand edit may leave it: opening never crashes, every key reads
// back, and what is saved then opens again to the same values.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/Storage/StoredSettings.h"

namespace {

const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = [] {
        std::filesystem::path made =
            std::filesystem::temp_directory_path() / ("vellmor-fuzz-store-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Platform::StoredSettings;
    const std::filesystem::path& folder = Folder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    if (!StoredSettings::Open(folder))
        std::abort();
    const std::filesystem::path file = StoredSettings::FilePath();
    StoredSettings::Close();
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    StoredSettings::Open(folder);
    const std::string key = "Coins";
    const int32_t coins = StoredSettings::GetInt(key, -7);
    const std::string name = StoredSettings::GetString("PlayerName", "none");
    StoredSettings::SetInt("Fuzzed", 1);
    StoredSettings::Save();
    StoredSettings::Close();
    StoredSettings::Open(folder);
    if (StoredSettings::GetInt(key, -7) != coins || StoredSettings::GetString("PlayerName", "none") != name ||
        StoredSettings::GetInt("Fuzzed") != 1)
        std::abort();
    StoredSettings::Close();
    return 0;
}
