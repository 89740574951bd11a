/*
 * Clears the state that hub tests share, since the hub and the engine keep theirs in statics that
 * outlive a test. Setup resets them before it opens the settings store, and teardown closes the
 * store before deleting its folder.
 */
#include "HubFixture.h"

#include <unistd.h>

#include "Platform/Scene/Engine.h"
#include "Platform/Storage/StoredSettings.h"

namespace HubTest {

std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

void HubFixture::SetUp()
{
    Platform::Engine::Reset();
    Ovak::ResetStatics();
    Journal().clear();
    // Process id and test name together keep test processes that run side by side out of each
    // other's folder.
    settingsFolder =
        std::filesystem::temp_directory_path() / ("vellmor-hub-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(settingsFolder);
    Platform::StoredSettings::Open(settingsFolder);
}

void HubFixture::TearDown()
{
    Ovak::ResetStatics();
    Platform::Engine::Reset();
    Platform::StoredSettings::Close();
    std::filesystem::remove_all(settingsFolder);
}

std::shared_ptr<Ovak3D::GlobalInfo> HubFixture::UseConfig()
{
    auto config = std::make_shared<Ovak3D::GlobalInfo>();
    Ovak::config = config;
    Ovak::SetFixedDeltaTime(FPLibrary::Fix64(1) / FPLibrary::Fix64(config->fps));
    Ovak::timeScale = config->_gameSpeed;
    return config;
}

} // namespace HubTest
