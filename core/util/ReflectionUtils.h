#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace KivCore {

template <class... Ts>
struct TypeList {};

namespace detail {

template <class T>
constexpr std::string_view RawTypeSignature() {
    return __PRETTY_FUNCTION__;
}

// "... [with T = Ns::Name; ...]" (or "...]" at the end): the text after the last
// "::" that is not inside template arguments.
constexpr std::string_view ExtractTypeName(std::string_view sig) {
    std::size_t start = sig.find("T = ");
    if (start == std::string_view::npos) return sig;
    start += 4;
    std::size_t end = sig.find_first_of(";]", start);
    std::string_view full = sig.substr(start, end - start);
    std::size_t args = full.find('<');
    std::size_t colon = full.substr(0, args).rfind("::");
    return colon == std::string_view::npos ? full : full.substr(colon + 2);
}

template <class A, class B>
struct Concat;
template <class... As, class... Bs>
struct Concat<TypeList<As...>, TypeList<Bs...>> {
    using type = TypeList<As..., Bs...>;
};

template <template <class> class Keep, class List>
struct Filter;
template <template <class> class Keep>
struct Filter<Keep, TypeList<>> {
    using type = TypeList<>;
};
template <template <class> class Keep, class T, class... Rest>
struct Filter<Keep, TypeList<T, Rest...>> {
    using rest = typename Filter<Keep, TypeList<Rest...>>::type;
    using type = std::conditional_t<Keep<T>::value, typename Concat<TypeList<T>, rest>::type, rest>;
};

template <class Parent>
struct IsConcreteSubtype {
    template <class T>
    struct Test : std::bool_constant<std::is_class_v<T> && !std::is_abstract_v<T> &&
                                     std::is_base_of_v<Parent, T> && !std::is_same_v<Parent, T>> {};
};

template <class Parent>
struct IsConcreteAssignable {
    template <class T>
    struct Test : std::bool_constant<!std::is_abstract_v<T> && std::is_base_of_v<Parent, T>> {};
};

}  // namespace detail

// A type's own name without its namespace ("GlobalMainSave").
template <class T>
constexpr std::string_view TypeName() {
    return detail::ExtractTypeName(detail::RawTypeSignature<T>());
}

// The run-time description of a type found by the utilities below.
struct TypeInfo {
    std::type_index id;
    std::string_view name;
    bool operator==(const TypeInfo& other) const { return id == other.id; }
};

template <class T>
TypeInfo TypeInfoOf() {
    return {std::type_index(typeid(T)), TypeName<T>()};
}

// The concrete classes of `List` deriving from Parent (Parent itself excluded),
// in list order.
template <class Parent, class List>
using SubtypesOf = typename detail::Filter<detail::IsConcreteSubtype<Parent>::template Test, List>::type;
// The concrete classes of `List` assignable to T, T itself included.
template <class T, class List>
using TypesDirectOf = typename detail::Filter<detail::IsConcreteAssignable<T>::template Test, List>::type;

// Type discovery without run-time reflection. A code module's types are a
// TypeList written where they are defined, or, for a family spread over several
// layers, entries that each type adds to its parent's registry with a rank that
// fixes the order (ties keep the order of registration).
class ReflectionUtils {
public:
    ReflectionUtils() = delete;

    template <class Parent, class... Ts>
    static std::vector<TypeInfo> GetSubtypes(TypeList<Ts...> = {}) {
        return Infos(SubtypesOf<Parent, TypeList<Ts...>>{});
    }

    template <class T, class... Ts>
    static std::vector<TypeInfo> GetTypesDirect(TypeList<Ts...> = {}) {
        return Infos(TypesDirectOf<T, TypeList<Ts...>>{});
    }

    // A new U as a T; null when a U is not a T.
    template <class T, class U>
    static std::unique_ptr<T> GetItem() {
        static_assert(std::is_default_constructible_v<U>, "GetItem needs a parameterless constructor");
        if constexpr (std::is_base_of_v<T, U> && !std::is_abstract_v<U>)
            return std::make_unique<U>();
        else
            return nullptr;
    }

    // One new instance of every type of GetSubtypes, in that order.
    template <class T, class... Ts>
    static std::vector<std::unique_ptr<T>> GetItemsList(TypeList<Ts...>) {
        return Items<T>(SubtypesOf<T, TypeList<Ts...>>{});
    }

    // Registry form: Register<Parent, T>(rank) adds T to Parent's family.
    template <class Parent, class T>
    static bool Register(int rank) {
        static_assert(std::is_base_of_v<Parent, T> && !std::is_abstract_v<T>,
                      "only concrete subtypes register");
        static_assert(std::is_default_constructible_v<T>,
                      "registered types need a parameterless constructor");
        auto& entries = Registry<Parent>();
        TypeInfo info = TypeInfoOf<T>();
        for (const auto& e : entries)
            if (e.info == info) return true;
        entries.push_back({info, rank, entries.size(), [] { return std::unique_ptr<Parent>(new T()); }});
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry<Parent>& a, const Entry<Parent>& b) { return a.rank < b.rank; });
        return true;
    }

    template <class Parent>
    static std::vector<TypeInfo> GetRegisteredSubtypes() {
        std::vector<TypeInfo> out;
        for (const auto& e : Registry<Parent>())
            if (e.info.id != std::type_index(typeid(Parent))) out.push_back(e.info);
        return out;
    }

    template <class Parent>
    static std::vector<std::unique_ptr<Parent>> GetRegisteredItemsList() {
        std::vector<std::unique_ptr<Parent>> out;
        for (const auto& e : Registry<Parent>())
            if (e.info.id != std::type_index(typeid(Parent))) out.push_back(e.make());
        return out;
    }

private:
    template <class Parent>
    struct Entry {
        TypeInfo info;
        int rank;
        std::size_t sequence;
        std::unique_ptr<Parent> (*make)();
    };

    // Function-local so that registrations from static initialisers in any
    // order find it constructed.
    template <class Parent>
    static std::vector<Entry<Parent>>& Registry() {
        static std::vector<Entry<Parent>> entries;
        return entries;
    }

    template <class... Ts>
    static std::vector<TypeInfo> Infos(TypeList<Ts...>) {
        return {TypeInfoOf<Ts>()...};
    }

    template <class T, class... Ts>
    static std::vector<std::unique_ptr<T>> Items(TypeList<Ts...>) {
        std::vector<std::unique_ptr<T>> out;
        (out.push_back(std::make_unique<Ts>()), ...);
        return out;
    }
};

}  // namespace KivCore
