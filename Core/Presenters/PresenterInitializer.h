#pragma once

#include "Core/Core.h"
#include "Core/Presenters/PresenterHub.h"

namespace Kestrane::Core::Runtime::inline Presenters {

/// Hands an authored model to the hub on its object when it is initialised, and whenever it is enabled after that.
template <class TModel>
class PresenterInitializer : public BaseBehaviour, public virtual IInitable {
public:
    static void Describe(Type<PresenterInitializer>& type) {
        type.template Is<BaseBehaviour, IInitable>().Field("_model", &PresenterInitializer::_model);
    }

    void Init() override {
        GetComponent<PresenterHub>()->Initialize(_model);
        _hasStarted = true;
    }

protected:
    void OnEnable() override {
        if (_hasStarted) {
            GetComponent<PresenterHub>()->Initialize(_model);
        }
    }

private:
    Loaded<TModel> _model;
    bool _hasStarted = false;
};

/// The same for any asset or scene object, once, as it wakes.
class PresenterInitializerOnAwake final : public BaseBehaviour {
public:
    static void Describe(Type<PresenterInitializerOnAwake>& type);

private:
    void Awake() override { GetComponent<PresenterHub>()->Initialize(_model); }

    Ref<Object> _model;
};

/// The same for any asset or scene object, each time it is enabled.
class PresenterInitializerOnEnable final : public BaseBehaviour {
public:
    static void Describe(Type<PresenterInitializerOnEnable>& type);

private:
    void OnEnable() override { GetComponent<PresenterHub>()->Initialize(_model); }

    Ref<Object> _model;
};

}
