#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include "engine/io/JsonRecord.h"
#include "tools/NrbfGraph.h"

namespace KivCore {

// Writes a filled content object to a file. Run() completes when the file is
// written; a failure comes out of the future's get().
class SheetSerializerBase {
public:
    virtual ~SheetSerializerBase() = default;
    virtual std::future<void> Run() = 0;

protected:
    SheetSerializerBase(std::function<engine::Json()> targetObject, std::filesystem::path outputPath)
        : targetObject(std::move(targetObject)), outputPath(std::move(outputPath)) {}

    const std::function<engine::Json()> targetObject;
    const std::filesystem::path outputPath;
};

// Indented JSON, one member per field of the content object, each list an
// array of row objects; UTF-8 without byte-order mark, written whole.
class SheetSerializerJson : public SheetSerializerBase {
public:
    // The object must outlive Run(); it is converted when Run() is called.
    template <class T>
    SheetSerializerJson(const T& target, std::filesystem::path outputPath)
        : SheetSerializerBase([&target] { return engine::ToJson(target); }, std::move(outputPath)) {}

    std::future<void> Run() override;

    static std::string ToIndentedText(const engine::Json& value);
};

// The content object as one binary object graph in the published .NET
// Remoting Binary Format ([MS-NRBF]), written whole on a worker thread.
class SheetSerializerBinary : public SheetSerializerBase {
public:
    // The object must outlive Run(); it is written on the worker thread.
    template <class T>
    SheetSerializerBinary(const T& target, std::filesystem::path outputPath)
        : SheetSerializerBase({}, std::move(outputPath)),
          bytes_([&target] { return NrbfGraph::Write(target); }) {}

    std::future<void> Run() override;

private:
    const std::function<std::string()> bytes_;
};

}  // namespace KivCore
