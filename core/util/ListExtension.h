#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/util/Errors.h"
#include "core/util/KeyValueDict.h"
#include "core/util/ValueText.h"
#include "engine/io/Random.h"
#include "engine/log/Log.h"

namespace KivCore {

// List helpers. Random picks draw from the engine's process-wide random
// source, so a seeded run repeats its picks.
class ListExtension {
public:
    // The value of the pair whose key is nearest to pCount; of equally near
    // keys the first stored wins; 0 for an empty dictionary.
    static int FindNearestDictElement(int pCount, const KeyValueDict<int, int>& dict) {
        // 64-bit, so that distances between far-apart ints cannot overflow.
        int64_t bestKey = 2147483647;
        int result = 0;
        auto distance = [pCount](int64_t key) { return key > pCount ? key - pCount : pCount - key; };
        for (const auto& pair : dict.keyValuePairs) {
            if (distance(pair->key) < distance(bestKey)) {
                bestKey = pair->key;
                result = pair->value;
            }
        }
        return result;
    }

    // Throws IndexOutOfRangeError "List is Empty" for an empty list.
    template <class List>
    static auto& RandomItem(List& list) {
        if (list.empty()) throw IndexOutOfRangeError("List is Empty");
        return list[RandomIndex(list.size())];
    }

    // A random element that `condition` does not exclude, looking onwards
    // from a random start. Gives up after Count + 10 moves and returns the
    // element reached, so a list that excludes everything still yields one.
    template <class T>
    static const T& RandomItemExclude(
        const std::vector<T>& list,
        const std::type_identity_t<std::function<bool(const T&)>>& condition = nullptr) {
        if (list.empty()) throw IndexOutOfRangeError("List is Empty");
        std::size_t index = RandomIndex(list.size());
        if (!condition) return list[index];
        for (std::size_t tries = 0; tries < list.size() + 10; ++tries) {
            if (!condition(list[index])) break;
            index = (index + 1) % list.size();
        }
        return list[index];
    }

    // Removes the first element equal to the drawn one, which with duplicates
    // need not be the drawn element itself.
    template <class T>
    static T RandomItemRemove(std::vector<T>& list) {
        T item = RandomItem(list);
        list.erase(std::find(list.begin(), list.end(), item));
        return item;
    }

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        if (list.size() < 2) return;
        for (std::size_t i = 0; i + 1 < list.size(); ++i) {
            std::size_t j = i + RandomIndex(list.size() - i);
            std::swap(list[i], list[j]);
        }
    }

    template <class T>
    static void AddToFront(std::vector<T>& list, T item) {
        list.insert(list.begin(), std::move(item));
    }

    // Fails (list unchanged) when `item` is not in the list.
    template <class T>
    static void AddBeforeOf(std::vector<T>& list, const T& item, T newItem) {
        auto at = std::find(list.begin(), list.end(), item);
        if (at == list.end())
            throw ArgumentOutOfRangeError("index", "", "Index must be within the bounds of the List.");
        list.insert(at, std::move(newItem));
    }

    // When `item` is missing the index found is -1, so newItem goes to the front.
    template <class T>
    static void AddAfterOf(std::vector<T>& list, const T& item, T newItem) {
        auto at = std::find(list.begin(), list.end(), item);
        list.insert(at == list.end() ? list.begin() : at + 1, std::move(newItem));
    }

    // Logs `log` + "[" + the elements separated by ", " + "]".
    template <class T>
    static void Print(const std::vector<T>& list, const std::string& log) {
        std::string text = log + "[";
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) text += ", ";
            text += ValueText(list[i]);
        }
        text += "]";
        engine::Log::Info(text);
    }

private:
    static std::size_t RandomIndex(std::size_t count) {
        return static_cast<std::size_t>(engine::Random::Default().IntInRange(0, static_cast<int>(count)));
    }
};

}  // namespace KivCore
