/*
 * Writes an authored float into the caller's property block, as it is or blended with another
 * setter's. Applying the block to a renderer is left to the caller.
 */
#include "Core/SceneKit/MaterialParameterSetter.h"

#include "Engine/Rendering/Material.h"

namespace Kestrane::Core::Runtime::inline SceneKit {

void BaseMaterialParameterSetter::Describe(Type<BaseMaterialParameterSetter>& type) {
    type.Is<BaseScriptableObject>().Field("_paramName", &BaseMaterialParameterSetter::_paramName);
}

KESTRANE_TYPE(FloatMaterialParameterSetter);

void FloatMaterialParameterSetter::Describe(Type<FloatMaterialParameterSetter>& type) {
    type.Is<BaseMaterialParameterSetter>().Field("_value", &FloatMaterialParameterSetter::_value);
}

// The right one's parameter name is ignored. Values 2 and 6 at ratio 0.25 give 3.
void FloatMaterialParameterSetter::Lerp(const FloatMaterialParameterSetter& left,
                                        const FloatMaterialParameterSetter& right, MaterialPropertyBlock& block,
                                        float ratio) {
    block.SetFloat(left.ParamName(), Math::Lerp(left._value, right._value, ratio));
}

void FloatMaterialParameterSetter::SetTo(MaterialPropertyBlock& block) const {
    block.SetFloat(ParamName(), _value);
}

}
