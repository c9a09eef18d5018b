/*
 * Turns JSON nodes into game objects and live objects back into JSON, which together make
 * Instantiate possible. Building has three stages: Build creates the objects and sets component
 * data aside, Finish reads that data once every object exists, and ComponentLifecycle then runs
 * the hooks. Keeping this order lets a field refer to an object that appears later in the
 * document, and lets Awake see its references filled in. Copies of live trees write inner
 * references as relative paths, which the builder resolves again inside the copy.
 */
#include "engine/core/prefab.h"

#include <nlohmann/json.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/handle_json.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine_impl.h"
#include "prefab_builder.h"

namespace engine {
namespace {
// All or nothing: [1, 2] or an array with one non-number gives the whole fallback, not a mix.
glm::vec3 ReadVec3(const Json& node, const char* key, glm::vec3 fallback) {
    auto it = node.find(key);
    if (it == node.end() || !it->is_array() || it->size() != 3) return fallback;
    for (const auto& v : *it)
        if (!v.is_number()) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}
Json Vec3Json(glm::vec3 v) { return Json::array({v.x, v.y, v.z}); }

// Fields that are absent keep their present value. This is what lets a node that names a prefab
// override just the fields it writes.
void ApplyObjectFields(GameObject* g, const Json& node) {
    if (auto it = node.find("name"); it != node.end() && it->is_string()) g->SetName(it->get<std::string>());
    if (auto it = node.find("tag"); it != node.end() && it->is_string()) g->SetTag(it->get<std::string>());
    if (auto it = node.find("layer"); it != node.end()) {
        if (it->is_number_integer()) g->SetLayer(it->get<int>());
        if (it->is_string()) {
            const int l = Layers::NameToLayer(it->get<std::string>());
            if (l < 0) Log::Error("unknown layer '" + it->get<std::string>() + "' on " + g->name());
            // An unknown name falls back to layer 0, whereas a number outside 0 to 31 is ignored
            // by SetLayer and the old layer stays.
            g->SetLayer(l < 0 ? 0 : l);
        }
    }
    if (auto it = node.find("transform"); it != node.end() && it->is_object()) {
        Transform& t = g->transform();
        t.SetLocalPosition(ReadVec3(*it, "position", t.localPosition()));
        // Guarded because the fallback is zero: without the check, a transform giving only a
        // position would reset a prefab's rotation.
        if (it->contains("rotation")) t.SetLocalEulerAngles(ReadVec3(*it, "rotation", {0, 0, 0}));
        t.SetLocalScale(ReadVec3(*it, "scale", t.localScale()));
    }
}
}  // namespace

// ---- building ----

GameObject* PrefabBuilder::Build(std::shared_ptr<const Json> node, Transform* parent) {
    if (!node || !node->is_object()) {
        Log::Error("a document node must be an object");
        return nullptr;
    }
    GameObject* g = BuildNode(node, *node, parent);
    // The tops of what this builder made, parented or not: their active state and hooks are
    // settled in Finish and by the caller once every reference is resolved.
    if (g) roots_.push_back(g);
    return g;
}

// The root pointer owns the document and node is a part inside it; passing both keeps the node's
// memory alive. A null result means that no object was made for this node.
GameObject* PrefabBuilder::BuildNode(const std::shared_ptr<const Json>& root, const Json& node, Transform* parent) {
    if (!node.is_object()) {
        Log::Error("a document node must be an object");
        return nullptr;
    }
    GameObject* g = nullptr;
    if (auto p = node.find("prefab"); p != node.end() && p->is_string()) {
        auto doc = Resources::LoadJson(p->get<std::string>());
        if (!doc || !doc->is_object()) return nullptr;
        // The prefab is built first, from its own document. The rest of this node is then applied
        // on top: its fields override, and its components and children are added to the prefab's.
        g = BuildNode(doc, *doc, parent);
        if (!g) return nullptr;
    } else {
        g = new GameObject("GameObject", scene_);
        // Both ends of the link are written directly, without hooks. Only a parentless object
        // enters the scene's root list; with neither parent nor scene it stays unattached.
        if (parent) {
            g->transform().parent_ = parent;
            parent->children_.push_back(&g->transform());
        } else if (scene_) {
            scene_->roots_.push_back(g);
        }
        // Aliases the whole document, so copies can be built from this node later.
        g->source_ = std::shared_ptr<const Json>(root, &node);
    }
    ApplyObjectFields(g, node);
    // Written straight to the field because SetActive would run hooks now, before references are
    // resolved. Finish works out activeInHierarchy_.
    if (auto it = node.find("active"); it != node.end() && it->is_boolean()) g->activeSelf_ = it->get<bool>();

    if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
        for (const Json& cj : *comps) {
            const std::string type = cj.is_object() && cj.contains("type") && cj["type"].is_string()
                                         ? cj["type"].get<std::string>()
                                         : std::string();
            const ComponentType* ct = ComponentRegistry::Find(type);
            if (!ct) {
                Log::Error("unknown component type '" + type + "' on " + g->name());
                // Only this component is skipped; the object and its other components are still
                // built.
                continue;
            }
            std::unique_ptr<Component> c = ct->create();
            c->owner_ = g;
            if (auto e = cj.find("enabled"); e != cj.end() && e->is_boolean()) c->enabled_ = e->get<bool>();
            // Fields wait for Finish, since they may name objects not built yet. The entry points
            // into the document, and root keeps that document alive until then.
            pending_.push_back(Pending{c.get(), &cj, root});
            g->components_.push_back(std::move(c));
        }
    }
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
        for (const Json& k : *kids) BuildNode(root, k, &g->transform());
    return g;
}

