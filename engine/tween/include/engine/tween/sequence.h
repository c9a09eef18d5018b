#pragma once
// Sequences: tweens, intervals and callbacks placed on one timeline that plays, loops and is
// controlled as a single tween. A tween added to a sequence belongs to it and is killed with it.
//
//   auto s = Tween::Sequence();
//   s.Append(Tween::Move(go, a, 1)).Join(Tween::Scale(go, 2.0f, 1)).AppendInterval(0.5f)
//    .AppendCallback([] { ... }).SetLoops(2, LoopType::Yoyo);
#include <functional>

#include "engine/tween/tween_handle.h"

namespace engine {

class SequenceHandle : public BasicTween<SequenceHandle> {
public:
    using BasicTween::BasicTween;
    operator TweenHandle() const { return TweenHandle(id_); }

    // At the current end of the sequence.
    SequenceHandle& Append(TweenHandle tween);
    // At the same time as the last tween appended, joined or inserted.
    SequenceHandle& Join(TweenHandle tween);
    // At `seconds` from the sequence's start.
    SequenceHandle& Insert(float seconds, TweenHandle tween);
    SequenceHandle& AppendInterval(float seconds);
    // Shifts everything placed so far later by `seconds`.
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> callback);
    SequenceHandle& InsertCallback(float seconds, std::function<void()> callback);
};

namespace Tween {
// An empty sequence, playing from the next update. Its own ease is Ease::Linear.
SequenceHandle Sequence();
}  // namespace Tween

}  // namespace engine
