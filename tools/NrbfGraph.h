#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "tools/NrbfWriter.h"

namespace KivCore {

// Writes a content object and everything it holds as one [MS-NRBF] object
// graph, laid out as .NET's binary formatter lays out the same classes: the
// root first, then each referenced object in the order it was first met
// (lists, their item arrays, the rows), every class's member list given once
// and pointed back to by later instances of it, strings written where they
// are met. Classes list their fields with ENGINE_JSON_FIELDS and name
// themselves with kSheetTypeName; members are text, 32- and 64-bit integers,
// floats, doubles, bools and lists of such classes.
class NrbfGraph {
public:
    static constexpr std::string_view kNamespace = "KivCore.Common.SheetReader.";
    static constexpr std::string_view kLibraryName =
        "Pegfall, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    template <class Root>
    static std::string Write(const Root& root) {
        NrbfGraph graph;
        graph.writer_.Header(kRootId);
        graph.WriteObject(root, kRootId);
        while (!graph.pending_.empty()) {
            std::function<void()> next = std::move(graph.pending_.front());
            graph.pending_.pop_front();
            next();
        }
        graph.writer_.End();
        return graph.writer_.Bytes();
    }

    // As a list grows by adding one item at a time: 0, then 4, doubling.
    static int32_t ListCapacity(size_t count) {
        size_t capacity = 0;
        while (capacity < count) capacity = capacity == 0 ? 4 : capacity * 2;
        return static_cast<int32_t>(capacity);
    }

    template <class T>
    static std::string ClassName() {
        return std::string(kNamespace) + std::string(T::kSheetTypeName);
    }
    template <class Row>
    static std::string ListName() {
        return "System.Collections.Generic.List`1[[" + ClassName<Row>() + ", " + std::string(kLibraryName) +
               "]]";
    }

private:
    using Writer = NrbfWriter;
    static constexpr int32_t kRootId = 1;

    template <class T>
    struct IsList : std::false_type {};
    template <class Row>
    struct IsList<std::vector<Row>> : std::true_type {};

    int32_t NewId() { return nextId_++; }
    int32_t Library() {
        if (libraryId_ == 0) {
            libraryId_ = NewId();
            writer_.Library(libraryId_, kLibraryName);
        }
        return libraryId_;
    }

    template <class M>
    static Writer::MemberType TypeOf() {
        using Type = Writer::BinaryType;
        using Prim = Writer::PrimitiveType;
        if constexpr (std::is_same_v<M, std::string>) {
            return {Type::String, {}, {}, 0};
        } else if constexpr (std::is_same_v<M, bool>) {
            return {Type::Primitive, Prim::Boolean, {}, 0};
        } else if constexpr (std::is_same_v<M, int32_t>) {
            return {Type::Primitive, Prim::Int32, {}, 0};
        } else if constexpr (std::is_same_v<M, int64_t>) {
            return {Type::Primitive, Prim::Int64, {}, 0};
        } else if constexpr (std::is_same_v<M, float>) {
            return {Type::Primitive, Prim::Single, {}, 0};
        } else if constexpr (std::is_same_v<M, double>) {
            return {Type::Primitive, Prim::Double, {}, 0};
        } else if constexpr (IsList<M>::value) {
            return {Type::SystemClass, {}, ListName<typename M::value_type>(), 0};
        } else {
            static_assert(IsList<M>::value, "member type the binary form does not write");
        }
    }

    template <class T>
    void WriteObject(const T& object, int32_t id) {
        const std::string name = ClassName<T>();
        if (auto known = metadata_.find(name); known != metadata_.end()) {
            writer_.ClassWithId(id, known->second);
        } else {
            Writer::ClassInfo info{id, name, {}};
            std::vector<Writer::MemberType> types;
            T::EngineJsonVisitFields(object, [&](const char* member, const auto& value) {
                info.memberNames.emplace_back(member);
                types.push_back(TypeOf<std::remove_cvref_t<decltype(value)>>());
            });
            int32_t library = Library();
            writer_.ClassWithMembersAndTypes(info, types, library);
            metadata_[name] = id;
        }
        T::EngineJsonVisitFields(object, [&](const char*, const auto& value) { WriteValue(value); });
    }

    template <class M>
    void WriteValue(const M& value) {
        if constexpr (std::is_same_v<M, std::string>) {
            writer_.ObjectString(NewId(), value);
        } else if constexpr (std::is_same_v<M, bool>) {
            writer_.Boolean(value);
        } else if constexpr (std::is_same_v<M, int32_t>) {
            writer_.Int32(value);
        } else if constexpr (std::is_same_v<M, int64_t>) {
            writer_.Int64(value);
        } else if constexpr (std::is_same_v<M, float>) {
            writer_.Single(value);
        } else if constexpr (std::is_same_v<M, double>) {
            writer_.Double(value);
        } else {
            int32_t id = NewId();
            writer_.Reference(id);
            pending_.push_back([this, &value, id] { WriteList(value, id); });
        }
    }

    // A list's own fields: its item array, its count and its change count
    // (one change per item added).
    template <class Row>
    void WriteList(const std::vector<Row>& list, int32_t id) {
        const std::string name = ListName<Row>();
        if (auto known = metadata_.find(name); known != metadata_.end()) {
            writer_.ClassWithId(id, known->second);
        } else {
            Writer::ClassInfo info{id, name, {"_items", "_size", "_version"}};
            std::vector<Writer::MemberType> types = {
                {Writer::BinaryType::Class, {}, ClassName<Row>() + "[]", Library()},
                {Writer::BinaryType::Primitive, Writer::PrimitiveType::Int32, {}, 0},
                {Writer::BinaryType::Primitive, Writer::PrimitiveType::Int32, {}, 0}};
            writer_.SystemClassWithMembersAndTypes(info, types);
            metadata_[name] = id;
        }
        // Empty lists of one row type share one empty array, as .NET's do.
        const std::string emptyKey = ClassName<Row>() + "[0]";
        if (list.empty() && emptyArrays_.count(emptyKey)) {
            writer_.Reference(emptyArrays_[emptyKey]);
        } else {
            int32_t arrayId = NewId();
            if (list.empty()) emptyArrays_[emptyKey] = arrayId;
            writer_.Reference(arrayId);
            pending_.push_back([this, &list, arrayId] { WriteItems(list, arrayId); });
        }
        writer_.Int32(static_cast<int32_t>(list.size()));
        writer_.Int32(static_cast<int32_t>(list.size()));
    }

    template <class Row>
    void WriteItems(const std::vector<Row>& list, int32_t id) {
        const int32_t capacity = ListCapacity(list.size());
        writer_.ClassArray(id, capacity, ClassName<Row>(), Library());
        for (const Row& row : list) {
            int32_t rowId = NewId();
            writer_.Reference(rowId);
            pending_.push_back([this, &row, rowId] { WriteObject(row, rowId); });
        }
        writer_.Nulls(capacity - static_cast<int32_t>(list.size()));
    }

    Writer writer_;
    int32_t nextId_ = kRootId + 1;
    int32_t libraryId_ = 0;
    std::map<std::string, int32_t> metadata_;  // class name -> object that carries its member list
    std::map<std::string, int32_t> emptyArrays_;
    std::deque<std::function<void()>> pending_;
};

}  // namespace KivCore
