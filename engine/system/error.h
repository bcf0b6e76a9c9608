#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace engine {

/// The root of every exception that our own code throws.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A caller, or the content, gave something unusable.
class ArgumentError : public Error {
public:
    using Error::Error;
};

class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(const std::string& parameter) : ArgumentError("Value cannot be null: " + parameter) {}
};

/// An index or a key that is not there.
class RangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

/// The call makes no sense in the present state.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

/// Text or bytes that do not have the form they should.
class FormatError : public Error {
public:
    using Error::Error;
};

/// An unset `Ref`, or one whose target is gone, was followed.
class DeadReferenceError : public Error {
public:
    using Error::Error;
};

/// A fault in a content or settings file. The message names the file and the field.
class ContentError : public Error {
public:
    using Error::Error;
};

/// The message of whatever was thrown.
std::string MessageOf(const std::exception_ptr& error);

}  // namespace engine
