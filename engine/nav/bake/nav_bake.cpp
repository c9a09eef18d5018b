// Bakes the navigation meshes of content documents ahead of time, so that a level only loads its
// mesh instead of building it (Recast needs about 100 ms for a large level):
//   nav_bake --content DIR [--content DIR2] --out DIR (--scene NAME | --level PATH)...
// A scene "Scenes/NAME" bakes to NavMesh/NAME.bin (the default a surface looks for); a level
// document (a prefab such as "Map/map1") bakes to the path its surface names in "bakedMesh".
// Only the parts that shape the mesh are built (ground meshes, surfaces, obstacles); the loader
// checks the stored hash, so a stale file is never used, only rebuilt at load.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/register.h"

namespace {

using engine::Json;
namespace fs = std::filesystem;

// The node as the prefab builder would make it, without components this tool does not know (they
// draw or play; none of them shapes the mesh). A "prefab" node is that document with the node's
// own fields over it, as the builder does.
Json ShapeOnly(const Json& node, int depth = 0) {
    if (!node.is_object() || depth > 32) return Json::object();
    Json out = node;
    if (auto p = node.find("prefab"); p != node.end() && p->is_string()) {
        auto doc = engine::Resources::LoadJson(p->get<std::string>());
        out = doc && doc->is_object() ? *doc : Json::object();
        for (const char* key : {"name", "tag", "layer", "active"})
            if (node.contains(key)) out[key] = node[key];
        if (auto t = node.find("transform"); t != node.end() && t->is_object())
            for (auto& [k, v] : t->items()) out["transform"][k] = v;
        for (const char* list : {"components", "children"})
            if (auto extra = node.find(list); extra != node.end() && extra->is_array())
                for (const Json& e : *extra) out[list].push_back(e);
        out.erase("prefab");
    }
    if (auto comps = out.find("components"); comps != out.end() && comps->is_array()) {
        Json kept = Json::array();
        for (const Json& c : *comps)
            if (c.is_object() && engine::ComponentRegistry::Find(c.value("type", ""))) kept.push_back(c);
        *comps = kept;
    }
    if (auto kids = out.find("children"); kids != out.end() && kids->is_array())
        for (Json& k : *kids) k = ShapeOnly(k, depth + 1);
    return out;
}

struct Job {
    std::string document;    // resource path
    std::string defaultOut;  // used when the surface names no baked file
    bool scene = false;
};

bool Bake(const Job& job, const fs::path& outDir) {
    engine::Engine engine;
    auto doc = engine::Resources::LoadJson(job.document);
    if (!doc) return false;
    engine::InstallNav(engine);
    std::vector<engine::GameObject*> roots;
    if (job.scene) {
        for (const Json& object : doc->value("objects", Json::array()))
            roots.push_back(engine::BuildFromDocument(std::make_shared<Json>(ShapeOnly(object))));
    } else {
        roots.push_back(engine::BuildFromDocument(std::make_shared<Json>(ShapeOnly(*doc))));
    }
    std::vector<engine::NavMeshSurface*> surfaces;
    for (engine::GameObject* r : roots)
        if (r) r->GetComponentsInChildren<engine::NavMeshSurface>(surfaces);
    bool ok = !surfaces.empty();
    if (!ok) engine::Log::Error("nav_bake: " + job.document + " has no NavMeshSurface");
    // Surfaces of one level make one mesh: bake it once, from the first of them.
    std::vector<const engine::NavMeshSurface*> done;
    for (engine::NavMeshSurface* s : surfaces) {
        if (std::find(done.begin(), done.end(), s) != done.end()) continue;
        for (const engine::NavMeshSurface* member : s->LevelSurfaces()) done.push_back(member);
        const std::string path = s->bakedMesh.empty() ? job.defaultOut : s->bakedMesh;
        if (path.empty() || !engine::Resources::IsSafePath(path)) {
            engine::Log::Error("nav_bake: " + job.document + ": the surface on '" + s->gameObject()->name() +
                               "' needs a \"bakedMesh\" resource path");
            ok = false;
            continue;
        }
        auto data = s->BuildData();
        const fs::path file = outDir / (path + ".bin");
        if (!data || !engine::SaveNavMeshData(*data, file)) {
            ok = false;
            continue;
        }
        std::printf("nav_bake: %s -> %s (%zu bytes)\n", job.document.c_str(), file.string().c_str(), data->tile.size());
    }
    engine.Shutdown();
    return ok;
}

int Usage() {
    std::fprintf(stderr, "usage: nav_bake --content DIR [--content DIR]... --out DIR (--scene NAME | --level PATH)...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> content;
    fs::path out;
    std::vector<Job> jobs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--content") content.emplace_back(value);
        else if (arg == "--out") out = value;
        else if (arg == "--scene") jobs.push_back({"Scenes/" + value, "NavMesh/" + value, true});
        else if (arg == "--level") jobs.push_back({value, "", false});
        else return Usage();
    }
    if (content.empty() || out.empty() || jobs.empty()) return Usage();
    engine::Resources::SetRoots(content);
    engine::RegisterGeometryComponents();
    engine::RegisterNavComponents();
    bool ok = true;
    for (const Job& job : jobs) ok = Bake(job, out) && ok;
    return ok ? 0 : 1;
}
