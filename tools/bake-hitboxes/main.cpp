// The hit-box map baker: poses every clip of a fighter's model frame by frame and writes the baked hit-box maps
// that the fight reads, so that no float reaches a shipped fighter's fight.
//
//   bake-hitboxes MODEL.glb BOXES.json OUT.json [FPS]
//
// BOXES.json lists the fighter's boxes as [{"bodyPart": "head", "bone": "Head"}, ...]; a bone is found as the
// fight finds it ("mixamorig:" + name, model name + ":" + name, or the name). FPS defaults to 60.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Core/Physics/HitBoxesScript.h"
#include "Core/Physics/HitBoxesScriptBake.h"
#include "Platform/Animation/Model.h"
#include "Platform/Animation/ModelInstance.h"
#include "Platform/Animation/Skeleton.h"
#include "Platform/Reflect/Json.h"

namespace {

int Fail(const std::string& text)
{
    std::fprintf(stderr, "bake-hitboxes: %s\n", text.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 5)
        return Fail("usage: bake-hitboxes MODEL.glb BOXES.json OUT.json [FPS]");
    const std::filesystem::path modelPath = argv[1], boxesPath = argv[2], outPath = argv[3];
    const int32_t fps = argc == 5 ? std::atoi(argv[4]) : 60;
    if (fps < 1)
        return Fail(std::string("the frame rate must be a whole number of at least 1, not ") + argv[4]);
    try {
        std::ifstream boxesFile(boxesPath);
        if (!boxesFile)
            return Fail("can't read " + boxesPath.string());
        std::stringstream boxesText;
        boxesText << boxesFile.rdbuf();
        std::vector<Ovak3D::HitBoxBinding> bindings;
        Reflect::ReadJsonText(bindings, boxesText.str(), {boxesPath.string()});

        const std::shared_ptr<Platform::Model> model = Platform::Model::Load(modelPath, modelPath.string());
        Platform::SceneObject& root = Platform::InstantiateModel(model);
        auto& hitBoxes = root.AddComponent<Ovak3D::HitBoxesScript>();
        const std::vector<std::string> missing = Ovak3D::HitBoxMapBaker::BindBoxes(hitBoxes, bindings);
        if (!missing.empty())
            return Fail(modelPath.string() + " has no bone " + missing.front());
        const Ovak3D::AnimationMapData data =
            Ovak3D::HitBoxMapBaker::BakeModel(hitBoxes, *root.GetComponent<Platform::Skeleton>(), fps);
        std::ofstream out(outPath);
        out << Reflect::WriteJsonText(data) << '\n';
        if (!out)
            return Fail("can't write " + outPath.string());
        std::printf("%zu clips baked into %s\n", data.animationMaps.size(), outPath.string().c_str());
        return 0;
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}
