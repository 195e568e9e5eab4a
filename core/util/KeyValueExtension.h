#pragma once

#include <cmath>
#include <limits>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/util/KeyValueDict.h"

namespace KivCore {

class KeyValueExtension {
public:
    // Among equal largest keys the last pair wins; a NaN key always replaces.
    template <class T>
    static std::pair<int, T> GetMax(const KeyValueDict<int, T>& dict) {
        return MaxOf<int>(dict, std::numeric_limits<int>::min());
    }
    template <class T>
    static std::pair<float, T> GetMax(const KeyValueDict<float, T>& dict) {
        return MaxOf<float>(dict, -std::numeric_limits<float>::max());
    }

    // Among equal smallest keys the first pair wins; a pair whose key equals
    // the start value never replaces it; a NaN key replaces.
    template <class T>
    static std::pair<int, T> GetMin(const KeyValueDict<int, T>& dict) {
        return MinOf<int>(dict, std::numeric_limits<int>::max());
    }
    template <class T>
    static std::pair<float, T> GetMin(const KeyValueDict<float, T>& dict) {
        return MinOf<float>(dict, std::numeric_limits<float>::max());
    }

    // Sorts by key ascending (text keys in byte order). A duplicate key throws
    // the duplicate-key error before the dictionary is touched.
    template <class K, class V>
    static void Order(KeyValueDict<K, V>& dict) {
        std::map<K, V, KeyLess> sorted;
        for (const auto& pair : dict.keyValuePairs) {
            if (!sorted.emplace(pair->key, pair->value).second)
                throw ArgumentError("An item with the same key has already been added. Key: " +
                                    ValueText(pair->key));
        }
        dict.Clear();
        for (auto& [key, value] : sorted) dict.Add(key, std::move(value));
    }

private:
    // Natural key order; a NaN float key sorts first and equals another NaN.
    struct KeyLess {
        template <class K>
        bool operator()(const K& a, const K& b) const {
            if constexpr (std::is_floating_point_v<K>) {
                if (std::isnan(a)) return !std::isnan(b);
                if (std::isnan(b)) return false;
            }
            return a < b;
        }
    };

    template <class K, class T>
    static std::pair<K, T> MaxOf(const KeyValueDict<K, T>& dict, K start) {
        std::pair<K, T> pick{start, T{}};
        for (const auto& pair : dict.keyValuePairs)
            if (!(pair->key < pick.first)) pick = {pair->key, pair->value};
        return pick;
    }
    template <class K, class T>
    static std::pair<K, T> MinOf(const KeyValueDict<K, T>& dict, K start) {
        std::pair<K, T> pick{start, T{}};
        for (const auto& pair : dict.keyValuePairs) {
            bool nan = false;
            if constexpr (std::is_floating_point_v<K>) nan = std::isnan(pair->key);
            if (pair->key < pick.first || nan) pick = {pair->key, pair->value};
        }
        return pick;
    }
};

}  // namespace KivCore
