/*
 * Turns a skeleton's JSON document into SkeletonData. Bones, slots, events, skins and animations
 * are read in that order, because later sections look up earlier ones by name and store their
 * indices. Mistakes go through Reader into the caller's list and mostly cost only the item they
 * are in; the result is null only when there is no bone list or no usable bone. The small helpers
 * give fallbacks for missing or mistyped fields, so their callers needn't check first.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/anim/skeleton2d/skeleton_data.h"

namespace engine::skeleton2d {
namespace {

// Copies the path, since ParseSkeletonData moves the original into the data, but only refers to
// the error list, which must outlive it.
struct Reader {
    std::string path;
    std::vector<std::string>& errors;
    void Error(const std::string& where, const std::string& what) { errors.push_back(path + ": " + where + ": " + what); }
};

// A missing key, a value of another type and a j that isn't an object all give the fallback,
// because find returns end() on a non-object.
float Num(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}
// An absent key and a value that isn't a string both come back empty, just like an empty string.
std::string Str(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Takes three or four numbers, used unclamped, or a # with six or eight hex digits, alpha last.
// "#FF8000" gives about (1, 0.5, 0, 1); three numbers also get alpha 1.
bool ParseColor(const Json& j, glm::vec4& out) {
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return false;
            out[static_cast<int>(i)] = j[i].get<float>();
        }
        if (j.size() == 3) out.a = 1;
        return true;
    }
    if (!j.is_string()) return false;
    const std::string s = j.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    // Tested before stoul, which would accept a sign, stop quietly at the first bad character and
    // throw when no digit leads.
    if (!std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }))
        return false;
    const unsigned long v = std::stoul(s.substr(1), nullptr, 16);
    if (s.size() == 7)
        out = glm::vec4(((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, 1.0f);
    else
        out = glm::vec4(((v >> 24) & 255) / 255.0f, ((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f,
                        (v & 255) / 255.0f);
    return true;
}

Curve ParseCurve(const Json& key, Reader& r, const std::string& where) {
    // A missing curve, or one that isn't a string, counts as linear without an error; only an
    // unknown name is reported.
    const std::string c = Str(key, "curve");
    if (c.empty() || c == "linear") return Curve::Linear;
    if (c == "stepped") return Curve::Stepped;
    if (c == "smooth") return Curve::Smooth;
    r.Error(where, "unknown curve \"" + c + "\", linear used");
    return Curve::Linear;
}

// Reads a flat list two at a time: [0, 0, 10, 0, 5] gives two points and drops the lone 5. A pair
// holding a non-number is left out.
std::vector<glm::vec2> Pairs(const Json& j) {
    std::vector<glm::vec2> out;
    if (!j.is_array()) return out;
    for (size_t i = 0; i + 1 < j.size(); i += 2)
        if (j[i].is_number() && j[i + 1].is_number()) out.emplace_back(j[i].get<float>(), j[i + 1].get<float>());
    return out;
}

// Null means the attachment can't be used, and ParseSkin then leaves it out. A bad colour, a
// malformed region or a missing image is reported but doesn't stop it.
std::shared_ptr<Attachment> ParseAttachment(const std::string& name, const Json& j, int slot, const Skin* defaultSkin,
                                            Reader& r, const std::string& where) {
    auto a = std::make_shared<Attachment>();
    a->name = name;
    // No type means a region, while a type that isn't a string turns into an empty name and ends
    // as an unknown one.
    const std::string type = j.contains("type") ? Str(j, "type") : "region";
    a->region.image = Str(j, "image");
    if (auto it = j.find("region"); it != j.end()) {
        // Pixels are whole, so 1.5 is refused, and so is 2.0, which JSON reads as a floating-point
        // number.
        if (it->is_array() && it->size() == 4 && std::all_of(it->begin(), it->end(), [](const Json& v) { return v.is_number_integer(); })) {
            a->region.x = (*it)[0].get<int>();
            a->region.y = (*it)[1].get<int>();
            a->region.width = (*it)[2].get<int>();
            a->region.height = (*it)[3].get<int>();
        } else {
            r.Error(where, "\"region\" must be [x, y, width, height] in whole pixels");
        }
    }
    if (auto it = j.find("color"); it != j.end() && !ParseColor(*it, a->color)) r.Error(where, "bad colour");
    a->x = Num(j, "x", 0);
    a->y = Num(j, "y", 0);
    a->rotation = Num(j, "rotation", 0);
    a->scaleX = Num(j, "scaleX", 1);
    a->scaleY = Num(j, "scaleY", 1);
    a->width = Num(j, "width", 0);
    a->height = Num(j, "height", 0);
    if (type == "region") {
        a->type = AttachmentType::Region;
        if (a->region.image.empty()) r.Error(where, "a region needs an \"image\"");
        if (a->width <= 0 || a->height <= 0) {
            r.Error(where, "a region needs a positive width and height");
            return nullptr;
        }
    } else if (type == "mesh") {
        a->type = AttachmentType::Mesh;
        a->vertices = Pairs(j.value("vertices", Json::array()));
        a->uvs = Pairs(j.value("uvs", Json::array()));
        for (const Json& t : j.value("triangles", Json::array())) {
            if (!t.is_number_integer() || t.get<int64_t>() < 0) {
                r.Error(where, "triangles are vertex numbers from 0");
                return nullptr;
            }
            a->triangles.push_back(static_cast<uint32_t>(t.get<int64_t>()));
        }
        // Each vertex needs its own uv, and indices count in threes: a quad has 4 vertices, 4 uvs
        // and 6 indices.
        if (a->uvs.size() != a->vertices.size() || a->triangles.empty() || a->triangles.size() % 3 != 0 ||
            a->vertices.size() < 3) {
            r.Error(where, "a mesh needs matching vertices and uvs and whole triangles");
            return nullptr;
        }
        for (uint32_t index : a->triangles)
            if (index >= a->vertices.size()) {
                r.Error(where, "a triangle names a vertex the mesh lacks");
                return nullptr;
            }
    } else if (type == "linkedmesh") {
        a->type = AttachmentType::Mesh;
        const std::string parent = Str(j, "parent");
        // The parent must sit in the same slot of the default skin.
        auto p = defaultSkin ? defaultSkin->GetAttachment(slot, parent) : nullptr;
        if (!p || p->type != AttachmentType::Mesh) {
            r.Error(where, "linked mesh parent \"" + parent + "\" is not a mesh of the default skin");
            return nullptr;
        }
        // Links are flattened: a link to a linked mesh goes straight to the mesh that holds the
        // vertices, so geometry is one step away at most.
        a->parentMesh = p->parentMesh ? p->parentMesh : p;
        a->uvs = a->parentMesh->uvs;
    } else if (type == "point") {
        a->type = AttachmentType::Point;
    } else {
        r.Error(where, "unknown attachment type \"" + type + "\"");
        return nullptr;
    }
    return a;
}

std::shared_ptr<Skin> ParseSkin(const std::string& name, const Json& j, const SkeletonData& data, const Skin* defaultSkin,
                                Reader& r) {
    auto skin = std::make_shared<Skin>(name);
    if (!j.is_object()) {
        // A malformed skin still comes back, empty, so its name can be found.
        r.Error("skin " + name, "must be an object of slots");
        return skin;
    }
    for (const auto& [slotName, entries] : j.items()) {
        const int slot = data.FindSlot(slotName);
        if (slot < 0 || !entries.is_object()) {
            r.Error("skin " + name, "unknown slot \"" + slotName + "\"");
            continue;
        }
        for (const auto& [attName, attJson] : entries.items()) {
            const std::string where = "skin " + name + ", " + slotName + "/" + attName;
            if (!attJson.is_object()) {
                r.Error(where, "must be an object");
                continue;
            }
            // While the default skin itself is read, links search the part read so far, so the
            // parent must already be in it. Other skins search the finished default.
            const Skin* linkSource = defaultSkin ? defaultSkin : (name == "default" ? skin.get() : nullptr);
            if (auto a = ParseAttachment(attName, attJson, slot, linkSource, r, where))
                skin->SetAttachment(slot, attName, std::move(a));
        }
    }
    return skin;
}

template <class Key>
void SortKeys(std::vector<Key>& keys) {
    // Stable, so keys sharing a time keep their order from the document.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Animation ParseAnimation(const std::string& name, const Json& j, const SkeletonData& data, Reader& r) {
    Animation anim;
    anim.name = name;
    float last = 0;
    // Besides clamping negative times to 0, this raises last, which becomes the default duration,
    // so it is called only for keys that are kept.
    auto keyTime = [&](const Json& k) {
        const float t = std::max(0.0f, Num(k, "time", 0));
        last = std::max(last, t);
        return t;
    };
    const std::string where = "animation " + name;
    // A named copy, because items() refers to the value it is called on, and a temporary would be
    // gone before the loop ran.
    const Json bonesDoc = j.value("bones", Json::object());
    for (const auto& [boneName, props] : bonesDoc.items()) {
        const int bone = data.FindBone(boneName);
        if (bone < 0 || !props.is_object()) {
            r.Error(where, "unknown bone \"" + boneName + "\"");
            continue;
        }
        for (const auto& [prop, keys] : props.items()) {
            BoneTimeline tl;
            tl.bone = bone;
            if (prop == "rotate") tl.property = BoneProperty::Rotate;
            else if (prop == "translate") tl.property = BoneProperty::Translate;
            else if (prop == "scale") tl.property = BoneProperty::Scale;
            else {
                r.Error(where, "unknown bone timeline \"" + prop + "\"");
                continue;
            }
            // A missing axis gets 1 for scale and 0 for translation: a key with only x 2 becomes
            // (2, 1) or (2, 0).
            const float fallback = tl.property == BoneProperty::Scale ? 1.0f : 0.0f;
            for (const Json& k : keys.is_array() ? keys : Json::array()) {
                if (!k.is_object()) continue;
                BoneKey key;
                key.time = keyTime(k);
                key.value = tl.property == BoneProperty::Rotate ? glm::vec2(Num(k, "value", 0), 0)
                                                                : glm::vec2(Num(k, "x", fallback), Num(k, "y", fallback));
                key.curve = ParseCurve(k, r, where);
                tl.keys.push_back(key);
            }
            SortKeys(tl.keys);
            // Empty timelines are dropped, so each one stored has at least one key.
            if (!tl.keys.empty()) anim.bones.push_back(std::move(tl));
        }
    }
    const Json slotsDoc = j.value("slots", Json::object());
    for (const auto& [slotName, props] : slotsDoc.items()) {
        const int slot = data.FindSlot(slotName);
        if (slot < 0 || !props.is_object()) {
            r.Error(where, "unknown slot \"" + slotName + "\"");
            continue;
        }
        if (auto it = props.find("attachment"); it != props.end() && it->is_array()) {
            AttachmentTimeline tl;
            tl.slot = slot;
            for (const Json& k : *it) {
                if (!k.is_object()) continue;
                AttachmentKey key;
                key.time = keyTime(k);
                // A key without a name stores an empty one, which Skeleton::GetAttachment resolves
                // to no attachment.
                key.name = Str(k, "name");
                tl.keys.push_back(std::move(key));
            }
            SortKeys(tl.keys);
            if (!tl.keys.empty()) anim.attachments.push_back(std::move(tl));
        }
        if (auto it = props.find("color"); it != props.end() && it->is_array()) {
            ColorTimeline tl;
            tl.slot = slot;
            for (const Json& k : *it) {
                if (!k.is_object()) continue;
                ColorKey key;
                key.time = keyTime(k);
                // A bad colour is reported, but the key keeps its place in the timeline.
                if (!k.contains("color") || !ParseColor(k["color"], key.color)) r.Error(where, "bad colour key");
                key.curve = ParseCurve(k, r, where);
                tl.keys.push_back(key);
            }
            SortKeys(tl.keys);
            if (!tl.keys.empty()) anim.colors.push_back(std::move(tl));
        }
    }
    for (const Json& k : j.value("events", Json::array())) {
        if (!k.is_object()) continue;
        const std::string eventName = Str(k, "name");
        const int event = data.FindEvent(eventName);
        // Tested before keyTime, so an unknown event doesn't lengthen the animation. It also keeps
        // the stored index valid, which AnimationState::Dispatch relies on when it reads the event
        // list.
        if (event < 0) {
            r.Error(where, "unknown event \"" + eventName + "\"");
            continue;
        }
        const EventData& e = data.events[event];
        EventKey key;
        key.time = keyTime(k);
        key.event = event;
        // Values a key leaves out come from the event's declaration: with a declared int of 3, a
        // key without "int" reports 3 and one with 0 reports 0.
        key.intValue = k.contains("int") ? static_cast<int>(Num(k, "int", 0)) : e.intValue;
        key.floatValue = Num(k, "float", e.floatValue);
        key.stringValue = k.contains("string") ? Str(k, "string") : e.stringValue;
        anim.events.push_back(std::move(key));
    }
    SortKeys(anim.events);
    // The last key sets the length unless the document does: keys ending at 1.2 give 1.2, a
    // duration of 2 holds on until 2, and a negative one gives 0.
    anim.duration = j.contains("duration") ? std::max(0.0f, Num(j, "duration", last)) : last;
    return anim;
}

}  // namespace

std::shared_ptr<const SkeletonData> ParseSkeletonData(const Json& doc, std::string path, std::vector<std::string>& errors) {
    Reader r{path, errors};
    if (!doc.is_object() || !doc.contains("bones") || !doc["bones"].is_array()) {
        r.Error("document", "not a skeleton (no \"bones\" list)");
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->path = std::move(path);
    if (auto it = doc.find("size"); it != doc.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() &&
                                    (*it)[1].is_number())
        data->size = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    for (const Json& b : doc["bones"]) {
        BoneData bone;
        bone.name = Str(b, "name");
        // Lookups return the first match, so a second bone of the same name could never be
        // reached.
        if (bone.name.empty() || data->FindBone(bone.name) >= 0) {
            r.Error("bones", "a bone needs a name of its own");
            continue;
        }
        const std::string parent = Str(b, "parent");
        if (!parent.empty()) {
            // Only bones accepted so far are searched, which puts parents before children, the
            // order Skeleton::UpdateWorldTransform needs. Skipping a bone therefore skips its
            // descendants too.
            bone.parent = data->FindBone(parent);
            if (bone.parent < 0) {
                r.Error("bone " + bone.name, "parent \"" + parent + "\" must come before it; bone skipped");
                continue;
            }
        } else if (!data->bones.empty()) {
            // Leaves one root, at index 0.
            r.Error("bone " + bone.name, "only the first bone may have no parent; bone skipped");
            continue;
        }
        bone.x = Num(b, "x", 0);
        bone.y = Num(b, "y", 0);
        bone.rotation = Num(b, "rotation", 0);
        bone.scaleX = Num(b, "scaleX", 1);
        bone.scaleY = Num(b, "scaleY", 1);
        data->bones.push_back(std::move(bone));
    }
    if (data->bones.empty()) {
        r.Error("bones", "a skeleton needs a root bone");
        return nullptr;
    }
    for (const Json& s : doc.value("slots", Json::array())) {
        SlotData slot;
        slot.name = Str(s, "name");
        // A slot without a bone searches for an empty name, which no accepted bone has, so it gets
        // -1 and is skipped below.
        slot.bone = data->FindBone(Str(s, "bone"));
        if (slot.name.empty() || data->FindSlot(slot.name) >= 0 || slot.bone < 0) {
            r.Error("slots", "slot \"" + slot.name + "\" needs a unique name and a known bone; skipped");
            continue;
        }
        slot.attachment = Str(s, "attachment");
        if (auto it = s.find("color"); it != s.end() && !ParseColor(*it, slot.color)) r.Error("slot " + slot.name, "bad colour");
        data->slots.push_back(std::move(slot));
    }
    const Json eventsDoc = doc.value("events", Json::object());
    for (const auto& [name, e] : eventsDoc.items()) {
        EventData ev;
        ev.name = name;
        // An entry that isn't an object still declares the event, so animations can name it.
        if (e.is_object()) {
            ev.intValue = static_cast<int>(Num(e, "int", 0));
            ev.floatValue = Num(e, "float", 0);
            ev.stringValue = Str(e, "string");
        }
        data->events.push_back(std::move(ev));
    }
    const Json skins = doc.value("skins", Json::object());
    std::shared_ptr<Skin> defaultSkin;
    // The default skin comes first, and exists even when the document has none, because other
    // skins link to its meshes and the last check below reads it.
    if (auto it = skins.find("default"); it != skins.end()) defaultSkin = ParseSkin("default", *it, *data, nullptr, r);
    else defaultSkin = std::make_shared<Skin>("default");
    data->skins.push_back(defaultSkin);
    for (const auto& [name, s] : skins.items())
        if (name != "default") data->skins.push_back(ParseSkin(name, s, *data, defaultSkin.get(), r));
    if (auto mix = doc.find("mix"); mix != doc.end() && mix->is_object()) {
        // Negative fades become 0, which AnimationState::SetCurrent treats as a cut.
        data->defaultMix = std::max(0.0f, Num(*mix, "default", 0));
        for (const Json& p : mix->value("pairs", Json::array()))
            if (p.is_object()) data->mixes.push_back({Str(p, "from"), Str(p, "to"), std::max(0.0f, Num(p, "duration", 0))});
    }
    const Json animationsDoc = doc.value("animations", Json::object());
    for (const auto& [name, a] : animationsDoc.items()) {
        if (!a.is_object()) {
            r.Error("animation " + name, "must be an object");
            continue;
        }
        data->animations.push_back(ParseAnimation(name, a, *data, r));
    }
    // Runs once all skins are known. A setup attachment found only in another skin is fine, since
    // slots remember the name until a skin supplies it; one found nowhere is reported and the slot
    // stays.
    for (const SlotData& s : data->slots)
        if (!s.attachment.empty() && !defaultSkin->GetAttachment(data->FindSlot(s.name), s.attachment)) {
            bool inSomeSkin = false;
            for (const auto& skin : data->skins) inSomeSkin |= skin->GetAttachment(data->FindSlot(s.name), s.attachment) != nullptr;
            if (!inSomeSkin) r.Error("slot " + s.name, "setup attachment \"" + s.attachment + "\" is in no skin");
        }
    return data;
}

}  // namespace engine::skeleton2d
