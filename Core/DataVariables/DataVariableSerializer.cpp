/*
 * Declares the concrete synchronizers to the type system, each with its template base. Their
 * fields and behaviour come from the templates in the header, so nothing else is needed here.
 */
#include "Core/DataVariables/DataVariableSerializer.h"

namespace Kestrane::Core::Runtime::inline DataVariables {

KESTRANE_TYPE(DataVariableSynchronizerSharedBool, DataVariableSynchronizerShared<DataVariableAssetBool, bool>);
KESTRANE_TYPE(DataVariableSynchronizerSharedInt, DataVariableSynchronizerShared<DataVariableAssetInt, int>);
KESTRANE_TYPE(DataVariableSynchronizerSharedFloat, DataVariableSynchronizerShared<DataVariableAssetFloat, float>);
KESTRANE_TYPE(DataVariableSynchronizerSharedString,
              DataVariableSynchronizerShared<DataVariableAssetString, std::string>);

}
