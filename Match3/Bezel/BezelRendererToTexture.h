#pragma once

#include "Core/Core.h"
#include "Core/SimpleAnimations/ISimpleAnimationPlayer.h"

namespace Kestrane::Engine {
class Camera;
class SpriteRenderer;
class TilemapRenderer;
}

namespace Kestrane::Match3::Runtime::inline Grid {
class GridAnimator;
}

namespace Kestrane::Match3::Runtime::inline Bezel {

/// Bakes its tile map into one picture, once, and shows that in its place while the board stands shown.
class BezelRendererToTexture final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<BezelRendererToTexture>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void Start() override;
    void OnDestroy() override;
    void OnAnimationStarting(SimpleAnimationType animationType);
    void OnAnimationFinished(SimpleAnimationType animationType);
    void ShowBaked(bool isBaked) const;

    /// Sees only the border.
    Ref<Camera> _camera;
    Ref<SpriteRenderer> _renderer;

    Ref<GridAnimator> _gridAnimator;
    Ref<TilemapRenderer> _tilemapRenderer;
};

}
