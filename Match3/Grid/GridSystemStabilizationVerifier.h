/*
 * Declares a diagnostic component that hooks into field stabilization and reads the grid, holding
 * no board state of its own.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline FieldStabilization {
class FieldStabilizationOrder;
class FieldStabilizationSystem;
}

namespace Kestrane::Match3::Runtime::inline Grid {

class GridSystem;

/// Warns when the field comes to rest while an impact is still waiting.
class GridSystemStabilizationVerifier final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<GridSystemStabilizationVerifier>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldStabilized();

    // Passed along when the handler is added, to place this check among the other stabilization
    // handlers; it is filled through Describe, not by injection.
    std::shared_ptr<FieldStabilizationOrder> _stabilizationOrder;
    Ref<GridSystem> _gridSystem;
    Ref<FieldStabilizationSystem> _fieldStabilizationSystem;
};

}
