/*
 * Merges the first five entries of equal level into one, then rescans from the front until nothing
 * folds.
 */
#include "combat/saved_squad.h"

namespace Brasswick {

int FoldSavedSquad(std::vector<CharacterData>& list) {
    constexpr int kFold = 5;
    int folds = 0;
    for (;;) {
        bool folded = false;
        for (size_t j = 0; j + 1 < list.size() && !folded; ++j) {
            std::vector<size_t> picked{j};
            for (size_t k = j + 1; k < list.size() && picked.size() < kFold; ++k)
                if (list[k].playerLevel == list[j].playerLevel) picked.push_back(k);
            if (picked.size() < kFold) continue;
            const int level = list[j].playerLevel;
            // Erasing from the back keeps the smaller indices valid.
            for (auto it = picked.rbegin(); it != picked.rend(); ++it) list.erase(list.begin() + static_cast<long>(*it));
            CharacterData merged = {};
            merged.playerLevel = level + 1;
            // A merged entry can fold again: 25 of level 1 end as one of level 3, after six folds.
            list.insert(list.begin() + static_cast<long>(j), merged);
            folded = true;
            ++folds;
        }
        if (!folded) return folds;
    }
}

}  // namespace Brasswick
