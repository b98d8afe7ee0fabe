#pragma once

#include "Core/DependencyInjection/DependencyContainer.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

/// The same value, but owning it if it is a plain object or an asset.
Variant OwnUnlessInScene(const Variant& value);

/// One answer that a container can give for a contract type.
class BaseBinding : public Object {
public:
    explicit BaseBinding(BindingId id) : _id(std::move(id)) {}

    const BindingId& Id() const { return _id; }
    virtual Variant Resolve() = 0;

private:
    BindingId _id;
};

/// Gives what it was made with. It keeps a plain object or an asset alive.
class InstanceBinding final : public BaseBinding {
public:
    InstanceBinding(const Variant& instance, BindingId id);

    Variant Resolve() override { return _objectInstance; }

private:
    Variant _objectInstance;
};

/// Finds its object when it is first resolved, and keeps it.
class BaseInitableBinding : public BaseBinding {
public:
    using BaseBinding::BaseBinding;

    Variant Resolve() override;

protected:
    virtual Variant GetInstance() = 0;

private:
    Variant _objectInstance;
};

}
