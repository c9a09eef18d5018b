/*
 * Shows popups by type for whichever ManagerPopup woke last, reusing a hidden one from its list or
 * building one from the document named after its class. ShowPopupOfType activates the popup and
 * moves the shade directly behind it; when CLOSE_POPUP arrives, CheckPopup puts the shade behind
 * all the popups and hides it if none is open. Sibling order is what decides the layering, and an
 * active game object is what counts as open.
 */
#include "core/manager_popup.h"

#include "core/ez.h"
#include "core/manager_event.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/core/engine.h"

namespace Brasswick {

namespace {
// The running game's one ManagerPopup, held by its engine.
struct RunningManagerPopup {
    engine::Handle<ManagerPopup> handle;
};
engine::Handle<ManagerPopup>& RunningInstance() { return engine::EngineLocal<RunningManagerPopup>().handle; }
}

ManagerPopup* ManagerPopup::Instance() { return RunningInstance().Get(); }

void ManagerPopup::Awake() {
    RunningInstance() = this;
    ManagerEvent::RegEvent(EventCMD::CLOSE_POPUP, this, &ManagerPopup::CheckPopup);
}

void ManagerPopup::OnDestroy() {
    // A newer manager may already have registered itself; clearing without this test would
    // unregister that one.
    if (RunningInstance().Get() == this) RunningInstance() = nullptr;
}

// Builds a popup of the given type and lists it, or logs the reason for most failures and returns
// null. The type arrives as a type_index plus a predicate because this is not a template and can't
// cast to the concrete class itself.
Popup* ManagerPopup::Create(std::type_index type, bool (*isType)(const Popup*)) {
    const engine::ComponentType* registered = engine::ComponentRegistry::Find(type);
    if (!registered) {
        Ez::LogError(std::string("ManagerPopup: popup type ") + type.name() + " is not registered");
        return nullptr;
    }
    // Popups are named after their class: the document of PopupShop is "Popups/PopupShop".
    const std::string path = std::string(url) + registered->name;
    if (!engine::Resources::Exists(path)) {
        Ez::LogError("ManagerPopup: no popup document " + path);
        return nullptr;
    }
    engine::GameObject* prefab = engine::Resources::LoadPrefab(path);
    if (!prefab) return nullptr;
    engine::GameObject* copy = engine::Instantiate(prefab, &transform(), false);
    if (!copy) return nullptr;
    std::vector<Popup*> popups;
    copy->GetComponents<Popup>(popups);
    for (Popup* p : popups)
        if (isType(p)) {
            listPopup_.emplace_back(p);
            return p;
        }
    Ez::LogError("ManagerPopup: " + path + " carries no " + registered->name + " behaviour");
    // Without this the unusable copy would stay under the manager, outside listPopup_.
    engine::Destroy(copy);
    return nullptr;
}

Popup* ManagerPopup::ShowPopupOfType(std::type_index type, bool (*isType)(const Popup*)) {
    ManagerPopup* m = Instance();
    if (!m) return nullptr;
    // The predicate is a dynamic_cast, so a hidden popup of a class derived from the requested one
    // also matches. The first match in creation order is taken.
    Popup* popup = nullptr;
    // An open popup is not reused: asking again while one is shown opens a second one.
    for (auto& h : m->listPopup_)
        if (Popup* p = h.Get(); p && isType(p) && !p->gameObject()->activeSelf()) {
            popup = p;
            break;
        }
    if (!popup) popup = m->Create(type, isType);
    // Leaving before the shade is touched keeps a failed request from dimming the screen with
    // nothing on top.
    if (!popup) return nullptr;

    popup->gameObject()->SetActive(true);
    // With children shade, A, B, showing A first gives A, B, shade and then B, shade, A, so B is
    // dimmed and A is not.
    if (engine::GameObject* shade = m->nShadow.Get()) {
        shade->SetActive(true);
        shade->transform().SetAsLastSibling();
    }
    // The popup last: drawn on top, with the shade right behind it.
    popup->transform().SetAsLastSibling();
    popup->PlayOpenMotion();
    return popup;
}

bool ManagerPopup::IsShowing() {
    ManagerPopup* m = Instance();
    if (!m) return false;
    for (auto& h : m->listPopup_)
        if (Popup* p = h.Get(); p && p->gameObject()->activeSelf()) return true;
    return false;
}

// A popup must already be inactive when the event arrives, or it still counts as open and keeps
// the shade up. After B closes over an open A, the shade sits behind A, which is then undimmed.
void ManagerPopup::CheckPopup(const EventPayload&) {
    engine::GameObject* shade = nShadow.Get();
    if (!shade) return;
    shade->transform().SetAsFirstSibling();
    bool anyOpen = false;
    for (auto& h : listPopup_)
        if (Popup* p = h.Get(); p && p->gameObject()->activeSelf()) anyOpen = true;
    shade->SetActive(anyOpen);
}

}  // namespace Brasswick
