/*
 * Keeps attachments in a two-level map, slot index first and name second, and hands them out as
 * shared pointers to const, so several skins can hold the same attachment.
 */
#include "engine/anim/skeleton2d/skin.h"

namespace engine::skeleton2d {

void Skin::SetAttachment(int slot, std::string name, std::shared_ptr<const Attachment> attachment) {
    if (!attachment) return;
    slots_[slot][std::move(name)] = std::move(attachment);
}

void Skin::RemoveAttachment(int slot, std::string_view name) {
    auto it = slots_.find(slot);
    if (it == slots_.end()) return;
    if (auto e = it->second.find(name); e != it->second.end()) it->second.erase(e);
    // A slot goes with its last name, so slots() yields no empty entries.
    if (it->second.empty()) slots_.erase(it);
}

std::shared_ptr<const Attachment> Skin::GetAttachment(int slot, std::string_view name) const {
    auto it = slots_.find(slot);
    if (it == slots_.end()) return nullptr;
    auto e = it->second.find(name);
    return e == it->second.end() ? nullptr : e->second;
}

void Skin::AddSkin(const Skin& other) {
    // Where both skins have the same name in a slot, the other's attachment wins.
    for (const auto& [slot, entries] : other.slots_)
        for (const auto& [name, attachment] : entries) slots_[slot][name] = attachment;
}

size_t Skin::size() const {
    size_t n = 0;
    for (const auto& [slot, entries] : slots_) n += entries.size();
    return n;
}

}  // namespace engine::skeleton2d
