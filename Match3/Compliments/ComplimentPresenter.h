#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline TransformLookup {
class TransformLookupId;
class TransformLookupSystem;
}
namespace Kestrane::Engine {
class ClipPlayer;
}

namespace Kestrane::Match3::Runtime::inline Compliments {

/// An object that congratulates the player.
class IComplimentItem {
public:
    virtual ~IComplimentItem() = default;

    /// What to instantiate, and to dispose afterwards.
    virtual Ref<GameObject> ComplimentObject() const = 0;
    virtual Routine Play() = 0;
};

/// A compliment that plays one clip at a named place of the screen.
class ComplimentPresenter final : public BaseBehaviour, public IComplimentItem, public virtual IInjectable {
public:
    static void Describe(Type<ComplimentPresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;
    Ref<GameObject> ComplimentObject() const override { return _gameObject ? _gameObject : GetGameObject(); }
    Routine Play() override;

private:
    void OnEnable() override;

    Ref<ClipPlayer> _animation;
    std::shared_ptr<TransformLookupId> _parentRectId;
    Ref<GameObject> _gameObject;
    Ref<TransformLookupSystem> _transformLookupSystem;
};

class ComplimentScoreAsset final : public BaseScriptableObject {
public:
    static void Describe(Type<ComplimentScoreAsset>& type);

    int Score() const { return _score; }

private:
    int _score = 0;
};

}
