/*
 * Reads template files into parsed JSON and makes copies of them in a scene. The registered loader
 * checks just the syntax and that the file holds an object; keys, component types and references
 * are checked when BuildTemplate makes a copy. Both Instantiate functions build the whole tree
 * first and call Awaken last, so callbacks meet finished objects.
 */
#include "Platform/Scene/Template.h"

#include <fmt/format.h>

#include <algorithm>

#include "Platform/Reflect/JsonValue.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Scene/World.h"

namespace Platform {

void RegisterTemplateLoader(AssetDatabase& database)
{
    AssetDatabase* db = &database;
    database.RegisterLoader(Reflect::TypeOf<Template>(),
                            [db](const std::filesystem::path&, const std::string& path) -> std::shared_ptr<void> {
                                auto tree = std::make_shared<nlohmann::json>();
                                // The last two arguments of parse make it throw on errors and skip
                                // comments in the text. Its exceptions become a LoadError, which
                                // carries the file's path.
                                try {
                                    *tree = nlohmann::json::parse(db->ReadText(path), nullptr, true, true);
                                } catch (const nlohmann::json::exception& error) {
                                    throw Reflect::LoadError(path, "", fmt::format("malformed JSON: {}", error.what()));
                                }
                                if (!tree->is_object())
                                    throw Reflect::LoadError(path, "", "expected a node object");
                                auto made = std::make_shared<Template>();
                                made->path = path;
                                // Shares ownership with `tree` but hides the JSON type, so
                                // Template.h needs no JSON header.
                                made->tree = std::shared_ptr<const void>(tree, tree.get());
                                return made;
                            });
}

SceneObject& Instantiate(const Template& original, Transform* parent)
{
    Scene* scene =
        parent && parent->gameObject().scene() ? parent->gameObject().scene() : SceneManager::GetActiveScene();
    SceneObject& root = Loader::BuildTemplate(original, *scene, parent);
    Loader::Awaken({&root});
    return root;
}

SceneObject& Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent)
{
    Scene* scene =
        parent && parent->gameObject().scene() ? parent->gameObject().scene() : SceneManager::GetActiveScene();
    SceneObject& root = Loader::BuildTemplate(original, *scene, parent);
    // These are world values, under a parent too, and are set before Awaken so that Awake already
    // sees them. The scale stays the template's.
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    Loader::Awaken({&root});
    return root;
}

glm::quat RootRotation(const Template& original)
{
    using nlohmann::json;
    constexpr int maxDepth = 16; // as deep as copies of copies may nest
    std::shared_ptr<const void> tree = original.tree;
    // Follows a root that is itself a copy: if it sets no angles but names a template whose root
    // has [0, 90, 0], the result is a quarter turn about y. A template that doesn't exist ends the
    // walk with no rotation.
    for (int depth = 0; tree && depth < maxDepth; ++depth) {
        const json& node = *static_cast<const json*>(tree.get());
        for (const char* key : {"transform", "rectTransform"}) {
            const auto values = node.find(key);
            if (values == node.end() || !values->is_object())
                continue;
            const auto angles = values->find("localEulerAngles");
            if (angles != values->end() && angles->is_array() && angles->size() == 3 &&
                std::all_of(angles->begin(), angles->end(), [](const json& a) { return a.is_number(); }))
                return QuaternionFromEuler(
                    glm::vec3((*angles)[0].get<float>(), (*angles)[1].get<float>(), (*angles)[2].get<float>()));
        }
        const auto inner = node.find("template");
        if (inner == node.end() || !inner->is_string() || !AssetDatabase::Main().Exists(inner->get<std::string>()))
            break;
        tree = AssetDatabase::Main().Load<Template>(inner->get<std::string>())->tree;
    }
    return {1, 0, 0, 0};
}

} // namespace Platform
