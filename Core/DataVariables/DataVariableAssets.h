#pragma once

#include "Core/Core.h"
#include "Core/DataVariables/BigInteger.h"
#include "Core/DataVariables/DataVariable.h"

namespace Kestrane::Core::Runtime::inline DataVariables {

/// Stands for one variable, which the `DataVariablesManager` keeps. The asset itself has no run-time state.
class DataVariableAssetBase : public BaseScriptableObject {
public:
    static void Describe(Type<DataVariableAssetBase>& type);

    virtual std::shared_ptr<Object> CreateVariable() const = 0;
};

template <class T>
class DataVariableAssetGeneric : public DataVariableAssetBase {
public:
    static void Describe(Type<DataVariableAssetGeneric>& type) { type.template Is<DataVariableAssetBase>(); }

    std::shared_ptr<Object> CreateVariable() const override { return CreateVariableInternal(); }

protected:
    virtual std::shared_ptr<DataVariable<T>> CreateVariableInternal() const = 0;
};

/// An asset whose variable starts at its "m_default".
template <class T>
class DataVariableAssetWithDefault : public DataVariableAssetGeneric<T> {
public:
    static void Describe(Type<DataVariableAssetWithDefault>& type) {
        type.template Is<DataVariableAssetGeneric<T>>().Field("m_default", &DataVariableAssetWithDefault::_default);
    }

private:
    std::shared_ptr<DataVariable<T>> CreateVariableInternal() const override {
        return std::make_shared<DataVariable<T>>(_default);
    }

    T _default{};
};

class DataVariableAssetBool final : public DataVariableAssetWithDefault<bool> {};
class DataVariableAssetInt final : public DataVariableAssetWithDefault<int> {};
class DataVariableAssetFloat final : public DataVariableAssetWithDefault<float> {};
class DataVariableAssetDouble final : public DataVariableAssetWithDefault<double> {};
class DataVariableAssetString final : public DataVariableAssetWithDefault<std::string> {};

/// Its variable starts empty.
class DataVariableAssetGameObject final : public DataVariableAssetGeneric<Ref<GameObject>> {
private:
    std::shared_ptr<DataVariable<Ref<GameObject>>> CreateVariableInternal() const override;
};

/// Its variable holds an asset or a plain object, and starts empty.
class DataVariableObjectAsset final : public DataVariableAssetGeneric<std::shared_ptr<Object>> {
private:
    std::shared_ptr<DataVariable<std::shared_ptr<Object>>> CreateVariableInternal() const override;
};

/// Its "m_default" is text. One that is not a number is warned about and counts as 0.
class DataVariableAssetBigInteger final : public DataVariableAssetGeneric<BigInteger> {
public:
    static void Describe(Type<DataVariableAssetBigInteger>& type);

private:
    std::shared_ptr<DataVariable<BigInteger>> CreateVariableInternal() const override;

    std::string _default = "0";
};

/// Stands for one `DataEvent`.
class DataVariableAssetEvent final : public BaseScriptableObject {};

}
