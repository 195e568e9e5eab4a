/*
 * Splits CSV text into records of cells in one forward pass. Run loops over records, ReadRecord
 * over cells, and a cell's first character picks ReadQuoted or ReadPlain; they all advance the
 * shared pos_. The first malformed cell stops the parse: its message reaches the result through
 * error_, and the records read so far are dropped.
 */
#include "tools/SheetCsv.h"

namespace KivCore {

namespace {

// Holds only a view, so the text must outlive the reader; the cells are copied into strings and do
// not depend on it.
class CsvReader {
public:
    explicit CsvReader(std::string_view text) : text_(text) {}

    CsvParseResult Run() {
        CsvParseResult result;
        while (pos_ < text_.size()) {
            CsvRecord record;
            // A line break right here means an empty line, which bypasses ReadRecord and stays a
            // record without cells: "a", an empty line and "b" give three records.
            if (!AtLineBreak() && !ReadRecord(record)) {
                result.ok = false;
                result.error = error_;
                result.records.clear();
                return result;
            }
            SkipLineBreak();
            result.records.push_back(std::move(record));
        }
        return result;
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    bool AtLineBreak() const { return !AtEnd() && (text_[pos_] == '\r' || text_[pos_] == '\n'); }
    int Column() const { return static_cast<int>(pos_ - lineStart_) + 1; }

    void SkipLineBreak() {
        if (AtEnd()) return;
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        ++line_;
        lineStart_ = pos_;
    }

    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    bool ReadRecord(CsvRecord& record) {
        for (;;) {
            std::string cell;
            if (!AtEnd() && text_[pos_] == '"') {
                if (!ReadQuoted(cell)) return false;
            } else if (!ReadPlain(cell)) {
                return false;
            }
            record.push_back(std::move(cell));
            // ReadPlain and ReadQuoted succeed only at a comma, a line break or the end, so once
            // the last two are ruled out the character to skip must be a comma.
            if (AtEnd() || AtLineBreak()) return true;
            ++pos_;  // the comma; a record ending in one has a last, empty cell
        }
    }

    bool ReadPlain(std::string& cell) {
        size_t start = pos_;
        while (!AtEnd() && !AtLineBreak() && text_[pos_] != ',') {
            if (text_[pos_] == '"')
                return Fail("CSV line " + std::to_string(line_) + ", column " + std::to_string(Column()) +
                            ": a quote inside an unquoted cell");
            ++pos_;
        }
        cell.assign(text_.substr(start, pos_ - start));
        return true;
    }

    bool ReadQuoted(std::string& cell) {
        // The opening position is saved because a missing closing quote shows up only at the end
        // of the text, perhaps many lines later.
        int startLine = line_, startColumn = Column();
        ++pos_;
        for (;;) {
            if (AtEnd())
                return Fail("CSV line " + std::to_string(startLine) + ", column " +
                            std::to_string(startColumn) + ": a quoted cell is not closed");
            char c = text_[pos_];
            if (c == '"') {
                // A doubled quote has to be tested before a closing one: "a""b" yields a"b.
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                    cell += '"';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                if (!AtEnd() && !AtLineBreak() && text_[pos_] != ',')
                    return Fail("CSV line " + std::to_string(line_) + ", column " + std::to_string(Column()) +
                                ": text after the closing quote of a cell");
                return true;
            }
            if (c == '\r' || c == '\n') {
                // Kept as written; only the line count moves on.
                size_t breakStart = pos_;
                // Going through SkipLineBreak keeps line_ and lineStart_ right for errors reported
                // after a multi-line cell.
                SkipLineBreak();
                cell.append(text_.substr(breakStart, pos_ - breakStart));
                continue;
            }
            cell += c;
            ++pos_;
        }
    }

    std::string_view text_;
    size_t pos_ = 0;
    size_t lineStart_ = 0;
    int line_ = 1;
    std::string error_;
};

}  // namespace

CsvParseResult SheetCsv::Parse(std::string_view text) {
    return CsvReader(text).Run();
}

}  // namespace KivCore
