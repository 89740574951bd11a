/*
 * Holds the journal that probes write to, and puts the engine, the asset database and the journal
 * into a known state around each test.
 */
#include "SceneFixture.h"

namespace SceneTest {

// The list is built on the first call and shared by all callers, who may also clear it through the
// reference.
std::vector<std::string>& Journal()
{
    static std::vector<std::string> lines;
    return lines;
}

void Note(std::string line)
{
    Journal().push_back(std::move(line));
}

void SceneFixture::SetUp()
{
    Platform::Engine::Reset();
    Platform::AssetDatabase::Main().SetRoot(std::string(VELLMOR_SOURCE_DIR) + "/tests/Platform/Scene/data");
    Platform::AssetDatabase::Main().ClearOverrides();
    Platform::RegisterSceneComponents();
    // Scene files can name a component type only after it has been registered.
    Reflect::Register(Reflect::TypeOf<Probe>());
    // Comes last, so that nothing written during the reset reaches the test.
    Journal().clear();
}

void SceneFixture::TearDown()
{
    Platform::Engine::Reset();
    Platform::AssetDatabase::Main().Clear();
    Journal().clear();
}

std::vector<std::string> SceneFixture::Lines(const std::string& prefix)
{
    std::vector<std::string> out;
    for (const std::string& line : Journal())
        if (line.starts_with(prefix))
            out.push_back(line);
    return out;
}

Probe& SceneFixture::MakeProbe(const std::string& label, Platform::Transform* parent)
{
    return Platform::SceneObject::Create(label, parent).AddComponent<Probe>(label);
}

} // namespace SceneTest
