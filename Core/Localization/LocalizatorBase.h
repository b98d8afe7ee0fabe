#pragma once

#include "Core/Localization/LocalizationSystem.h"

namespace Kestrane::Core::Runtime::inline Localization {

/// Follows the language from its `Init` to its `Dispose`.
class LocalizatorBase : public BaseBehaviour,
                        public virtual IInjectable,
                        public virtual IInitable,
                        public virtual IDisposable {
public:
    static void Describe(Type<LocalizatorBase>& type);

    void InjectDependencies(DependencyContainer& container) final { InjectDependenciesInternal(container); }
    void Init() final { InitInternal(); }
    void Dispose() final { DisposeInternal(); }

protected:
    // A kind of localizer extends these and calls them first.
    virtual void InjectDependenciesInternal(DependencyContainer& container);
    virtual void InitInternal();
    virtual void DisposeInternal();

    LocalizationSystem& GetLocalizationSystem() const { return *_localizationSystem; }
    virtual void OnLocalizationChanged() = 0;

private:
    Ref<LocalizationSystem> _localizationSystem;
};

}
