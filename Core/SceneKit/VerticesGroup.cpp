/*
 * Describes the fields of a vertex list asset and of the component that marks one on a mesh. No
 * vertex is read or drawn here: the code just names the members to the type system.
 */
#include "Core/SceneKit/VerticesGroup.h"

namespace Kestrane::Core::Runtime::inline SceneKit {

KESTRANE_TYPE(VerticesGroup);

void VerticesGroup::Describe(Type<VerticesGroup>& type) {
    type.Is<BaseScriptableObject>().Field("_verticesIndexes", &VerticesGroup::_verticesIndexes);
}

KESTRANE_TYPE(VerticesGroupFillHelper);

void VerticesGroupFillHelper::Describe(Type<VerticesGroupFillHelper>& type) {
    type.Is<BaseBehaviour>()
        .Field("_vertexSettings", &VerticesGroupFillHelper::_vertexSettings)
        .Field("_renderer", &VerticesGroupFillHelper::_renderer)
        .Field("_drawGizmos", &VerticesGroupFillHelper::_drawGizmos)
        .Field("_drawNormals", &VerticesGroupFillHelper::_drawNormals)
        .Field("_gizmoSphereSize", &VerticesGroupFillHelper::_gizmoSphereSize)
        .Field("_gizmoNormalsLength", &VerticesGroupFillHelper::_gizmoNormalsLength);
}

}
