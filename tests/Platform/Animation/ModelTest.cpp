/*
 * Checks that a glTF model, binary or text, arrives in the engine's space with its nodes, meshes,
 * skin, material, image and clips intact. The fixture registers the loaders on a database of its
 * own, and the conversion test runs once for each file format against the same numbers. The load
 * tests then address clips inside a model file by "file#clip" and break a good file in one way at
 * a time, expecting a LoadError that names the file and the problem.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "Platform/Animation/Model.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Reflect/Json.h"
#include "TestData.h"

namespace {

using namespace Platform;

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-5f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The parameter is the file to load. Both files hold the same model, so a difference between the
// formats fails one of the two runs.
class ModelTest : public ::testing::TestWithParam<const char*>
{
protected:
    AssetDatabase database{TestDataFolder()};
    void SetUp() override { RegisterModelLoaders(database); }
};

// The file is right-handed with the character's left at +x; ours is left-handed with its left at -x.
TEST_P(ModelTest, ConvertsTheFileIntoOurSpace)
{
    const auto model = database.Load<Model>(GetParam());
    ASSERT_EQ(model->nodes.size(), 7u);
    const char* names[] = {"Tiny", "Hips", "Spine", "Prop", "LeftLeg", "RightLeg", "Body"};
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(model->nodes[i].name, names[i]) << "parents first, depth first";
    EXPECT_EQ(model->roots, std::vector<int>{0});
    EXPECT_EQ(model->nodes[4].parent, 1);
    // Children are given as indices into nodes, in depth-first order: 3 is missing here because
    // the prop hangs below the spine.
    EXPECT_EQ(model->nodes[1].children, (std::vector<int>{2, 4, 5}));
    ExpectNear(model->nodes[4].translation, {-1, 0, 0});
    // Column 3 of the matrix is the translation: the leg's own (-1, 0, 0) on top of the hips at y
    // 3.
    ExpectNear(glm::vec3(model->RestWorldMatrix(4)[3]), {-1, 3, 0});
    // A node given as a matrix: 0.5 along x and +90 degrees about y in the file, mirrored.
    const ModelNode& prop = model->nodes[3];
    EXPECT_EQ(prop.parent, 2);
    ExpectNear(prop.translation, {-0.5f, 0, 0});
    ExpectNear(prop.rotation * glm::vec3(0, 0, 1), {-1, 0, 0});
    ExpectNear(prop.scale, {1, 1, 1});

    ASSERT_EQ(model->meshes.size(), 2u);
    EXPECT_EQ(prop.mesh, 1);
    // -1 means no skin, so this mesh moves rigidly with its node.
    EXPECT_EQ(prop.skin, -1);
    EXPECT_EQ(model->meshes[1].primitives.at(0).indices, (std::vector<uint32_t>{0, 1, 2})) << "unindexed";
    const ModelPrimitive& body = model->meshes[0].primitives.at(0);
    ASSERT_EQ(body.vertices.size(), 6u);
    ExpectNear(body.vertices[2].position, {-1, 3, 1});
    ExpectNear(body.vertices[2].normal, {0, 0, 1}); // from a sparse accessor
    // Vertex joints index the skin's joint list, not the nodes. Here 0 is the hips and 2 is node
    // 4, the left leg, sharing the vertex half and half.
    EXPECT_EQ(body.vertices[2].joints, glm::u16vec4(0, 2, 0, 0));
    EXPECT_FLOAT_EQ(body.vertices[2].weights.y, 0.5f);
    EXPECT_EQ(body.indices, (std::vector<uint32_t>{0, 2, 1, 0, 3, 2, 0, 5, 4}));
    ExpectNear(body.boundsMin, {-1, 0, 0});
    ExpectNear(body.boundsMax, {1, 5, 1});
    // The first triangle faces its normal in the file. Seen from that side in our space (x to the viewer's
    // right is -x here), it must still run counter-clockwise: with x right, y up for the viewer, that is a
    // negative cross product along the normal.
    const glm::vec3 a = body.vertices[body.indices[0]].position;
    const glm::vec3 b = body.vertices[body.indices[1]].position;
    const glm::vec3 c = body.vertices[body.indices[2]].position;
    // Mirroring one axis turns the winding over as seen in space. The indices are kept as they
    // are, so the cross product now points against the normal, and swapping them in the loader
    // would break this.
    EXPECT_LT(glm::dot(glm::cross(b - a, c - a), body.vertices[0].normal), 0.0f);

    ASSERT_EQ(model->skins.size(), 1u);
    const ModelSkin& skin = model->skins[0];
    EXPECT_EQ(skin.joints, (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(skin.skeleton, 1);
    for (size_t j = 0; j < skin.joints.size(); ++j) {
        // At rest the inverse bind matrix undoes the joint's world matrix. This holds only if both
        // were converted in the same way; mirroring just one of them would tear the skin apart.
        const glm::mat4 identity = skin.inverseBindMatrices[j] * model->RestWorldMatrix(skin.joints[j]);
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row)
                EXPECT_NEAR(identity[col][row], col == row ? 1.0f : 0.0f, 1e-5f) << "joint " << j;
    }

    ASSERT_EQ(model->materials.size(), 1u);
    EXPECT_EQ(model->materials[0].baseColor, glm::vec4(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(model->materials[0].baseColorTexture, 0);
    EXPECT_TRUE(model->materials[0].nearestFilter);
    EXPECT_EQ(body.material, 0);
    ASSERT_EQ(model->images.size(), 1u);
    EXPECT_EQ(model->images[0].width, 2);
    // Four pixels of four bytes, row by row. The blue one keeps its full 255 beside an alpha of
    // 128, so colours are not multiplied by alpha.
    EXPECT_EQ(model->images[0].rgba,
              (std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 128, 255, 255, 255, 64}));

    ASSERT_EQ(model->clips.size(), 2u);
    EXPECT_EQ(model->clips[0]->name, "Walk");
    EXPECT_FLOAT_EQ(model->clips[0]->length, 1.0f);
    EXPECT_FLOAT_EQ(model->clips[1]->length, 0.5f);
    // The clip's path is the text that loads it again from the database.
    EXPECT_EQ(model->clips[1]->path, std::string(GetParam()) + "#Wave");
    EXPECT_FLOAT_EQ(model->clips[0]->frameRate, 2.0f) << "the densest track keys twice a second";
}

INSTANTIATE_TEST_SUITE_P(BinaryAndText, ModelTest, ::testing::Values("tiny.glb", "tiny.gltf"));

TEST(ModelLoadTest, ClipsAreNamedAfterTheirFile)
{
    AssetDatabase database{TestDataFolder()};
    RegisterModelLoaders(database);
    const auto model = database.Load<Model>("tiny.glb");
    // Comparing pointers shows that the clip comes from the model already loaded and is not a
    // second copy.
    EXPECT_EQ(database.Load<AnimationClip>("tiny.glb#Wave"), model->clips[1]);
    EXPECT_EQ(database.Load<AnimationClip>("tiny.glb#1"), model->clips[1]) << "an index when no clip has the name";
    EXPECT_THROW(database.Load<AnimationClip>("tiny.glb"), Reflect::LoadError) << "the file is the model";
    EXPECT_EQ(database.Load<Model>("tiny.glb"), model) << "read once";
    try {
        database.Load<AnimationClip>("tiny.glb#Run");
        FAIL() << "a missing clip must not load";
    } catch (const Reflect::LoadError& error) {
        EXPECT_EQ(error.file, "tiny.glb#Run");
        // The message has to name the clip that was asked for, since the file itself is fine.
        EXPECT_NE(error.problem.find("'Run'"), std::string::npos) << error.problem;
    }
    EXPECT_FALSE(database.Exists("missing.glb#Walk"));
    // Exists takes the clip part too: it looks for the file in front of the '#' and doesn't trip
    // over the name behind it.
    EXPECT_TRUE(database.Exists("tiny.glb#Walk"));
}

TEST(ModelLoadTest, BrokenFilesGiveOneErrorNamingTheFile)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vellmor-model-test";
    std::filesystem::create_directories(folder);
    // The text format is used because its JSON can be changed in memory before it is written out.
    std::ifstream in(TestDataFolder() / "tiny.gltf");
    const nlohmann::json good = nlohmann::json::parse(in);
    struct Case
    {
        const char* name;
        // An empty function marks the case whose file isn't JSON at all.
        std::function<void(nlohmann::json&)> spoil;
        const char* problem;
    };
    const Case cases[] = {
        {"garbage", nullptr, "parse error"},
        {"past-end", [](nlohmann::json& j) { j["accessors"][0]["count"] = 1000; }, "past the end"},
        {"bad-index", [](nlohmann::json& j) { j["meshes"][0]["primitives"][0]["indices"] = 99; }, "out of bounds"},
        {"two-parents", [](nlohmann::json& j) { j["nodes"][0]["children"].push_back(2); }, "one parent"},
        {"no-position", [](nlohmann::json& j) { j["meshes"][0]["primitives"][0]["attributes"].erase("POSITION"); },
         "POSITION"},
        {"unknown-joint",
         [](nlohmann::json& j) {
             // The skin is cut to two joints while the vertices still refer to joint 2, one past
             // the last valid index of 1.
             j["skins"][0]["joints"] = {1, 2};
         },
         "joint 2 of a skin of 2"},
        {"bad-interpolation", [](nlohmann::json& j) { j["animations"][0]["samplers"][0]["interpolation"] = "SMOOTH"; },
         "'SMOOTH'"},
    };
    for (const Case& c : cases) {
        const std::string file = std::string(c.name) + ".gltf";
        std::ofstream out(folder / file);
        if (c.spoil) {
            // Each case changes a fresh copy, so the faults don't pile up.
            nlohmann::json spoiled = good;
            c.spoil(spoiled);
            out << spoiled.dump();
        } else {
            out << "{ not json";
        }
        // Closed before loading so that the buffered text is on disk; otherwise a cut-off file
        // could give a parse error instead of the one expected.
        out.close();
        try {
            Model::Load(folder / file, file);
            // ADD_FAILURE lets the test go on, so the remaining cases still run and the folder is
            // removed at the end.
            ADD_FAILURE() << c.name << " loaded";
        } catch (const Reflect::LoadError& error) {
            EXPECT_EQ(error.file, file);
            EXPECT_NE(error.problem.find(c.problem), std::string::npos) << c.name << ": " << error.problem;
        }
    }
    std::filesystem::remove_all(folder);
}

} // namespace
