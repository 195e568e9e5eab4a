#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "engine/log/Log.h"
#include "tools/SheetCell.h"

namespace KivCore {

// A page after its header analysis: the non-empty headers in order, and each
// kept line's cells with the empty-header columns taken out, so cell k of a
// row lines up with header k.
struct SheetTable {
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows;
};

// Row types list their fields with ENGINE_JSON_FIELDS (the same list writes
// them as JSON) and name themselves for the importer's messages.
template <class Row>
concept SheetRow = engine::jsonrecord::Record<Row> && std::is_default_constructible_v<Row> && requires {
    { Row::kSheetTypeName } -> std::convertible_to<std::string_view>;
};

template <class Row>
void FillSheetRows(const SheetTable& table, std::vector<Row>& list) {
    const std::string_view typeName = Row::kSheetTypeName;
    std::vector<std::string> fieldNames;
    Row probe{};
    Row::EngineJsonVisitFields(probe, [&](const char* name, auto&) { fieldNames.emplace_back(name); });

    // Field index -> header position; a header names a field exactly (case-sensitive).
    std::vector<int> headerOfField(fieldNames.size(), -1);
    for (size_t k = 0; k < table.headers.size(); ++k) {
        const std::string& header = table.headers[k];
        size_t field = 0;
        while (field < fieldNames.size() && fieldNames[field] != header) ++field;
        if (field == fieldNames.size()) {
            engine::Log::Warning("Header '" + header + "' match no field in " + std::string(typeName) +
                                 " type");
            continue;
        }
        if (headerOfField[field] >= 0)
            throw std::invalid_argument("An item with the same key has already been added. Key: " + header);
        headerOfField[field] = static_cast<int>(k);
    }

    std::vector<Row> filled;
    filled.reserve(table.rows.size());
    for (const auto& cells : table.rows) {
        Row row{};
        size_t field = 0;
        Row::EngineJsonVisitFields(row, [&](const char*, auto& member) {
            int k = headerOfField[field++];
            if (k < 0 || static_cast<size_t>(k) >= cells.size()) return;  // short rows keep the defaults
            member = SheetCell::ParseOrZero<std::remove_cvref_t<decltype(member)>>(cells[k]);
        });
        filled.push_back(std::move(row));
    }
    list = std::move(filled);  // replaced, not merged
}

// One list of a content object filled from one page: the field's name, the
// page it comes from, and how to fill it. Fields whose type is no list of
// sheet rows have no filler; importing them fails.
struct SheetListField {
    std::string name;
    std::string pageName;
    std::string rowTypeName;
    std::function<void(const SheetTable&)> fill;

    template <class Member>
    static SheetListField Of(std::string name, std::string pageName, Member& member) {
        SheetListField field{std::move(name), std::move(pageName), {}, {}};
        if constexpr (engine::jsonrecord::IsVector<Member>::value) {
            using Row = typename Member::value_type;
            if constexpr (SheetRow<Row>) {
                field.rowTypeName = std::string(Row::kSheetTypeName);
                field.fill = [&member](const SheetTable& table) { FillSheetRows(table, member); };
            }
        }
        return field;
    }
};

}  // namespace KivCore
