// Delivers one step's trigger and collision events to the components of both objects.
#include "engine/core/game_object.h"
#include "physics_world.h"

namespace engine::physics_detail {
namespace {
// Tells the enabled components of `self`'s object (those with all of `hooks` in their frameHooks);
// stops as soon as either side drops out.
template <class Call>
void Tell(const PhysicsWorld& world, const PairSide& self, const PairSide& other, Collider* selfCollider, Call call,
          unsigned hooks = 0) {
    GameObject* g = selfCollider->gameObject();
    for (size_t i = 0; i < g->components().size(); ++i) {
        Component* c = g->components()[i].get();
        if (!c->alive() || !c->enabled() || (c->frameHooks() & hooks) != hooks) continue;
        call(*c);
        if (!world.BothIn(self, other)) return;
    }
}

void TellTrigger(const PhysicsWorld& world, PairEventKind kind, const PairSide& self, const PairSide& other) {
    Collider* s = self.collider.Get();
    Collider* o = other.collider.Get();
    // Stays go only to the components that ask for them, like the per-frame hooks.
    Tell(
        world, self, other, s,
        [&](Component& c) {
            switch (kind) {
                case PairEventKind::Enter: c.OnTriggerEnter(o); break;
                case PairEventKind::Stay: c.OnTriggerStay(o); break;
                case PairEventKind::Exit: c.OnTriggerExit(o); break;
            }
        },
        kind == PairEventKind::Stay ? Component::kTriggerStay : 0u);
}

Collision MakeCollision(Collider* self, Collider* other, const ContactData* d, bool selfIsFirst) {
    Collision col;
    col.collider = other;
    col.gameObject = other->gameObject();
    col.rigidbody = other->attachedRigidbody();
    col.thisCollider = self;
    if (d) {
        col.contactCount = d->count;
        for (int i = 0; i < d->count; ++i) {
            col.contacts[static_cast<size_t>(i)] = d->points[static_cast<size_t>(i)];
            if (!selfIsFirst) col.contacts[static_cast<size_t>(i)].normal = -col.contacts[static_cast<size_t>(i)].normal;
        }
        col.relativeVelocity = selfIsFirst ? d->firstVelocity - d->secondVelocity : d->secondVelocity - d->firstVelocity;
    }
    return col;
}

void TellCollision(const PhysicsWorld& world, PairEventKind kind, const PairSide& self, const PairSide& other,
                   const ContactData* d,
                   bool selfIsFirst) {
    Collider* s = self.collider.Get();
    const Collision col = MakeCollision(s, other.collider.Get(), d, selfIsFirst);
    Tell(world, self, other, s, [&](Component& c) {
        if (kind == PairEventKind::Exit) c.OnCollisionExit(col);
        else c.OnCollisionEnter(col);
    });
}
}  // namespace

void PhysicsWorld::Dispatch() {
    dispatching_ = true;
    for (const PairEvent& e : triggerEvents_) {
        if (!BothIn(e.first, e.second)) continue;
        TellTrigger(*this, e.kind, e.first, e.second);
        if (!BothIn(e.first, e.second)) continue;
        TellTrigger(*this, e.kind, e.second, e.first);
    }
    for (const PairEvent& e : contactEvents_) {
        if (!BothIn(e.first, e.second)) continue;
        const ContactData* d = e.kind == PairEventKind::Enter && e.data < contacts_.size() ? &contacts_[e.data] : nullptr;
        TellCollision(*this, e.kind, e.first, e.second, d, true);
        if (!BothIn(e.first, e.second)) continue;
        TellCollision(*this, e.kind, e.second, e.first, d, false);
    }
    dispatching_ = false;
}

// The same answer as Participating, from a table by serial instead of through each collider's
// record: a step delivers thousands of sensor stays, each checked after every call.
bool PhysicsWorld::Current(const PairSide& side) const {
    return side.serial < currentSerials_.size() && currentSerials_[side.serial] && side.collider.Get() != nullptr;
}

}  // namespace engine::physics_detail
