#pragma once

#include <stdexcept>
#include <string>

namespace KivCore {

// The framework reports programming errors as exceptions of these kinds, so a
// caller (or a test) can tell a missing key from a bad argument.
class KeyNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class IndexOutOfRangeError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Carries the name of the offending parameter and the value it had.
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    ArgumentOutOfRangeError(std::string paramName, std::string actualValue, const std::string& message)
        : std::out_of_range(message + " (Parameter '" + paramName + "')" +
                            (actualValue.empty() ? "" : "\nActual value was " + actualValue + ".")),
          paramName_(std::move(paramName)),
          actualValue_(std::move(actualValue)) {}

    const std::string& ParamName() const { return paramName_; }
    const std::string& ActualValue() const { return actualValue_; }

private:
    std::string paramName_;
    std::string actualValue_;
};

}  // namespace KivCore
