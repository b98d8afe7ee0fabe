/*
 * Hands out variables and events by asset. The public methods differ in the store they choose, the
 * shared one or that of an instance id, and all of them end in `GetOrMake`, which finds or makes
 * the entry. A store holds its entries as plain objects, so the requested type is checked by a
 * cast. Nothing here removes an entry, so repeated requests of the same type give the same object.
 */
#pragma once

#include "Core/DataVariables/DataEvent.h"
#include "Core/DataVariables/DataVariableAssets.h"
#include "Core/Identification/InstanceId.h"
#include "Engine/Collections/OrderedMap.h"

namespace Kestrane::Core::Runtime::inline DataVariables {

/// Keeps the variable or event of each asset for the whole run: one that everyone shares, and one for each instance id.
/// Each is made on its first request. No asset, an unusable instance id or the wrong kind of value gives null.
class DataVariablesManager final : public BaseBehaviour {
public:
    template <class T>
    std::shared_ptr<DataVariable<T>> GetVariableShared(const std::shared_ptr<DataVariableAssetBase>& asset) {
        return GetVariable<T>(&_shared, asset);
    }

    template <class T>
    std::shared_ptr<DataVariable<T>> GetVariableInstanced(Ref<InstanceId> instanceId,
                                                          const std::shared_ptr<DataVariableAssetBase>& asset) {
        return GetVariable<T>(StoreOf(instanceId), asset);
    }

    template <class... Args>
    std::shared_ptr<DataEvent<Args...>> GetEventShared(const std::shared_ptr<DataVariableAssetEvent>& asset) {
        return GetEvent<Args...>(&_shared, asset);
    }

    template <class... Args>
    std::shared_ptr<DataEvent<Args...>> GetEventInstanced(Ref<InstanceId> instanceId,
                                                          const std::shared_ptr<DataVariableAssetEvent>& asset) {
        return GetEvent<Args...>(StoreOf(instanceId), asset);
    }

private:
    using Store = OrderedMap<std::shared_ptr<BaseScriptableObject>, std::shared_ptr<Object>>;

    template <class T>
    static std::shared_ptr<DataVariable<T>> GetVariable(Store* store,
                                                        const std::shared_ptr<DataVariableAssetBase>& asset) {
        // The asset, not `T`, decides which variable is made. Asking an int asset for a `bool`
        // makes a `DataVariable<int>`, and the cast turns it into null. The lambda may use the
        // asset unchecked because `GetOrMake` tests it first.
        return GetOrMake<DataVariable<T>>(store, asset, [&] { return Cast<DataVariable<T>>(asset->CreateVariable()); });
    }

    template <class... Args>
    static std::shared_ptr<DataEvent<Args...>> GetEvent(Store* store,
                                                        const std::shared_ptr<DataVariableAssetEvent>& asset) {
        // An event asset names no argument types, so the first request fixes them. Once it has
        // been asked for with `<int>`, a request with no arguments finds that entry and gets null.
        return GetOrMake<DataEvent<Args...>>(store, asset, [] { return std::make_shared<DataEvent<Args...>>(); });
    }

    template <class T>
    static std::shared_ptr<T> GetOrMake(Store* store, const std::shared_ptr<BaseScriptableObject>& asset, auto make) {
        if (!store || !asset) {
            return nullptr;
        }
        // An entry of another type is not replaced, as its earlier users would then be cut off
        // from later ones.
        if (const std::shared_ptr<Object>* stored = store->Find(asset)) {
            return Cast<T>(*stored);
        }
        std::shared_ptr<T> made = make();
        // A failed creation is not stored, so a later request with the right type can still
        // succeed.
        if (made) {
            store->Add(asset, made);
        }
        return made;
    }

    Store* StoreOf(const Ref<InstanceId>& instanceId);

    Store _shared;
    OrderedMap<std::string, Store> _instanced;
};

}
