#pragma once
// Tweens of a game object's transform. The game object is the tween's target.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/tween_handle.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

struct PathDef {
    std::vector<glm::vec3> points;  // waypoints after the current position
    PathType type = PathType::Linear;
    bool local = false;             // points are local positions
    // Above 0: the object faces the point this far ahead on the path (a fraction of its length).
    float lookAhead = 0.0f;
};

namespace Tween {

TweenHandle Move(Handle<GameObject> target, glm::vec3 worldPosition, float duration);
TweenHandle LocalMove(Handle<GameObject> target, glm::vec3 localPosition, float duration);
// One axis only; the other axes stay free for other code.
TweenHandle MoveX(Handle<GameObject> target, float x, float duration);
TweenHandle MoveY(Handle<GameObject> target, float y, float duration);
TweenHandle MoveZ(Handle<GameObject> target, float z, float duration);
TweenHandle LocalMoveX(Handle<GameObject> target, float x, float duration);
TweenHandle LocalMoveY(Handle<GameObject> target, float y, float duration);
TweenHandle LocalMoveZ(Handle<GameObject> target, float z, float duration);

TweenHandle Scale(Handle<GameObject> target, glm::vec3 localScale, float duration);
TweenHandle Scale(Handle<GameObject> target, float uniformScale, float duration);

// Absolute, along the shortest way.
TweenHandle Rotate(Handle<GameObject> target, glm::quat worldRotation, float duration);
TweenHandle Rotate(Handle<GameObject> target, glm::vec3 worldEulerDegrees, float duration);
TweenHandle LocalRotate(Handle<GameObject> target, glm::quat localRotation, float duration);
TweenHandle LocalRotate(Handle<GameObject> target, glm::vec3 localEulerDegrees, float duration);
// Adds an Euler offset to the starting angles, turning the long way when asked ({0, 720, 0}: two turns).
TweenHandle RotateBy(Handle<GameObject> target, glm::vec3 eulerOffsetDegrees, float duration);
TweenHandle LocalRotateBy(Handle<GameObject> target, glm::vec3 eulerOffsetDegrees, float duration);

// From the current position through the path's points, at an even speed.
TweenHandle Path(Handle<GameObject> target, PathDef path, float duration);

// Arcs to a world position in `jumps` hops, each rising `jumpPower` above the straight line.
TweenHandle Jump(Handle<GameObject> target, glm::vec3 worldPosition, float jumpPower, int jumps, float duration);

}  // namespace Tween
}  // namespace engine
