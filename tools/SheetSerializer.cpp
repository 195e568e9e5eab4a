#include "tools/SheetSerializer.h"

#include <stdexcept>

#include "engine/io/Files.h"

namespace KivCore {

std::string SheetSerializerJson::ToIndentedText(const engine::Json& value) {
    return value.dump(4, ' ', false, engine::Json::error_handler_t::replace);
}

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& contents) {
    std::error_code ignored;  // a folder that cannot be made shows up as the write's failure
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    engine::IoResult written = engine::Files::WriteWhole(path, contents);
    if (!written) throw std::runtime_error(written.error);
}

}  // namespace

std::future<void> SheetSerializerBinary::Run() {
    return std::async(std::launch::async, [bytes = bytes_, path = outputPath] { WriteFile(path, bytes()); });
}

std::future<void> SheetSerializerJson::Run() {
    std::string text;
    try {
        text = ToIndentedText(targetObject());
    } catch (...) {
        std::promise<void> failed;
        failed.set_exception(std::current_exception());
        return failed.get_future();
    }
    return std::async(std::launch::async,
                      [text = std::move(text), path = outputPath] { WriteFile(path, text); });
}

}  // namespace KivCore
