/*
 * Gives the hook tests a component that appends "Hook:name" to one shared list, so the order of
 * calls across objects can be compared as plain strings. Tests register Recorder before they build
 * it from a document, clear the journal, act, and then read it whole or through Entries.
 */
#pragma once
// A component that writes each hook it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"

namespace core_test {

// Every file that includes this gets the same list, and it lasts for the whole run, so tests must
// clear it themselves.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class Recorder : public engine::Component {
public:
    std::string label;
    template <class F>
    void Fields(F& f) {
        f("label", label);
    }
    // Looked up at each hook, so a copy is recorded under its new name, such as "Lead(Clone)".
    std::string Name() const { return label.empty() ? gameObject()->name() : label; }
    void Awake() override { Journal().push_back("Awake:" + Name()); }
    void OnEnable() override { Journal().push_back("OnEnable:" + Name()); }
    void Start() override { Journal().push_back("Start:" + Name()); }
    void Update() override { Journal().push_back("Update:" + Name()); }
    void OnDisable() override { Journal().push_back("OnDisable:" + Name()); }
    void OnDestroy() override { Journal().push_back("OnDestroy:" + Name()); }
};

inline void RegisterTestComponents() { engine::ComponentRegistry::Register<Recorder>("Recorder"); }

// The journal entries that start with `prefix`, in order.
inline std::vector<std::string> Entries(const std::string& prefix) {
    std::vector<std::string> out;
    // rfind with position 0 matches at the start alone. "OnDestroy" gives the entries of all
    // objects, "OnDestroy:Second" those of one.
    for (const auto& e : Journal())
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

}  // namespace core_test
