/*
 * Plain key and value structs whose JSON fields are declared next to them, with numbers starting
 * at zero.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/io/JsonRecord.h"

namespace KivCore {

// Key-value pairs for use inside save records.

struct StringToFloat {
    std::string key;
    float value = 0;
    ENGINE_JSON_FIELDS(StringToFloat, key, value)
};

struct StringToInt {
    // The two-argument constructor suppresses the implicit default one, so it is declared again to
    // allow an empty pair.
    StringToInt() = default;
    StringToInt(std::string k, int v) : key(std::move(k)), value(v) {}
    std::string key;
    int value = 0;
    ENGINE_JSON_FIELDS(StringToInt, key, value)
};

struct StringToString {
    std::string key;
    std::string value;
    ENGINE_JSON_FIELDS(StringToString, key, value)
};

struct IntToString {
    int key = 0;
    std::string value;
    ENGINE_JSON_FIELDS(IntToString, key, value)
};

// Key and Value are capitalised here, unlike in the other pairs, so code shared between pair types
// cannot use one spelling.
struct IntToFloat {
    IntToFloat() = default;
    IntToFloat(int k, float v) : Key(k), Value(v) {}
    int Key = 0;
    float Value = 0;
    ENGINE_JSON_FIELDS(IntToFloat, Key, Value)
};

}  // namespace KivCore
