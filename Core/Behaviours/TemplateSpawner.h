#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

/// Keeps one instance of a template under its object, from initialisation until disposal.
class TemplateSpawner final : public BaseBehaviour,
                              public virtual IInjectable,
                              public virtual IInitable,
                              public virtual IDisposable {
public:
    static void Describe(Type<TemplateSpawner>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

private:
    Ref<GameObject> _template;
    Ref<GameObject> _instance;
    std::shared_ptr<Instantiator> _instantiator;
};

}
