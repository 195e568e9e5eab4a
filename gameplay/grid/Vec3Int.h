/*
 * Integer cell coordinates whose value equality and hash agree, so a cell can key an unordered
 * map.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Project {

// A grid cell. The path finder moves in x and y; z only tells layers apart.
struct Vec3Int {
    int x = 0, y = 0, z = 0;
    constexpr Vec3Int() = default;
    constexpr Vec3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3Int operator+(Vec3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3Int operator-(Vec3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr bool operator==(const Vec3Int&) const = default;
    std::string ToString() const {
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
    }
};

struct Vec3IntHash {
    size_t operator()(const Vec3Int& v) const {
        // Going through uint32_t stops a negative coordinate from sign-extending: -1 enters as
        // 4294967295. The multiplication before each later xor makes order count, so (1, 2) and
        // (2, 1) hash differently.
        uint64_t h = static_cast<uint32_t>(v.x);
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(v.y);
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(v.z);
        return std::hash<uint64_t>{}(h);
    }
};

}  // namespace Project
