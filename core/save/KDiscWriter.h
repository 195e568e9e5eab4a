#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/util/ReflectionUtils.h"
#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"

namespace KivCore {

// The file work of one save record: "<data folder>/<name>.kiv", holding a UTF-8
// byte-order mark and the record's compact JSON. Writes replace the whole file
// crash-safely. A file that exists but cannot be read as the record is moved
// aside to "<name>.kiv.bad" with a warning, and reads as missing, so the record
// starts again from its defaults instead of failing every start.
class KDiscWriter {
public:
    static constexpr const char* Identifier = ".kiv";
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    explicit KDiscWriter(std::string uniquePath) : _uniquePath(std::move(uniquePath)) {}

    // The data folder is looked up on every call rather than cached for the
    // process, so that tests and --data-dir can move it.
    std::filesystem::path GetPath() const;
    const std::string& UniquePath() const { return _uniquePath; }

    // Null when the file is missing or was unreadable (and has been kept aside).
    template <class T>
    std::unique_ptr<T> ReadDisc() const {
        std::string text;
        if (!ReadText(text, TypeName<T>())) return nullptr;
        auto record = std::make_unique<T>();
        std::string error;
        if (!engine::FromJsonText(text, *record, &error)) {
            KeepAside(error, TypeName<T>());
            return nullptr;
        }
        return record;
    }

    // Failures are logged and returned; the file then keeps its old contents.
    template <class T>
    engine::IoResult WriteDisc(const T& data) const {
        return WriteText(Encode(engine::ToJson(data)), TypeName<T>());
    }

    engine::IoResult DeleteDisc() const;

    // The stored form: byte-order mark followed by compact JSON.
    static std::string Encode(const engine::Json& value);

private:
    bool ReadText(std::string& text, std::string_view typeName) const;
    void KeepAside(const std::string& problem, std::string_view typeName) const;
    engine::IoResult WriteText(const std::string& text, std::string_view typeName) const;

    std::string _uniquePath;
};

}  // namespace KivCore
