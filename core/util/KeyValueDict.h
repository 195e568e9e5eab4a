#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/util/Errors.h"
#include "core/util/ValueText.h"
#include "engine/io/JsonRecord.h"

namespace KivCore {

// One pair of a KeyValueDict. Pairs are shared objects: a caller holding one
// sees later value changes made through the dictionary.
template <class K, class V>
class KeyValue {
public:
    K key{};
    V value{};

    KeyValue() = default;
    KeyValue(K k, V v) : key(std::move(k)), value(std::move(v)) {}

    K& Key() { return key; }
    const K& Key() const { return key; }
    V& Value() { return value; }
    const V& Value() const { return value; }
};

// An ordered list of key-value pairs with dictionary operations by linear
// search from the front. Meant for small designer-edited tables: the order is
// the order of entry, and only Order() rearranges it. When a list holds
// several pairs of an equal key, every keyed operation uses the first.
template <class K, class V>
class KeyValueDict {
public:
    using Pair = KeyValue<K, V>;
    using PairPtr = std::shared_ptr<Pair>;

    std::vector<PairPtr> keyValuePairs;

    KeyValueDict() = default;
    // A copy holds copies of the pairs, and draws from a generator of its own.
    KeyValueDict(const KeyValueDict& other) { CopyPairs(other); }
    KeyValueDict& operator=(const KeyValueDict& other) {
        if (this != &other) {
            keyValuePairs.clear();
            CopyPairs(other);
            ++version_;
        }
        return *this;
    }
    KeyValueDict(KeyValueDict&&) noexcept = default;
    KeyValueDict& operator=(KeyValueDict&&) noexcept = default;

    // Throws KeyNotFoundError when no pair has the key.
    const V& operator[](const K& key) const {
        if (const Pair* pair = Find(key)) return pair->value;
        throw KeyNotFoundError("Key '" + ValueText(key) + "' not found.");
    }
    const V& Get(const K& key) const { return (*this)[key]; }

    // Replaces the value of the first pair with the key (same pair object, same
    // place), or appends a new pair.
    void Set(const K& key, V value) {
        if (Pair* pair = Find(key)) {
            pair->value = std::move(value);
            return;
        }
        Append(key, std::move(value));
    }

    void Add(const K& key, V value) {
        if (ContainsKey(key))
            throw ArgumentError("An item with the same key has already been added. Key: " + ValueText(key));
        Append(key, std::move(value));
    }

    // Adds copies of the pairs in order; pairs before a duplicate stay added.
    template <class Range>
    void AddRange(const Range& keyValuePairsToAdd) {
        for (const auto& item : keyValuePairsToAdd) {
            const Pair& pair = AsPair(item);
            Add(pair.key, pair.value);
        }
    }
    void AddRange(std::initializer_list<Pair> keyValuePairsToAdd) {
        for (const Pair& pair : keyValuePairsToAdd) Add(pair.key, pair.value);
    }

    bool Remove(const K& key) {
        for (auto it = keyValuePairs.begin(); it != keyValuePairs.end(); ++it) {
            if ((*it)->key == key) {
                keyValuePairs.erase(it);
                ++version_;
                return true;
            }
        }
        return false;
    }

    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }

    bool TryGetValue(const K& key, V& value) const {
        if (const Pair* pair = Find(key)) {
            value = pair->value;
            return true;
        }
        value = V{};
        return false;
    }

    void Clear() {
        keyValuePairs.clear();
        ++version_;
    }

    int Count() const { return static_cast<int>(keyValuePairs.size()); }

    PairPtr LastOrDefault() const { return keyValuePairs.empty() ? nullptr : keyValuePairs.back(); }

    PairPtr GetRandom() {
        if (keyValuePairs.empty()) throw InvalidOperationError("Kvp is empty.");
        std::uniform_int_distribution<std::size_t> pick(0, keyValuePairs.size() - 1);
        return keyValuePairs[pick(Random())];
    }

    // Walks the stored pairs in order. Adding, removing or clearing during the
    // walk makes its next step throw; replacing a value is allowed.
    template <bool Const>
    class Iterator {
    public:
        using Owner = std::conditional_t<Const, const KeyValueDict, KeyValueDict>;
        using iterator_category = std::forward_iterator_tag;
        using value_type = Pair;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const Pair&, Pair&>;
        using pointer = std::conditional_t<Const, const Pair*, Pair*>;

        Iterator() = default;
        Iterator(Owner* owner, std::size_t index) : owner_(owner), index_(index), version_(owner->version_) {}

