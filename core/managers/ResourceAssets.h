#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace KivCore {

// Data assets by resource path. Content registers a loader per path; the
// loader runs on the first Load and its asset is kept for later ones.
class ResourceAssets {
public:
    template <class T>
    static void Register(std::string path, std::function<std::shared_ptr<T>()> loader) {
        RegisterErased(std::move(path), std::type_index(typeid(T)),
                       [loader = std::move(loader)]() -> std::shared_ptr<void> { return loader(); });
    }

    // None when nothing is registered at the path, the asset is of another
    // type, or the loader gave nothing.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(path, std::type_index(typeid(T))));
    }

    static bool Has(std::string_view path);
    static void Unregister(std::string_view path);
    // Tests only.
    static void ClearForTests();

private:
    static void RegisterErased(std::string path, std::type_index type,
                               std::function<std::shared_ptr<void>()> loader);
    static std::shared_ptr<void> LoadErased(std::string_view path, std::type_index type);
};

}  // namespace KivCore
