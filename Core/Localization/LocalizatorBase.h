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

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

protected:
    LocalizationSystem& GetLocalizationSystem() const { return *_localizationSystem; }
    virtual void OnLocalizationChanged() = 0;

private:
    Ref<LocalizationSystem> _localizationSystem;
};

}
