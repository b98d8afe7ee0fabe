#pragma once

#include "Core/Core.h"
#include "Core/TransformLookup/TransformLookupId.h"

namespace Kestrane::Core::Runtime::inline TransformLookup {

class TransformLookupContextRegistrator;

/// Finds a published object in any scene. Of two scenes that publish one id, the first to register wins.
class TransformLookupSystem final : public BaseBehaviour {
public:
    void Register(Ref<TransformLookupContextRegistrator> context) { _contexts.push_back(context); }
    void Unregister(Ref<TransformLookupContextRegistrator> context);
    Ref<Transform> FindTransform(const std::shared_ptr<TransformLookupId>& id) const;

private:
    std::vector<Ref<TransformLookupContextRegistrator>> _contexts;
};

}
