#pragma once
// Keeps the popups of a scene and the dimming shade that sits right behind the most recently
// shown one. Each scene that shows popups has one; the newest replaces the registered one, and a
// destroyed manager reads as none, so without a live manager nothing is shown.
#include <string>
#include <typeindex>
#include <vector>

#include "core/my_event.h"
#include "core/popup.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"

namespace Brasswick {

class ManagerPopup : public engine::Component {
public:
    // The resource folder of popup documents.
    static constexpr const char* url = "Popups/";

    engine::Handle<engine::GameObject> nShadow;  // the shade, a child of the manager

    template <class F>
    void Fields(F& f) {
        f("nShadow", nShadow);
    }

    static ManagerPopup* Instance();

    // A hidden popup of type T reused, or a new one built from its document; none when there is
    // no manager or no document (and then nothing on screen changes).
    template <class T>
    static T* ShowPopup() {
        static_assert(std::is_base_of_v<Popup, T>, "popups derive from Popup");
        return static_cast<T*>(ShowPopupOfType(typeid(T), [](const Popup* p) { return dynamic_cast<const T*>(p) != nullptr; }));
    }
    static Popup* ShowPopupOfType(std::type_index type, bool (*isType)(const Popup*));
    // Any popup of the list is open.
    static bool IsShowing();

    // Listener of CLOSE_POPUP.
    void CheckPopup(const EventPayload& payload);

    const std::vector<engine::Handle<Popup>>& listPopup() const { return listPopup_; }

    void Awake() override;
    void OnDestroy() override;
    unsigned frameHooks() const override { return 0; }

private:
    Popup* Create(std::type_index type, bool (*isType)(const Popup*));
    std::vector<engine::Handle<Popup>> listPopup_;
};

}  // namespace Brasswick
