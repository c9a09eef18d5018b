/*
 * Shows a damage value as a rising label. Init fills the label and starts the countdown, Update
 * lifts it until the time is up, and DestroyText switches the object off without destroying it.
 */
#include "combat/text_damage.h"

#include <charconv>
#include <cmath>

#include "core/ez.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Brasswick {

long long TextDamage::RoundHalfEven(float value) {
    const double v = value;
    const double lower = std::floor(v);
    const double diff = v - lower;
    long long r = static_cast<long long>(lower);
    // Works below zero too: -2.5 has floor -3 and diff 0.5, and the odd -3 steps up to -2.
    if (diff > 0.5 || (diff == 0.5 && (r % 2 != 0))) ++r;
    return r;
}

void TextDamage::Format(float value, std::string& out) {
    // A 64-bit integer needs at most 20 characters with its sign, so the conversion cannot run out
    // of room.
    char digits[24];
    auto res = std::to_chars(digits, digits + sizeof digits, RoundHalfEven(value));
    out.assign("-");
    out.append(digits, res.ptr);
}

void TextDamage::Init(float value, bool isCrit) {
    // Without a spawnPos the number stays where the caller put it, as TrainingDummy relies on.
    if (engine::GameObject* at = spawnPos.Get()) transform().SetPosition(at->transform().position());
    if (engine::TextLabel* label = text.Get()) {
        Format(value, label->text);
        label->color = isCrit ? critColor : normalColor;
    }
    startMoving = true;
    timeLeft_ = lifeTime;
}

void TextDamage::Update() {
    if (!startMoving) return;
    const float dt = Ez::TimeMod();
    transform().SetPosition(transform().position() + glm::vec3(0, flySpeed * dt, 0));
    // Counted here rather than a delayed call: no allocation per number shown.
    timeLeft_ -= dt;
    if (timeLeft_ <= 0.0f) DestroyText();
}

void TextDamage::DestroyText() {
    startMoving = false;
    gameObject()->SetActive(false);
}

}  // namespace Brasswick
