/*
 * Holds one model and pairs its attaching with its detaching, so that what a subclass subscribes
 * in one hook it can undo in the other. `Initialize` swaps models in three steps: detach the old,
 * store the new, attach it. Subclasses may also detach and attach by themselves, as on disable and
 * enable, and the model is kept in between.
 */
#pragma once

#include "Core/Core.h"
#include "Core/Presenters/IPresenter.h"

namespace Kestrane::Core::Runtime::inline Presenters {

/// Keeps the current model, and has it attached while its view is live. Subscribe in `OnModelAttached`.
template <class TSourceModel>
class BasePresenter : public BaseBehaviour, public IPresenter<TSourceModel>, public virtual IDisposable {
public:
    static void Describe(Type<BasePresenter>& type) {
        type.template Is<BaseBehaviour, IPresenter<TSourceModel>, IDisposable>();
    }

    void Initialize(const std::shared_ptr<TSourceModel>& model) override {
        if (!ModelsCompare(model)) {
            // Copied first: detaching may change what the argument refers to.
            std::shared_ptr<TSourceModel> next = model;
            // Must come before the new model is stored: `OnModelDetaching` still finds the old one
            // in `SourceModel`, to unsubscribe from it.
            DetachModel();
            _sourceModel = std::move(next);
            AttachModel();
        }
    }

    void Dispose() override {
        DetachModel();
        _sourceModel = nullptr;
    }

    const std::shared_ptr<TSourceModel>& SourceModel() const { return _sourceModel; }

protected:
    virtual bool CanAttachModel() const { return true; }
    virtual void UpdateModel() = 0;
    virtual void OnModelAttached() {}
    virtual void OnModelDetaching() {}
    /// Whether handing over this model would change nothing.
    virtual bool ModelsCompare(const std::shared_ptr<TSourceModel>& model) const { return model == _sourceModel; }

    bool IsModelAttached() const { return _isModelAttached; }

    void AttachModel() {
        // A refused model stays stored, so a later call can attach it once `CanAttachModel`
        // allows.
        if (!_isModelAttached && CanAttachModel() && _sourceModel) {
            // Set before the hooks, so that a nested `AttachModel` does nothing.
            _isModelAttached = true;
            OnModelAttached();
            UpdateModel();
        }
    }

    void DetachModel() {
        if (_isModelAttached && _sourceModel) {
            _isModelAttached = false;
            OnModelDetaching();
        }
    }

private:
    std::shared_ptr<TSourceModel> _sourceModel;
    bool _isModelAttached = false;
};

}
