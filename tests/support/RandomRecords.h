/*
 * Fills a value by choosing, at compile time, a branch for its type and recursing into records,
 * vectors and maps until it reaches plain members. The branches are if constexpr because a body
 * written for one kind of type need not compile for another. Draws come from one shared generator,
 * so what a member gets depends on the seed and on everything drawn before it. A nesting depth
 * travels with the recursion and cuts containers off.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/io/JsonRecord.h"
#include "engine/io/Random.h"

namespace testsupport {

class RecordFiller;

// Fills a member type the filler does not know, such as a container with a
// JSON form of its own; specialise it next to the test that needs it.
template <class T>
struct FillOther;

// Gives every member of a record, at any depth, a value drawn from a seeded
// source. The values favour the edges of each type's range: zeros of both
// signs, limits, denormals, non-finite numbers, text that needs escaping or
// is not valid UTF-8.
class RecordFiller {
public:
    explicit RecordFiller(std::uint64_t seed) : random_(seed) {}

    template <class T>
    void Fill(T& value, int depth = 0) {
        using namespace engine::jsonrecord;
        if constexpr (Record<T>) {
            // Depth is passed on unchanged: records add no level, vectors and maps do. Members
            // that the visitor does not hand over keep the value they had.
            T::EngineJsonVisitFields(value,
                                     [this, depth](const char*, auto& member) { Fill(member, depth); });
        } else if constexpr (std::is_same_v<T, bool>) {
            // bool is an integral type too, so this test has to come before the integer one to
            // keep flags at an even true or false.
            value = random_.Chance(0.5f);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(Integer<std::underlying_type_t<T>>());
        } else if constexpr (std::is_integral_v<T>) {
            value = Integer<T>();
        } else if constexpr (std::is_floating_point_v<T>) {
            value = Floating<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = Text();
        } else if constexpr (IsVector<T>::value) {
            value.clear();
            // Up to five elements at depths 0 and 1, up to two at 2 and 3, none from 4 on, which
            // ends the recursion for a record that holds a list of its own type.
            for (size_t i = Count(depth); i > 0; --i) {
                // Filled apart from the vector and then added, because the elements of a
                // std::vector<bool> cannot be bound to the T& that Fill takes.
                typename T::value_type element{};
                Fill(element, depth + 1);
                value.push_back(element);
            }
        } else if constexpr (IsMap<T>::value) {
            value.clear();
            for (size_t i = Count(depth); i > 0; --i) {
                typename T::key_type key{};
                Fill(key, depth + 1);
                // A key drawn twice finds its earlier entry and fills that again, so the map can
                // end up smaller than the count: three draws with the keys "a", "" and "" leave
                // two entries.
                Fill(value[key], depth + 1);
            }
        } else {
            // FillOther has no general definition, so an unknown type stops the build until a
            // specialisation exists. It receives the filler and the depth so that it can call Fill
            // and Count itself.
            FillOther<T>::Fill(*this, value, depth);
        }
    }

    // How many elements a container at this nesting depth gets; often none.
    size_t Count(int depth) { return depth > 3 ? 0 : random_.Index(depth > 1 ? 3 : 6); }

private:
    template <class Int>
    Int Integer() {
        using Limits = std::numeric_limits<Int>;
        switch (random_.Index(4)) {
            case 0: {
                const Int edges[] = {Int(0), Int(1), Limits::min(), Limits::max(), Int(Limits::max() / 2)};
                return edges[random_.Index(std::size(edges))];
            }
            case 1:
                // The cast wraps where the type is too narrow or unsigned: 1000 becomes 232 in a
                // uint8_t, and -1 becomes 255.
                return static_cast<Int>(random_.IntInRange(-1000, 1000));
            default:
                return static_cast<Int>(random_.NextBits());
        }
    }

    template <class Float>
    Float Floating() {
        using Limits = std::numeric_limits<Float>;
        switch (random_.Index(4)) {
            case 0: {
                const Float edges[] = {Float(0),
                                       -Float(0),
                                       Float(1e-5),
                                       Float(1e20),
                                       Float(100),
                                       Float(0.1),
                                       Float(-12.5),
                                       Limits::max(),
                                       Limits::lowest(),
                                       Limits::min(),
                                       -Limits::min(),
                                       Limits::denorm_min(),
                                       Limits::quiet_NaN(),
                                       Limits::infinity(),
                                       -Limits::infinity()};
                return edges[random_.Index(std::size(edges))];
            }
            case 1:
                return static_cast<Float>(random_.FloatInRange(-1000, 1000));
            default: {
                // Any bit pattern: denormals, NaNs and huge exponents included.
                using Bits = std::conditional_t<sizeof(Float) == 4, std::uint32_t, std::uint64_t>;
                static_assert(sizeof(Bits) == sizeof(Float));
                Bits bits = static_cast<Bits>(random_.NextBits());
                Float f;
                // Copied as bytes, since reading the integer through a Float pointer would be
                // undefined behaviour.
                std::memcpy(&f, &bits, sizeof f);
                return f;
            }
        }
    }

    std::string Text() {
        // Pieces that escape, pass through, or are invalid UTF-8 on their own.
        static const char* const pieces[] = {"a",
                                             "Z",
                                             "7",
                                             " ",
                                             "_id",
                                             "\"",
                                             "\\",
                                             "/",
                                             "\b",
                                             "\t",
                                             "\n",
                                             "\f",
                                             "\r",
                                             "\x01",
                                             "\x1f",
                                             "\x7f",
                                             "\0",
                                             "\xC3\xA9",
                                             "\xE2\x82\xAC",
                                             "\xF0\x9F\x98\x80",
                                             "\xFF",
                                             "\xC3",
                                             "\x80",
                                             "\xED\xA0\x80",
                                             "\xE2\x82"};
        std::string text;
        bool plainOnly = random_.Chance(0.5f);
        for (size_t n = random_.Index(random_.Chance(0.2f) ? 60 : 12); n > 0; --n) {
            // The first five pieces need no escaping, so plain text draws from those, and their
            // place at the front of the array matters. Otherwise neighbours can join into valid
            // UTF-8, as \xC3 followed by \x80 does.
            const char* piece = pieces[random_.Index(plainOnly ? 5 : std::size(pieces))];
            // The NUL piece looks like an empty C string, so += would add nothing; the character
            // is appended by itself.
            if (*piece == '\0')
                text += '\0';
            else
                text += piece;
        }
        return text;
    }

    engine::Random random_;
};

}  // namespace testsupport
