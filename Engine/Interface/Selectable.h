#pragma once

#include "Engine/Input/PointerHandler.h"

namespace Kestrane::Engine {

/// A control. Of nested controls only the innermost takes a press. It and all under it are drawn smaller and darker
/// while pressed, and dimmed while not interactable; its transform is left to the animations.
class Selectable : public PointerHandler {
public:
    static void Describe(Type<Selectable>& type);

    /// Its own flag, and that of every canvas group above it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }

    float LookScale() const;
    Color LookTint() const;

protected:
    bool OnPointerPress(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;
    void OnPointerRelease(const Pointer& pointer) override;
    void OnPointerCancel(const Pointer& pointer) override;
    /// It was pressed and released without the finger ending up elsewhere.
    virtual void OnClick() {}

    float _pressedScale = 0.94F;
    Color _pressedTint{0.88F, 0.88F, 0.88F, 1};

private:
    /// Whether it is the innermost control at or above that object.
    bool Owns(Ref<Transform> target) const;
    void SetPressed(bool isPressed);
    /// From 0 at rest to 1 when fully pressed.
    float PressDepth() const;

    bool _interactable = true;
    Color _disabledTint{0.68F, 0.68F, 0.68F, 1};
    bool _isPressed = false;
    float _depthAtChange = 0;
    double _changeTime = 0;
};

}
