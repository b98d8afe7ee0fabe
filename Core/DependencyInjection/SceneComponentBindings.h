/*
 * Declares bindings that look up scene components when an instance is asked for, not when the
 * binding is made. The list variant reuses the search and changes only how its result is
 * delivered.
 */
#pragma once

#include "Core/DependencyInjection/Bindings.h"
#include "Core/DependencyInjection/Context.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

/// The first component of a type under a context's roots, active or not.
class SceneComponentBinding : public BaseInitableBinding {
public:
    SceneComponentBinding(Ref<Context> context, const TypeSeed& type, BindingId id)
        : BaseInitableBinding(std::move(id)), _context(context), _type(type) {}

protected:
    Variant GetInstance() override;
    std::vector<Ref<Object>> FindComponents() const;

private:
    Ref<Context> _context;
    // Supplies the cast that tests each component, and the type name for the error.
    TypeSeed _type;
};

/// All of them.
class SceneComponentListBinding final : public SceneComponentBinding {
public:
    SceneComponentListBinding(Ref<Context> context, const TypeSeed& type, Context::ListMaker makeList, BindingId id)
        : SceneComponentBinding(context, type, std::move(id)), _makeList(makeList) {}

private:
    Variant GetInstance() override { return _makeList(FindComponents()); }

    // Turns the untyped matches into the list to be injected; it is also called with no matches.
    Context::ListMaker _makeList;
};

}
