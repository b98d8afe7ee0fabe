#pragma once

#include "Engine/Base/Namespaces.h"

#include <stdexcept>
#include <string>

namespace Kestrane::Engine {

/// Base of every error that the game throws. `what()` is the message alone.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An argument that the operation cannot take.
class ArgumentError : public Error {
public:
    explicit ArgumentError(const std::string& message, std::string parameterName = {});

    const std::string& ParameterName() const { return _parameterName; }

private:
    std::string _parameterName;
};

class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(const std::string& parameterName, const std::string& message = {});
};

class ArgumentOutOfRangeError : public ArgumentError {
public:
    explicit ArgumentOutOfRangeError(const std::string& parameterName, const std::string& message = {});
};

class InvalidOperationError : public Error {
    using Error::Error;
};

/// An empty or freed handle was used.
class NullReferenceError : public Error {
    using Error::Error;
};

class InvalidCastError : public Error {
    using Error::Error;
};

class KeyNotFoundError : public Error {
    using Error::Error;
};

class IndexOutOfRangeError : public Error {
    using Error::Error;
};

class FormatError : public Error {
    using Error::Error;
};

class OverflowError : public Error {
    using Error::Error;
};

class IoError : public Error {
    using Error::Error;
};

class NotSupportedError : public Error {
    using Error::Error;
};

/// A content file is missing or wrong. The message names the file and the place in it.
class ContentError : public Error {
    using Error::Error;
};

}
