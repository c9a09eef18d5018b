#pragma once
// Every engine object (game objects and components) has a slot in one registry; a handle names the
// slot plus its generation, so it reads as null as soon as the object is destroyed.
#include <cstddef>
#include <cstdint>

namespace engine {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never a live generation
    friend bool operator==(ObjectId, ObjectId) = default;
    explicit operator bool() const { return generation != 0; }
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // False from the moment Destroy is called, although memory lives to the end of the frame.
    bool alive() const;

protected:
    friend class GameObject;
    friend class ComponentLifecycle;
    friend void Destroy(class Component*);
    // Makes every handle to this object read as null.
    void MarkDead();

private:
    ObjectId id_;
};

namespace ObjectRegistry {
Object* Resolve(ObjectId id);
size_t LiveCount();
}  // namespace ObjectRegistry

}  // namespace engine
