#pragma once

#include <typeindex>

namespace KivCore {

// Limits which objects an editor-set field accepts; nothing reads it at run time.
class RestrictAttribute {
public:
    explicit RestrictAttribute(std::type_index type) : RequiredType(type) {}
    std::type_index RequiredType;
};

}  // namespace KivCore
