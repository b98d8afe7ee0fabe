#pragma once

#include "Engine/Base/Namespaces.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>

namespace Kestrane::Engine {

// Vectors start at zero and rotations as the identity. x points right, y up and z away from the viewer.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

}

template <>
struct std::hash<glm::ivec2> {
    std::size_t operator()(glm::ivec2 value) const {
        return (static_cast<std::size_t>(static_cast<unsigned>(value.x)) << 32U) | static_cast<unsigned>(value.y);
    }
};
