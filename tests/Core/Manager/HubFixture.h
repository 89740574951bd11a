#pragma once
// A fresh hub for every test: the platform's scenes reset, every hub static at its default, a configuration of
// its own and a stored-settings folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"

namespace HubTest {

class HubFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A configuration at 60 fps and speed 1, set as the hub's, with the clock running.
    std::shared_ptr<Ovak3D::GlobalInfo> UseConfig();

    std::filesystem::path settingsFolder;
};

// What happened, in order.
std::vector<std::string>& Journal();

// A plain target whose members write their name to the journal.
struct Marker
{
    std::string name;
    void Run() { Journal().push_back(name); }
};

} // namespace HubTest
