/*
 * Builds the argument errors, which carry the parameter's name beside the message.
 */
#include "Engine/Base/Errors.h"

#include <utility>

namespace Kestrane::Engine {

ArgumentError::ArgumentError(const std::string& message, std::string parameterName)
    : Error(message), _parameterName(std::move(parameterName)) {}

// An empty message counts as none: for "clip" the text becomes "Value cannot be null: clip", and
// the name is stored either way.
ArgumentNullError::ArgumentNullError(const std::string& parameterName, const std::string& message)
    : ArgumentError(message.empty() ? "Value cannot be null: " + parameterName : message, parameterName) {}

ArgumentOutOfRangeError::ArgumentOutOfRangeError(const std::string& parameterName, const std::string& message)
    : ArgumentError(message.empty() ? "Value is out of range: " + parameterName : message, parameterName) {}

}