// Walks a slash-separated path from an object. From Lamp under Room, "../Door" goes up to Room and
// down to its child Door; from a top-level object it looks for a root named Door. An empty path or
// "." gives the object itself, and a step that fails gives null.
GameObject* PrefabBuilder::Resolve(GameObject* from, const std::string& path) const {
    if (!from) return nullptr;
    const Transform* t = &from->transform();
    size_t start = 0;
    bool aboveRoot = false;  // ".." past a top-level object: the next part names another root
    // Equality is allowed, so a trailing slash yields one last empty part, which is skipped.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part(path.data() + start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (t && t->parent()) {
                t = t->parent();
            } else {
                aboveRoot = true;
                t = nullptr;
            }
            continue;
        }
        if (aboveRoot) {
            aboveRoot = false;
            t = nullptr;
            // Roots made by this builder come before those already in the scene, so a reference
            // prefers its own document to an older object of the same name. Among equal names the
            // last root wins, while children are matched first to last.
            for (GameObject* r : roots_)
                if (r->name() == part) t = &r->transform();
            if (!t && scene_)
                for (GameObject* r : scene_->roots())
                    if (r->name() == part) t = &r->transform();
            if (!t) return nullptr;
            continue;
        }
        if (!t) return nullptr;
        const Transform* next = nullptr;
        if (part.size() > 1 && part[0] == '#') {
            // "#3": the child at that index, as copies of live objects write it.
            next = t->GetChild(std::atoi(std::string(part.substr(1)).c_str()));
        } else {
            for (Transform* c : t->children())
                if (c->gameObject()->name() == part) {
                    next = c;
                    break;
                }
        }
        if (!next) return nullptr;
        t = next;
    }
    // A path that ends in ".." above a top-level object names nothing, so t is null here.
    return t ? t->gameObject() : nullptr;
}

// Second stage of building, called once after the last Build. It fills in component fields, then
// settles the active flags, and runs no activation hooks itself.
void PrefabBuilder::Finish() {
    for (auto& p : pending_) {
        const ComponentType* ct = ComponentRegistry::Find(std::type_index(typeid(*p.component)));
        JsonReadContext ctx;
        ctx.user = this;
        // Prefixes errors with their place: type "Light" on object "Lamp" gives "Lamp.Light".
        ctx.path = p.component->gameObject()->name() + "." + ct->name;
        current_ = p.component->gameObject();
        ct->read(*p.component, *p.fields, ctx);
        current_ = nullptr;
        for (const auto& e : ctx.errors) Log::Error(e);
    }
    pending_.clear();
    // Only the tops need a call because RecomputeActive goes down the tree. A top built under a
    // parent takes that parent's state into account.
    for (GameObject* r : roots_) {
        const Transform* parent = r->transform().parent();
        r->RecomputeActive(parent ? parent->gameObject()->activeInHierarchy() : true);
    }
}

// ---- references in fields ----

