#pragma once

#include <stdexcept>

#include "engine/core/text/Culture.h"

namespace ZADidaz {

// What the data layer raises, beside std::out_of_range (a read past the end), std::overflow_error and
// std::invalid_argument.

/// A value was read as a kind that it does not have.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value was needed and there was none.
class NullValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A format has no form for a kind of value. The message is the kind's full name.
class NotImplementedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A text or a block of bytes does not follow its format.
using Engine::FormatError;

/// How deep the readers and writers follow tables, lists and elements. It keeps a hostile file, or a table that holds
/// itself, from exhausting the stack.
inline constexpr int c_MaxNesting = 128;

}  // namespace ZADidaz
