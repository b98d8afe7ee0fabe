#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Engine {

/// Fades, disables or lets presses through everything under it.
class CanvasGroup final : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksPointers() const { return _blocksPointers; }
    void SetBlocksPointers(bool blocks) { _blocksPointers = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksPointers = true;
};

}
