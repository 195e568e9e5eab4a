/*
 * Sample content for the sheet importer: a row type, a content object with two lists of such rows,
 * and an asset class that owns the content. SheetPages hands out one entry per list, whose filler
 * writes straight into the private vector; readers then use the const accessors.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "tools/SheetListField.h"

namespace KivCore {

enum class SheetSerializationTypes { JSON = 0, Binary = 1 };
enum class SheetDecimalTypes { Dot = 0, Comma = 1 };

// Base of the data assets that hold imported content.
class SheetDataBase {
public:
    virtual ~SheetDataBase() = default;

protected:
    SheetDataBase() = default;
};

struct SheetExamplePage {
    // SheetRow requires this name; without it SheetListField::Of leaves the filler empty and the
    // import fails on that list.
    static constexpr std::string_view kSheetTypeName = "SheetExamplePage";
    std::string stringExample;
    int32_t intExample = 0;
    float floatExample = 0;
    bool boolExample = false;
    // Page headers are matched against the names listed here, so renaming a field also changes the
    // header it accepts.
    ENGINE_JSON_FIELDS(SheetExamplePage, stringExample, intExample, floatExample, boolExample)
};

class SheetContent {
public:
    static constexpr std::string_view kSheetTypeName = "SheetContent";

    const std::vector<SheetExamplePage>& ExamplePageList() const { return examplePageList; }
    const std::vector<SheetExamplePage>& ExamplePageList2() const { return examplePageList2; }

    // The page-marked lists, bound to this object.
    std::vector<SheetListField> SheetPages() {
        // The fillers hold references to these members, so the entries must not be used once this
        // object is gone, and a copy of the object is not what they fill.
        return {SheetListField::Of("examplePageList", "ExamplePage", examplePageList),
                SheetListField::Of("examplePageList2", "ExamplePage2", examplePageList2)};
    }

    ENGINE_JSON_FIELDS(SheetContent, examplePageList, examplePageList2)

private:
    std::vector<SheetExamplePage> examplePageList;
    std::vector<SheetExamplePage> examplePageList2;
};

class SheetDataExample : public SheetDataBase {
public:
    static constexpr std::string_view kAssetMenuPath = "KivData/SheetReader/SheetDataExample";
    static constexpr std::string_view kDefaultFileName = "SheetDataExample";

    SheetContent& Content() { return content; }
    const SheetContent& Content() const { return content; }

private:
    SheetContent content;
};

}  // namespace KivCore
