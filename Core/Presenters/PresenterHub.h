#pragma once

#include "Core/Base/BaseBehaviour.h"
#include "Core/Presenters/IPresenter.h"

namespace Kestrane::Core::Runtime::inline Presenters {

/// The root of a tree of presenters. It hands a model to each that presents the model's type, a base or an interface of
/// it, and looks no further than the object of a nested hub. An empty model reaches nobody.
class PresenterHub final : public BaseBehaviour {
public:
    /// The model may be given by any handle.
    template <class Handle>
    void Initialize(const Handle& model) const {
        Initialize(GetTransform(), model);
    }

    /// The root needs no hub of its own.
    template <class Handle>
    static void Initialize(Ref<Transform> root, const Handle& model) {
        Present(root, Shared(ObjectHandle<Handle>::ToObject(model)));
    }

private:
    static void Present(Ref<Transform> root, const std::shared_ptr<Object>& model);
};

}
