#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Material.h"

namespace Kestrane::Engine {

class Camera;

/// From back to front.
enum class SortingLayer { Background, Room, Board, Default, Effects, Interface, Flying, Popups, Loading };

/// Has a place in the drawing order: by layer, then order, then the farther first, then as in the hierarchy.
class Sorted : public Component {
public:
    static void Describe(Type<Sorted>& type);

    /// A `SortingLayer`'s number.
    int SortingLayerId() const { return static_cast<int>(_sortingLayer); }
    void SetSortingLayerId(int id) { _sortingLayer = static_cast<SortingLayer>(id); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;
};

/// Everything on and under its object is sorted among itself, and then drawn together at the group's place.
class SortingGroup final : public Sorted {};

/// Draws something while it is enabled. Nothing that the game waits for may depend on being drawn.
class Renderer : public Sorted {
public:
    static void Describe(Type<Renderer>& type);

    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    /// A material that is this renderer's alone, and so can be changed; copied from the shared one on first use.
    Material& OwnMaterial();

    const MaterialPropertyBlock& GetPropertyBlock() const { return _properties; }
    void SetPropertyBlock(MaterialPropertyBlock properties) { _properties = std::move(properties); }

    /// No camera stands for the overlay, which is drawn last, in pixels.
    virtual bool IsSeenBy(const Camera* camera) const;
    virtual void Draw(DrawList& list) = 0;

protected:
    /// What its material and its own values say.
    Brush MakeBrush() const;

private:
    std::shared_ptr<Material> _material;
    Ref<Material> _ownMaterial;
    MaterialPropertyBlock _properties;
};

/// Draws the whole of its "_MainTex" texture on a square one unit across.
class MeshRenderer final : public Renderer {
public:
    void Draw(DrawList& list) override;
};

}
