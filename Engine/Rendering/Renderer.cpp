/*
 * Gives renderers their common base: a brush made from the material and the property block, to
 * which each `Draw` adds its texture and shape.
 */
#include "Engine/Rendering/Renderer.h"

#include "Engine/Rendering/Camera.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(SortingGroup, Sorted);
KESTRANE_TYPE(Renderer);
KESTRANE_TYPE(MeshRenderer, Renderer);

void Sorted::Describe(Type<Sorted>& type) {
    type.Is<Component>().Field("_sortingLayer", &Sorted::_sortingLayer).Field("_sortingOrder", &Sorted::_sortingOrder);
}

void Renderer::Describe(Type<Renderer>& type) {
    type.Is<Sorted>().Field("_material", &Renderer::_material);
}

// Copies a shared material before it is changed, so other renderers keep theirs. `_ownMaterial`
// remembers the copy: later calls return it, until another material is assigned and is copied in
// turn.
Material& Renderer::OwnMaterial() {
    if (!_material || _ownMaterial != _material.get()) {
        _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
        _ownMaterial = _material;
    }
    return *_material;
}

bool Renderer::IsSeenBy(const Camera* camera) const {
    // The overlay pass has no camera and gets false here.
    return camera && camera->Sees(GetGameObject()->GetLayer());
}

Brush Renderer::MakeBrush() const {
    Brush brush;
    if (_material) {
        brush.tint = _material->GetColor();
        brush.isAdditive = _material->IsAdditive();
        brush.waveFactor = _material->WaveFactor();
        brush.state.isOpaque = _material->IsOpaque();
    }
    if (const float clipping = _properties.GetFloat("_ZoneClippingFactor"); clipping > 0) {
        brush.state.shading = Shading::ZoneClipped;
        brush.parameters.x = clipping;
    }
    return brush;
}

void MeshRenderer::Draw(DrawList& list) {
    Brush brush = MakeBrush();
    // The brush holds a plain pointer; the property block keeps the texture alive.
    brush.state.texture = GetPropertyBlock().GetTexture("_MainTex").get();
    // A unit square around the object's origin. The negative height flips the picture: v is 1 at y
    // -0.5 and 0 at y 0.5.
    list.AddRect(brush, GetTransform()->LocalToWorld(), {-0.5F, -0.5F, 1, 1}, {0, 1, 1, -1});
}

}
