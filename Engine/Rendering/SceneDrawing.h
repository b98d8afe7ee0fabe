#pragma once

#include "Engine/Rendering/Renderer.h"

namespace Kestrane::Engine {

/// Finds the renderers of every scene, puts them in order and has them draw.
class SceneDrawing {
public:
    /// Adds what a camera sees, or with none, the overlay.
    void Draw(const Camera* camera, DrawList& list);

private:
    struct Item {
        std::tuple<int, int, float> place;
        /// A renderer, or else a group with its members.
        Renderer* renderer = nullptr;
        std::vector<Item> members;
    };

    static Item MakeItem(const Sorted& sorted);
    void Collect(const GameObject& object, std::vector<Item>& items);
    static void DrawInOrder(std::vector<Item>& items, DrawList& list);

    const Camera* _camera = nullptr;
    std::vector<Renderer*> _masks;
};

}
