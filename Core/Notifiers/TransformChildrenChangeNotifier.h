#pragma once

#include "Core/Base/BaseBehaviour.h"

namespace Kestrane::Core::Runtime::inline Notifiers {

/// Tells when its object gains or loses a child.
class TransformChildrenChangeNotifier final : public BaseBehaviour {
public:
    static void Describe(Type<TransformChildrenChangeNotifier>& type);

    CallList<> TransformChildrenChanged;

private:
    void OnTransformChildrenChanged() override { TransformChildrenChanged.Raise(); }
};

}
