#pragma once

namespace engine {

// Specialised for an enum whose records are written by hand, so a value reads
// as a name ("Flat") as well as a number. The specialisation holds `entries`:
// every declared value with its name, as pairs (value, name). Only those
// values are accepted when read; the written form stays the number, which
// older readers understand.
template <class E>
struct JsonEnumNames {};

}  // namespace engine
