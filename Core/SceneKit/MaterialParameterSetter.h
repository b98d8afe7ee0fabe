#pragma once

#include "Core/Base/BaseScriptableObject.h"

namespace Kestrane::Engine {
class MaterialPropertyBlock;
}

namespace Kestrane::Core::Runtime::inline SceneKit {

/// An authored value for one parameter of a renderer's material.
class BaseMaterialParameterSetter : public BaseScriptableObject {
public:
    static void Describe(Type<BaseMaterialParameterSetter>& type);

    const std::string& ParamName() const { return _paramName; }
    virtual void SetTo(MaterialPropertyBlock& block) const = 0;

private:
    std::string _paramName;
};

class FloatMaterialParameterSetter final : public BaseMaterialParameterSetter {
public:
    static void Describe(Type<FloatMaterialParameterSetter>& type);

    /// Sets the left one's parameter to a blend of the two values.
    static void Lerp(const FloatMaterialParameterSetter& left, const FloatMaterialParameterSetter& right,
                     MaterialPropertyBlock& block, float ratio);
    void SetTo(MaterialPropertyBlock& block) const override;

private:
    float _value = 0;
};

}