bool handle_json::ReadObjectReference(const Json& j, JsonReadContext& ctx, std::function<void(GameObject*)> assign) {
    // Null counts as success but assign is not called, so the field keeps the value it had.
    if (j.is_null()) return true;
    if (j.is_string()) {
        auto* builder = static_cast<PrefabBuilder*>(ctx.user);
        if (!builder) {
            ctx.Error("an object path only means something inside a document");
            return false;
        }
        GameObject* target = builder->ResolveFromCurrent(j.get<std::string>());
        if (!target) {
            ctx.Error("reference '" + j.get<std::string>() + "' not found");
            return false;
        }
        assign(target);
        return true;
    }
    if (j.is_object()) {
        if (auto r = j.find("resource"); r != j.end() && r->is_string()) {
            GameObject* t = Resources::LoadPrefab(r->get<std::string>());
            if (!t) ctx.Error("template '" + r->get<std::string>() + "' not found");
            // Called even when loading failed, so the field becomes null instead of keeping an old
            // target; the return value reports the failure.
            assign(t);
            return t != nullptr;
        }
        if (auto o = j.find("object"); o != j.end() && o->is_number_unsigned()) {
            // A live object outside a copied tree, by identity.
            ObjectId id{o->get<uint32_t>(), j.value("generation", 0u)};
            // An object that has died since gives null and is not an error. A missing generation
            // is read as 0, which no slot uses, so it gives null as well.
            assign(dynamic_cast<GameObject*>(ObjectRegistry::Resolve(id)));
            return true;
        }
    }
    ctx.Error("expected an object reference");
    return false;
}

// With A and B under one parent and B at index 1, the path from A to B is "../#1". Indexes are
// used instead of names because siblings may share a name.
std::string RelativePath(const GameObject* from, const GameObject* to) {
    // Up from `from` to the common ancestor, then down by child index.
    std::vector<const Transform*> toChain;
    for (const Transform* t = &to->transform(); t; t = t->parent()) toChain.push_back(t);
    std::string path;
    const Transform* up = &from->transform();
    for (;;) {
        auto it = std::find(toChain.begin(), toChain.end(), up);
        if (it != toChain.end()) {
            // The chain runs from the target upwards, so cutting from the common ancestor to the
            // end leaves just the steps down, which are then read in reverse.
            toChain.erase(it, toChain.end());
            break;
        }
        path += path.empty() ? ".." : "/..";
        up = up->parent();
        // Without a common ancestor the result is empty; "." below is kept for an object that
        // refers to itself.
        if (!up) return {};
    }
    for (auto it = toChain.rbegin(); it != toChain.rend(); ++it) {
        if (!path.empty()) path += "/";
        path += "#" + std::to_string((*it)->GetSiblingIndex());
    }
    return path.empty() ? "." : path;
}

void handle_json::WriteObjectReference(Json& j, const GameObject* target, JsonWriteContext& ctx) {
    if (!target) {
        j = nullptr;
        return;
    }
    auto* sc = static_cast<SerializeContext*>(ctx.user);
    // A reference within the copied tree becomes a path, so the copy points to its own counterpart
    // and not into the original. Templates come next, by resource path, and other objects are
    // written by identity.
    if (sc && target->transform().IsChildOf(&sc->root->transform())) {
        j = RelativePath(sc->current, target);
        return;
    }
    if (target->IsTemplate()) {
        const std::string path = TemplatePath(target);
        if (!path.empty()) {
            j = Json{{"resource", path}};
            return;
        }
    }
    j = Json{{"object", target->id().index}, {"generation", target->id().generation}};
}

// ---- public operations ----

GameObject* BuildFromDocument(std::shared_ptr<const Json> node, Transform* parent, Scene* scene) {
    // A parent decides the scene when none is given. The scene can stay null under a parent that
    // has none, and then no hooks run below.
    if (!scene) scene = parent ? parent->gameObject()->scene() : &SceneManager::ActiveScene();
    PrefabBuilder builder(scene);
    GameObject* g = builder.Build(std::move(node), parent);
    if (!g) return nullptr;
    builder.Finish();
    if (scene) ComponentLifecycle::ActivateTrees(builder.roots());
    return g;
}

void BuildSceneDocument(Scene& scene, std::shared_ptr<const Json> doc) {
    auto objects = doc->find("objects");
    if (objects == doc->end() || !objects->is_array()) {
        Log::Error("scene '" + scene.name() + "' has no \"objects\" list");
        return;
    }
    PrefabBuilder builder(&scene);
    // One builder serves all top-level nodes, so they can refer to each other whatever their
    // order. Each pointer shares ownership of the whole document.
    for (const Json& node : *objects) builder.Build(std::shared_ptr<const Json>(doc, &node), nullptr);
    builder.Finish();
    // Activated together: every active object in the scene is awake before the first OnEnable from
    // this call.
    ComponentLifecycle::ActivateTrees(builder.roots());
}

