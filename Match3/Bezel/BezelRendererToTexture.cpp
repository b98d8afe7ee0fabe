/*
 * Photographs the border with its own camera once, in Start, and afterwards switches between that
 * picture and the live tile map. The grid animator's events drive the switch: the live tiles come
 * back when a hide begins, and the picture takes over when a show ends. If rendering yields no
 * pixels, Start leaves before subscribing and the tile map simply stays in use.
 */
#include "Match3/Bezel/BezelRendererToTexture.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Pixels.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Rendering/Tilemap.h"
#include "Match3/Grid/GridAnimator.h"

namespace Kestrane::Match3::Runtime::inline Bezel {

KESTRANE_TYPE(BezelRendererToTexture);

void BezelRendererToTexture::Describe(Type<BezelRendererToTexture>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_camera", &BezelRendererToTexture::_camera)
        .Field("_renderer", &BezelRendererToTexture::_renderer);
}

void BezelRendererToTexture::InjectDependencies(DependencyContainer& container) {
    _gridAnimator = container.Resolve<GridAnimator>();
    _tilemapRenderer = GetComponent<TilemapRenderer>();
}

void BezelRendererToTexture::Start() {
    const Vector2Int size(Screen::Width(), Screen::Height());
    // The camera's object is active only for this one render.
    _camera->GetGameObject()->SetActive(true);
    std::optional<Pixels> pixels = _camera->RenderToPixels(size);
    _camera->GetGameObject()->SetActive(false);
    if (!pixels) {
        return;
    }
    const Vector2 extent = size;
    // The orthographic size is half the height in view, so a picture 1920 pixels high at size 5
    // needs 1920 / 2 / 5 = 192 pixels per unit to cover what the camera saw.
    const float pixelsPerUnit = extent.y / 2 / _camera->OrthographicSize();
    _renderer->SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(std::move(*pixels)),
                                                  Rect{0, 0, extent.x, extent.y}, Vector2(0.5F), pixelsPerUnit));
    // The sprite's pivot is its centre, so the camera's position lines the picture up with the
    // tiles.
    _renderer->GetTransform()->SetPosition(_camera->GetTransform()->Position());
    _gridAnimator->AnimationStarting += {this, &BezelRendererToTexture::OnAnimationStarting};
    _gridAnimator->AnimationFinished += {this, &BezelRendererToTexture::OnAnimationFinished};
}

void BezelRendererToTexture::OnDestroy() {
    if (_gridAnimator) {
        _gridAnimator->AnimationStarting -= {this, &BezelRendererToTexture::OnAnimationStarting};
        _gridAnimator->AnimationFinished -= {this, &BezelRendererToTexture::OnAnimationFinished};
    }
}

void BezelRendererToTexture::OnAnimationStarting(SimpleAnimationType animationType) {
    // The single picture cannot fade tile by tile, so the real tiles must be back before the hide
    // plays.
    if (animationType == SimpleAnimationType::Hide) {
        ShowBaked(false);
    }
}

void BezelRendererToTexture::OnAnimationFinished(SimpleAnimationType animationType) {
    if (animationType == SimpleAnimationType::Show) {
        ShowBaked(true);
    }
}

void BezelRendererToTexture::ShowBaked(bool isBaked) const {
    // The two are switched together in opposite directions, so the border is not drawn twice.
    _tilemapRenderer->SetEnabled(!isBaked);
    _renderer->GetGameObject()->SetActive(isBaked);
}

}
