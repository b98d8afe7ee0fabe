#pragma once

#include "Core/Base/BaseBehaviour.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

/// Keeps its rectangle at a fixed height above another.
class TransformHeightFollower final : public BaseBehaviour {
public:
    static void Describe(Type<TransformHeightFollower>& type);

private:
    void OnEnable() override;
    void LateUpdate() override;

    Ref<RectTransform> _followTo;
    float _offset = 0;
    Ref<RectTransform> _thisRect;
};

}
