#pragma once

#include "Core/Core.h"
#include "Core/Presenters/IPresenter.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Engine {
class Image;
class Sprite;
}

namespace Kestrane::Match3::Runtime::inline Hud {
class ChipTagIconSettings;
}

namespace Kestrane::Match3::Runtime::inline Hud {

/// Base of what shows a requirement's icon, for the asset or for its running instance.
class IconPresenter : public BaseBehaviour, public IPresenter<Requirement>, public IPresenter<Requirement::Instance> {
public:
    static void Describe(Type<IconPresenter>& type);

    void Initialize(const std::shared_ptr<Requirement>& model) final;
    void Initialize(const std::shared_ptr<Requirement::Instance>& model) final;

protected:
    virtual std::shared_ptr<Sprite> Icon(const std::shared_ptr<Requirement>& requirement) const = 0;

private:
    Ref<Image> _icon;
};

/// The icon of the chips to collect; none for a goal that is not about chips.
class ChipConsumptionGoalIconPresenter : public IconPresenter, public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;

protected:
    std::shared_ptr<Sprite> Icon(const std::shared_ptr<Requirement>& requirement) const override;

    std::shared_ptr<ChipTagIconSettings> _chipTagIconSettings;
};

/// That icon's shadow.
class ChipConsumptionGoalIconShadowPresenter final : public ChipConsumptionGoalIconPresenter {
public:
    void InjectDependencies(DependencyContainer& container) override;
};

/// The icon of the chips to clear; any other kind of goal is an error.
class ChipCleanupGoalIconPresenter final : public ChipConsumptionGoalIconPresenter {
    std::shared_ptr<Sprite> Icon(const std::shared_ptr<Requirement>& requirement) const override;
};

}
