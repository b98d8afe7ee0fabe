/*
 * Declares the concrete setters to the type system, each with its template base, which holds the
 * fields and the behaviour. A further value type needs a class in the header and a line here.
 */
#include "Core/DataVariables/SetVariableActions.h"

namespace Kestrane::Core::Runtime::inline DataVariables {

KESTRANE_TYPE(SetVariableActionBool, SetVariableActionBase<DataVariableAssetBool, bool>);
KESTRANE_TYPE(SetVariableActionInt, SetVariableActionBase<DataVariableAssetInt, int>);
KESTRANE_TYPE(SetVariableActionFloat, SetVariableActionBase<DataVariableAssetFloat, float>);
KESTRANE_TYPE(SetVariableActionDouble, SetVariableActionBase<DataVariableAssetDouble, double>);
KESTRANE_TYPE(SetVariableActionString, SetVariableActionBase<DataVariableAssetString, std::string>);
KESTRANE_TYPE(SetVariableActionGameObject, SetVariableActionBase<DataVariableAssetGameObject, Ref<GameObject>>);

}
