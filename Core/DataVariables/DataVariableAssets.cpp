/*
 * Creates the starting variables for asset kinds that cannot simply copy a typed default, and
 * declares all the asset types to the type system. A caller reaches this code through
 * `CreateVariable`, which forwards to the `CreateVariableInternal` overrides below. Each call
 * makes a new variable, so handing the same one to several users is the caller's task.
 */
#include "Core/DataVariables/DataVariableAssets.h"

namespace Kestrane::Core::Runtime::inline DataVariables {

KESTRANE_TYPE(DataVariableAssetBool, DataVariableAssetWithDefault<bool>);
KESTRANE_TYPE(DataVariableAssetInt, DataVariableAssetWithDefault<int>);
KESTRANE_TYPE(DataVariableAssetFloat, DataVariableAssetWithDefault<float>);
KESTRANE_TYPE(DataVariableAssetDouble, DataVariableAssetWithDefault<double>);
KESTRANE_TYPE(DataVariableAssetString, DataVariableAssetWithDefault<std::string>);
KESTRANE_TYPE(DataVariableAssetGameObject, DataVariableAssetGeneric<Ref<GameObject>>);
KESTRANE_TYPE(DataVariableObjectAsset, DataVariableAssetGeneric<std::shared_ptr<Object>>);
KESTRANE_TYPE(DataVariableAssetBigInteger);
KESTRANE_TYPE(DataVariableAssetEvent, BaseScriptableObject);

void DataVariableAssetBase::Describe(Type<DataVariableAssetBase>& type) {
    type.Is<BaseScriptableObject>();
}

std::shared_ptr<DataVariable<Ref<GameObject>>> DataVariableAssetGameObject::CreateVariableInternal() const {
    return std::make_shared<DataVariable<Ref<GameObject>>>(nullptr);
}

std::shared_ptr<DataVariable<std::shared_ptr<Object>>> DataVariableObjectAsset::CreateVariableInternal() const {
    return std::make_shared<DataVariable<std::shared_ptr<Object>>>(nullptr);
}

void DataVariableAssetBigInteger::Describe(Type<DataVariableAssetBigInteger>& type) {
    type.Is<DataVariableAssetGeneric<BigInteger>>().Field("m_default", &DataVariableAssetBigInteger::_default);
}

std::shared_ptr<DataVariable<BigInteger>> DataVariableAssetBigInteger::CreateVariableInternal() const {
    // Declared outside the `try` so that a variable is made even when the text fails to parse. A
    // bad asset then costs a warning, not a null variable.
    BigInteger value;
    try {
        value = BigInteger::Parse(_default);
    } catch (const FormatError& error) {
        Log::Warning("[DataVariableAssetBigInteger] invalid setup " + Name() + ", Exception " + error.what(), this);
    }
    return std::make_shared<DataVariable<BigInteger>>(value);
}

}
