#include "Platform/Scene/Template.h"

#include <fmt/format.h>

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
                                try {
                                    *tree = nlohmann::json::parse(db->ReadText(path), nullptr, true, true);
                                } catch (const nlohmann::json::exception& error) {
                                    throw Reflect::LoadError(path, "", fmt::format("malformed JSON: {}", error.what()));
                                }
                                if (!tree->is_object())
                                    throw Reflect::LoadError(path, "", "expected a node object");
                                auto made = std::make_shared<Template>();
                                made->path = path;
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
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    Loader::Awaken({&root});
    return root;
}

} // namespace Platform