        reference operator*() const {
            Check();
            return *owner_->keyValuePairs[index_];
        }
        pointer operator->() const { return &**this; }
        Iterator& operator++() {
            Check();
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator copy = *this;
            ++*this;
            return copy;
        }
        bool operator==(const Iterator& other) const {
            // A step after a change throws, so reaching the end needs no version check.
            if (other.index_ == kEnd) return index_ >= owner_->keyValuePairs.size();
            if (index_ == kEnd) return other.index_ >= other.owner_->keyValuePairs.size();
            return index_ == other.index_;
        }

    private:
        friend class KeyValueDict;
        static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);
        void Check() const {
            if (version_ != owner_->version_)
                throw InvalidOperationError(
                    "Collection was modified; enumeration operation may not execute.");
        }
        Owner* owner_ = nullptr;
        std::size_t index_ = 0;
        unsigned version_ = 0;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, iterator::kEnd); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, const_iterator::kEnd); }

    // Marks a change of the list made directly through keyValuePairs, so that
    // walks in progress notice it.
    void NotifyListChanged() { ++version_; }

private:
    const Pair* Find(const K& key) const {
        for (const auto& pair : keyValuePairs)
            if (pair->key == key) return pair.get();
        return nullptr;
    }
    Pair* Find(const K& key) {
        for (auto& pair : keyValuePairs)
            if (pair->key == key) return pair.get();
        return nullptr;
    }
    void Append(const K& key, V value) {
        keyValuePairs.push_back(std::make_shared<Pair>(key, std::move(value)));
        ++version_;
    }
    void CopyPairs(const KeyValueDict& other) {
        keyValuePairs.reserve(other.keyValuePairs.size());
        for (const auto& pair : other.keyValuePairs) keyValuePairs.push_back(std::make_shared<Pair>(*pair));
    }
    template <class T>
    static const Pair& AsPair(const T& item) {
        if constexpr (std::is_convertible_v<const T&, const Pair&>)
            return item;
        else
            return *item;
    }
    std::mt19937& Random() {
        if (!random_) random_ = std::make_unique<std::mt19937>(std::random_device{}());
        return *random_;
    }

    std::unique_ptr<std::mt19937> random_;  // never stored; made on first draw
    unsigned version_ = 0;
};

// Stored form: {"keyValuePairs":[{"key":...,"value":...},...]}, keys and
// values written as the engine's JSON records write their types. Reading
// keeps the dictionary as it is when the member is missing; a pair member
// of the wrong type throws engine::JsonFieldError naming it.
template <class K, class V>
void to_json(engine::Json& json, const KeyValueDict<K, V>& dict) {
    engine::Json pairs = engine::Json::array();
    for (const auto& pair : dict.keyValuePairs) {
        engine::Json& element = pairs.emplace_back(engine::Json::object());
        engine::jsonrecord::Write(element["key"], pair->key);
        engine::jsonrecord::Write(element["value"], pair->value);
    }
    json = engine::Json::object();
    json["keyValuePairs"] = std::move(pairs);
}

template <class K, class V>
void from_json(const engine::Json& json, KeyValueDict<K, V>& dict) {
    using engine::jsonrecord::Path;
    if (!json.is_object()) engine::jsonrecord::FailType(nullptr, "an object", json);
    auto member = json.find("keyValuePairs");
    if (member == json.end()) return;
    Path list{nullptr, "keyValuePairs", nullptr, 0};
    if (!member->is_array()) engine::jsonrecord::FailType(&list, "an array", *member);
    std::vector<typename KeyValueDict<K, V>::PairPtr> pairs;
    for (std::size_t i = 0; i < member->size(); ++i) {
        const engine::Json& entry = (*member)[i];
        Path at{&list, nullptr, nullptr, i};
        if (!entry.is_object()) engine::jsonrecord::FailType(&at, "an object", entry);
        auto pair = std::make_shared<KeyValue<K, V>>();
        if (auto key = entry.find("key"); key != entry.end()) {
            Path here{&at, "key", nullptr, 0};
            engine::jsonrecord::Read(*key, pair->key, &here);
        }
        if (auto value = entry.find("value"); value != entry.end()) {
            Path here{&at, "value", nullptr, 0};
            engine::jsonrecord::Read(*value, pair->value, &here);
        }
        pairs.push_back(std::move(pair));
    }
    dict.keyValuePairs = std::move(pairs);
    dict.NotifyListChanged();
}

}  // namespace KivCore
