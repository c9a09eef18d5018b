#pragma once
// A skin maps (slot index, attachment name) to an attachment. Skins combine: adding a skin copies
// its entries over this one's, so later skins override earlier ones.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/skeleton2d/attachment.h"

namespace engine::skeleton2d {

class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetAttachment(int slot, std::string name, std::shared_ptr<const Attachment> attachment);
    void RemoveAttachment(int slot, std::string_view name);
    std::shared_ptr<const Attachment> GetAttachment(int slot, std::string_view name) const;
    void AddSkin(const Skin& other);
    bool empty() const { return slots_.empty(); }
    size_t size() const;

    using SlotEntries = std::map<std::string, std::shared_ptr<const Attachment>, std::less<>>;
    const std::map<int, SlotEntries>& slots() const { return slots_; }

private:
    std::string name_;
    std::map<int, SlotEntries> slots_;
};

}  // namespace engine::skeleton2d