// Recurses through the children with the same root, which marks the bounds of the copy for
// WriteObjectReference.
static Json SerializeNode(const GameObject& g, const GameObject& root) {
    Json node;
    node["name"] = g.name();
    node["tag"] = g.tag();
    node["layer"] = g.layer();
    node["active"] = g.activeSelf();
    const Transform& t = g.transform();
    node["transform"] = {{"position", Vec3Json(t.localPosition())},
                         {"rotation", Vec3Json(t.localEulerAngles())},
                         {"scale", Vec3Json(t.localScale())}};
    Json comps = Json::array();
    for (const auto& c : g.components()) {
        // Looks up the dynamic type, since c is held as a base Component.
        const ComponentType* ct = ComponentRegistry::Find(std::type_index(typeid(*c)));
        if (!ct) {
            Log::Error("a component of " + g.name() + " has no registered type and is not copied");
            continue;
        }
        Json cj = Json::object();
        cj["type"] = ct->name;
        cj["enabled"] = c->enabled();
        // Relative paths start from the object that holds this component, so the context is made
        // anew at each level.
        SerializeContext sc{&root, &g};
        JsonWriteContext ctx;
        ctx.user = &sc;
        Json fields;
        ct->write(*c, fields, ctx);
        // The component's fields are placed beside "type" and "enabled", the flat form BuildNode
        // and Finish read.
        if (fields.is_object())
            for (auto& [k, v] : fields.items()) cj[k] = v;
        comps.push_back(std::move(cj));
    }
    node["components"] = std::move(comps);
    Json kids = Json::array();
    for (const Transform* child : t.children()) kids.push_back(SerializeNode(*child->gameObject(), root));
    node["children"] = std::move(kids);
    return node;
}

Json SerializeObject(const GameObject& object) { return SerializeNode(object, object); }

// Shared by both Instantiate forms. Builds without a parent, links and places the copy, then
// finishes and activates it, so Awake already sees the final parent and transform.
GameObject* PrefabBuilder::Copy(const GameObject* original, Transform* parent, bool worldPositionStays,
                                const glm::vec3* position, const glm::quat* rotation) {
    if (!original || !original->alive()) {
        Log::Error("Instantiate of a missing object");
        return nullptr;
    }
    std::shared_ptr<const Json> node = original->sourceDocument();
    // With no source document the original is serialized as it is now, with its whole tree.
    if (!node) node = std::make_shared<const Json>(SerializeObject(*original));
    Scene* scene = parent ? parent->gameObject()->scene() : &SceneManager::ActiveScene();
    if (!scene) {
        Log::Error("Instantiate under a template is not allowed");
        return nullptr;
    }
    PrefabBuilder builder(scene);
    GameObject* g = builder.Build(node, nullptr);
    if (!g) return nullptr;
    g->SetName(original->name() + "(Clone)");
    g->activeSelf_ = original->activeSelf();
    const Transform& ot = original->transform();
    Transform& t = g->transform();
    if (parent) {
        // Still hook-free: the tree is activated once, after references are resolved.
        t.DetachFromParent();
        t.parent_ = parent;
        parent->children_.push_back(&t);
    }
    // Decides which position is kept. With the original at world (5, 0, 0) and an unrotated,
    // unscaled parent at (2, 0, 0), true leaves the copy at world 5 and local 3; false copies the
    // original's local values. Scale is copied as local either way.
    if (worldPositionStays) {
        t.SetPosition(ot.position());
        t.SetRotation(ot.rotation());
    } else {
        t.SetLocalPosition(ot.localPosition());
        t.SetLocalRotation(ot.localRotation());
    }
    t.SetLocalScale(ot.localScale());
    // Explicit values come last and replace whatever the branch above chose.
    if (position) t.SetPosition(*position);
    if (rotation) t.SetRotation(*rotation);
    builder.Finish();
    // An inactive copy runs no hooks now; switching it on later wakes it through SetActive.
    if (g->activeInHierarchy()) ComponentLifecycle::ActivateTree(g);
    return g;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return PrefabBuilder::Copy(original, parent, worldPositionStays, nullptr, nullptr);
}

// The position and rotation are in world space even when a parent is given.
GameObject* Instantiate(const GameObject* original, glm::vec3 position, glm::quat rotation, Transform* parent) {
    return PrefabBuilder::Copy(original, parent, false, &position, &rotation);
}

}  // namespace engine
