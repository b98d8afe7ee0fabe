#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline SceneKit {

/// Some vertices of a mesh.
class VerticesGroup final : public BaseScriptableObject {
public:
    static void Describe(Type<VerticesGroup>& type);

    const std::vector<int>& VerticesIndexes() const { return _verticesIndexes; }

private:
    std::vector<int> _verticesIndexes;
};

/// How an authoring tool marks a group on a mesh. It does nothing in the running game.
class VerticesGroupFillHelper final : public BaseBehaviour {
public:
    static void Describe(Type<VerticesGroupFillHelper>& type);

    const std::shared_ptr<VerticesGroup>& VertexSettings() const { return _vertexSettings; }

private:
    std::shared_ptr<VerticesGroup> _vertexSettings;
    Ref<Component> _renderer;
    bool _drawGizmos = false;
    bool _drawNormals = false;
    float _gizmoSphereSize = 0.005F;
    float _gizmoNormalsLength = 0.1F;
};

}
