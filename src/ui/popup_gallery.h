#pragma once
// The gallery's sample dialog: a title, a body text and close buttons.
#include <string>

#include "core/popup.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/label.h"

namespace Brasswick {

class PopupGallery : public Popup {
public:
    engine::Handle<engine::Label> txtTitle, txtBody;

    template <class F>
    void Fields(F& f) {
        Popup::Fields(f);
        f("txtTitle", txtTitle);
        f("txtBody", txtBody);
    }

    static PopupGallery* Show(const std::string& title, const std::string& body);
    void Init(const std::string& title, const std::string& body);
};

}  // namespace Brasswick
