#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline SceneKit {

/// Sets the sorting order of the renderer on its object each time it is enabled.
class SortingOrderSetterOnEnable final : public BaseBehaviour {
public:
    static void Describe(Type<SortingOrderSetterOnEnable>& type);

private:
    void OnEnable() override;

    int _relativeSortingOrder = 0;
};

}
