#pragma once
// The bus as it was before it had one list per command: every registration in one process-wide
// list, every raise walking all of it. Kept here only so the benchmark can put both side by side.
#include <any>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace bench {

class SingleListBus {
public:
    using Callback = std::function<void(const std::any&)>;

    void Add(int cmd, engine::ObjectId owner, Callback cb) {
        list_.push_back({cmd, std::move(cb), owner});
        removed_.push_back(false);
    }
    void Raise(int cmd, const std::any& payload) {
        ++raising_;
        // The length is read before each step, as the old bus did.
        for (size_t i = 0; i < list_.size(); ++i) {
            if (removed_[i] || list_[i].cmd != cmd) continue;
            if (!engine::ObjectRegistry::Resolve(list_[i].owner)) {
                removed_[i] = true;
                continue;
            }
            list_[i].callBack(payload);
        }
        --raising_;
    }
    size_t size() const { return list_.size(); }

private:
    struct Entry {
        int cmd;
        Callback callBack;
        engine::ObjectId owner;
    };
    std::deque<Entry> list_;
    std::vector<bool> removed_;
    int raising_ = 0;
};

}  // namespace bench
