/*
 * Answers lookups on a loaded model and installs the loaders that turn paths into models and
 * clips. A clip path is split at its first '#': the part before it goes back through the database
 * as a Model, and the part after it is looked up among that model's clips. Rest matrices are
 * composed on demand by following the nodes' parent links.
 */
#include "Platform/Animation/Model.h"

#include <glm/gtc/matrix_transform.hpp>

#include <charconv>

#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Reflect/Json.h"

namespace Platform {

glm::mat4 ModelNode::LocalMatrix() const
{
    // Scale applies first, then rotation, then translation.
    return glm::translate(glm::mat4(1.0f), translation) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1.0f), scale);
}

int Model::FindNode(std::string_view name) const
{
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name)
            return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimationClip> Model::FindClip(std::string_view nameOrIndex) const
{
    // Names win over numbers, so a clip called "1" hides the clip at index 1.
    for (const auto& clip : clips)
        if (clip->name == nameOrIndex)
            return clip;
    size_t index = 0;
    const char* end = nameOrIndex.data() + nameOrIndex.size();
    auto [stop, error] = std::from_chars(nameOrIndex.data(), end, index);
    // The whole text has to be a number: "2" gives the third clip, while "2a" stops early and
    // gives null.
    if (error == std::errc() && stop == end && !nameOrIndex.empty() && index < clips.size())
        return clips[index];
    return nullptr;
}

glm::mat4 Model::RestWorldMatrix(int node) const
{
    glm::mat4 m(1.0f);
    // Each parent multiplies from the left on the way up; a node of -1 gives the identity.
    for (int n = node; n >= 0; n = nodes[static_cast<size_t>(n)].parent)
        m = nodes[static_cast<size_t>(n)].LocalMatrix() * m;
    return m;
}

void RegisterModelLoaders(AssetDatabase& database)
{
    database.RegisterLoader(Reflect::TypeOf<Model>(), [](const std::filesystem::path& full, const std::string& path) {
        return std::static_pointer_cast<void>(Model::Load(full, path));
    });
    database.RegisterLoader(Reflect::TypeOf<AnimationClip>(), [&database](const std::filesystem::path&,
                                                                          const std::string& path) {
        const size_t hash = path.find('#');
        if (hash == std::string::npos)
            throw Reflect::LoadError(path, "", "expected a clip as \"file.glb#ClipName\"");
        const std::string file = path.substr(0, hash);
        const std::string clipName = path.substr(hash + 1);
        const std::shared_ptr<Model> model = database.Load<Model>(file);
        std::shared_ptr<AnimationClip> clip = model->FindClip(clipName);
        if (!clip)
            throw Reflect::LoadError(path, "", "expected the name of a clip of " + file + ", found '" + clipName + "'");
        return std::static_pointer_cast<void>(clip);
    });
}

} // namespace Platform
