/*
 * Lets an asset hold an ordered list of shared assets and offers that list through an interface.
 * Code that knows only `IAssetCollection<T>` can therefore read and edit it.
 */
#pragma once

#include "Core/Base/BaseScriptableObject.h"

namespace Kestrane::Core::Runtime::inline Containers {

template <class T>
class IAssetCollection {
public:
    virtual ~IAssetCollection() = default;
    /// The list itself, not a copy.
    virtual std::vector<std::shared_ptr<T>>& GetAssets() = 0;
};

/// An asset that lists other assets, in the order authored.
template <class T>
class ScriptableObjectContainer : public BaseScriptableObject, public IAssetCollection<T> {
public:
    static void Describe(Type<ScriptableObjectContainer>& type) {
        // `template` is required because `type` depends on `T`; without it, the `<` would be
        // parsed as a comparison.
        type.template Is<BaseScriptableObject, IAssetCollection<T>>().Field("_objects",
                                                                            &ScriptableObjectContainer::_objects);
    }

    std::vector<std::shared_ptr<T>>& GetAssets() override { return _objects; }
    const std::vector<std::shared_ptr<T>>& GetAssets() const { return _objects; }
    // These are plain vector iterators without a change check, so the list must not grow or shrink
    // during a walk.
    auto begin() const { return _objects.begin(); }
    auto end() const { return _objects.end(); }

private:
    std::vector<std::shared_ptr<T>> _objects;
};

}
