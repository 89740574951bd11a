#pragma once
#include <cstdlib>
#include <filesystem>

// The folder of the tiny test models (made by data/make_tiny.py).
inline std::filesystem::path TestDataFolder()
{
    const char* source = std::getenv("VELLMOR_SOURCE_DIR");
    return std::filesystem::path(source ? source : VELLMOR_SOURCE_DIR) / "tests/Platform/Animation/data";
}
