/*
 * Lets tests observe the engine through a journal of text lines. Probe adds a line from its
 * handlers, SceneFixture derives from the GoogleTest base and resets the state between tests, and
 * Lines reads the journal back by prefix. A test gets its probes from MakeProbe or from a scene
 * file; for the latter, Probe describes its fields and operations to the reflection system.
 */
#pragma once
// A fresh engine for every test, the data folder of these tests, and a component that writes down what happens
// to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/InterfaceEvent.h"
#include "Platform/Scene/Object.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneComponents.h"
#include "Platform/Scene/Template.h"
#include "Platform/Scene/Time.h"

namespace SceneTest {

// What happened, in order: "label:Callback".
std::vector<std::string>& Journal();
void Note(std::string line);

class Probe : public Platform::Component
{
    VELLMOR_COMPONENT(Probe)
public:
    // The default label lets a probe be built without arguments.
    explicit Probe(std::string label = "probe") : label(std::move(label)) {}

    std::string label;
    int count = 0;
    std::string text;
    // The references below cover a component, an object and a list of transforms, so that scene
    // files can be tested with each kind.
    Platform::Ref<Probe> other;
    Platform::Ref<Platform::SceneObject> node;
    std::vector<Platform::Ref<Platform::Transform>> marks;
    Platform::InterfaceEvent onPress;
    bool logSteps = false; // FixedUpdate, Update, LateUpdate and OnGUI are written down only when set

    void Awake() override { Note(label + ":Awake"); }
    void OnEnable() override { Note(label + ":OnEnable"); }
    void Start() override { Note(label + ":Start"); }
    void FixedUpdate() override { Step("FixedUpdate"); }
    void Update() override { Step("Update"); }
    void LateUpdate() override { Step("LateUpdate"); }
    void OnGUI() override { Step("OnGUI"); }
    void OnDisable() override { Note(label + ":OnDisable"); }
    void OnDestroy() override { Note(label + ":OnDestroy"); }

    // Describe registers these five as operations, so an interface event can call them by name.
    // Between them they take no argument, a number, a text, an object and a component.
    void Press() { Note(label + ":Press"); }
    void SetCount(int value) { count = value; }
    void Say(std::string words) { text = std::move(words); }
    void Hold(Platform::SceneObject* object) { node = object; }
    void Point(Probe* probe) { other = probe; }

    // The strings are the keys that scene files and event calls use. Renaming one here makes files
    // that still use the old key fail to load.
    static void Describe(Reflect::Fields<Probe>& f)
    {
        f.Base<Platform::Component>()("label", &Probe::label)("count", &Probe::count)("text", &Probe::text)(
             "other", &Probe::other)("node", &Probe::node)("marks", &Probe::marks)("onPress", &Probe::onPress)(
             "logSteps", &Probe::logSteps)
            .Op("Press", &Probe::Press)
            .Op("SetCount", &Probe::SetCount)
            .Op("Say", &Probe::Say)
            .Op("Hold", &Probe::Hold)
            .Op("Point", &Probe::Point);
    }

private:
    // The steps come round frame after frame and would bury the other callbacks, so they pass
    // through this switch.
    void Step(const char* what)
    {
        if (logSteps)
            Note(label + ":" + what);
    }
};

class SceneFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Journal lines that start with `prefix`.
    static std::vector<std::string> Lines(const std::string& prefix = "");
    // The label names both the object and its probe, so Find(label) leads to the object. If the
    // parent is null, the object becomes a root of the scene.
    static Probe& MakeProbe(const std::string& label, Platform::Transform* parent = nullptr);
};

} // namespace SceneTest
