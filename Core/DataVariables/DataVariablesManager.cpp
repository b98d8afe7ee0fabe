/*
 * Chooses the store for an instance id; a missing or empty id gives null, which the lookups
 * accept.
 */
#include "Core/DataVariables/DataVariablesManager.h"

namespace Kestrane::Core::Runtime::inline DataVariables {

KESTRANE_TYPE(DataVariablesManager, BaseBehaviour);

DataVariablesManager::Store* DataVariablesManager::StoreOf(const Ref<InstanceId>& instanceId) {
    const std::string id = instanceId ? instanceId->Id() : "";
    return id.empty() ? nullptr : &_instanced[id];
}

}
