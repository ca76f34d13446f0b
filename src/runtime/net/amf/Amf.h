#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/core/Json.h"

/// The Action Message Format, versions 0 and 3, read into and written from JSON values.
///
/// - A double that holds a whole number is read as an integer, a date as its milliseconds, XML as its text,
///   "undefined" as null and a byte array as a list of numbers. Class names are dropped.
/// - An array that also has named members is an object: "0", "1", ... and then the names. In turn, an
///   object whose first key is "0" is written as such an array.
namespace rt::amf {

/// Thrown for bytes that are cut short, malformed, cyclic or beyond the reader's limits.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One value in AMF3.
std::string encode(const Json& value);
Json decode(std::string_view bytes);

}  // namespace rt::amf
