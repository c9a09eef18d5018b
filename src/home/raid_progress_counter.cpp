/*
 * Lays out a raid's row of pooled stops and marks them reached as waves start, moving the bar with
 * them. Init has to run first, since it sets the number of stops and the bar's share of a wave.
 * ShowWave and ShowFinished then only move forward, advancing reached_ and fill_ together through
 * ActiveNode and UpdateProgress.
 */
#include "home/raid_progress_counter.h"

#include <algorithm>

#include "engine/ui/layout.h"

namespace Brasswick {

void RaidProgressCounter::Init(int waveNumber) {
    Ez::Refresh(listNode);
    listNodeObj.clear();
    waveNumber_ = std::max(0, waveNumber);
    // Without waves the share is 0, which avoids a division by zero.
    plusValue = waveNumber_ > 0 ? 1.0f / static_cast<float>(waveNumber_) : 0.0f;
    fill_ = 0;
    reached_ = 0;
    for (int i = 0; i <= waveNumber_; ++i) {
        RaidProgressNode* node = Ez::GetClone(listNode, 0, true);
        if (!node) {
            Ez::LogError("RaidProgressCounter: no stop to copy in listNode; the strip is empty");
            break;
        }
        // Pooled stops come back in pool order; the row shows them in wave order.
        node->transform().SetAsLastSibling();
        node->Init(i, i == 0, i != waveNumber_);
        listNodeObj.emplace_back(node);
    }
    if (!listNodeObj.empty()) reached_ = 1;
    if (engine::RectTransform* row = rectTransform.Get()) engine::LayoutRebuilder::MarkDirty(*row);
    ApplyFill();
}

void RaidProgressCounter::ActiveNode(int i, bool hasText) {
    if (i < 0 || i >= static_cast<int>(listNodeObj.size())) return;
    if (RaidProgressNode* node = listNodeObj[static_cast<size_t>(i)].Get()) node->Init(i, true, hasText);
}

void RaidProgressCounter::UpdateProgress() {
    fill_ = std::min(1.0f, fill_ + plusValue);
    ApplyFill();
}

void RaidProgressCounter::ShowWave(int wave) {
    // With 3 waves, Init leaves reached_ at 1 and the bar empty; ShowWave(3) then marks stops 1
    // and 2 and the bar stands at 2/3.
    const int stop = std::min(wave, waveNumber_);  // stops reached once wave `wave` runs
    while (reached_ < stop && reached_ < static_cast<int>(listNodeObj.size())) {
        ActiveNode(reached_, reached_ != waveNumber_);
        UpdateProgress();
        ++reached_;
    }
}

void RaidProgressCounter::ShowFinished() {
    ShowWave(waveNumber_);
    if (reached_ == waveNumber_ && reached_ < static_cast<int>(listNodeObj.size())) {
        ActiveNode(reached_, false);
        UpdateProgress();
        ++reached_;
    }
    // Repeated additions of plusValue can end a rounding error short of 1, so the full bar is set
    // outright.
    fill_ = waveNumber_ > 0 ? 1.0f : fill_;
    ApplyFill();
}

void RaidProgressCounter::ApplyFill() {
    if (engine::Image* bar = imgFill.Get()) bar->fillAmount = fill_;
}

}  // namespace Brasswick
