/*
 * Downloads the pages of a spreadsheet one at a time and fills one list from each. Run creates the
 * client and starts the first page; Poll passes a finished download to FinishPage, which parses,
 * analyses and fills, then calls StartPage for the next. page_ marks the current list, and state_
 * leaves Fetching only through Complete or Fail, which both release the request and the client.
 */
#include "tools/SheetImporter.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace KivCore {

namespace {

// One third of a page's share, as the float the progress steps add.
constexpr float kStepShare = 0.33333334f;

}  // namespace

SheetImporter::SheetImporter(std::vector<SheetListField> targetListsFields, std::string documentID,
                             ClientFactory makeClient, std::string_view serviceAddress)
    : _targetListsFields(std::move(targetListsFields)),
      _documentID(std::move(documentID)),
      makeClient_(std::move(makeClient)),
      serviceAddress_(SheetUrl::CheckServiceAddress(serviceAddress)),
      urlFormat_(serviceAddress_ + std::string(SheetUrl::kPathFormat)) {}

void SheetImporter::SetOutput(std::string text) {
    _output = std::move(text);
    OnOutputChanged.Invoke();
}

void SheetImporter::SetProgress(float value) {
    progress = std::clamp(value, 0.0f, 1.0f);
    OnProgressChanged.Invoke();
}

// With four lists each page is worth 0.25 and each of its three steps about 0.083. Having no lists
// gives 0 rather than a division by zero.
float SheetImporter::ProgressElementDelta() const {
    return _targetListsFields.empty() ? 0.0f : 1.0f / static_cast<float>(_targetListsFields.size());
}

void SheetImporter::AddProgressStep() {
    SetProgress(Progress() + ProgressElementDelta() * kStepShare);
}

void SheetImporter::Run() {
    if (IsRunning()) return;  // one run at a time; the one in flight goes on
    abort = false;
    error_.clear();
    page_ = 0;
    // Set before the first page starts, since StartPage may already end the run, for example when
    // there are no lists, and that final state must not be overwritten.
    state_ = State::Fetching;
    try {
        client_ = makeClient_ ? makeClient_() : nullptr;
    } catch (const std::exception& e) {
        Fail(std::string("Could not create the web client: ") + e.what());
        return;
    }
    if (!client_) {
        Fail("Could not create the web client");
        return;
    }
    StartPage();
}

void SheetImporter::StartPage() {
    // abort is looked at only between pages: a page already downloading is still filled, and then
    // the run ends as Completed.
    if (page_ >= _targetListsFields.size() || abort) {
        Complete();
        return;
    }
    const SheetListField& field = _targetListsFields[page_];
    if (!field.fill) {
        Fail("Could not identify type of defs stored in " + field.name);
        return;
    }
    if (field.pageName.empty()) {
        Fail("Field " + field.name + " names no sheet page");
        return;
    }
    SetOutput("Downloading page '" + field.pageName + "'...");
    std::string address = SheetUrl::Format(serviceAddress_, _documentID, field.pageName);
    try {
        request_ = client_->GetText(address);
    } catch (const SheetFetchStartError&) {
        request_.reset();
    }
    if (!request_) {
        abort = true;
        Fail("Bad URL '" + address + "'");
    }
}

void SheetImporter::Poll() {
    if (!IsRunning() || !request_ || !request_->IsDone()) return;
    SheetFetchResult fetched = request_->TakeResult();
    // Cleared before FinishPage, because that may store the next page's request here, which a
    // later reset would discard.
    request_.reset();
    FinishPage(std::move(fetched));
}

void SheetImporter::FinishPage(SheetFetchResult fetched) {
    const SheetListField& field = _targetListsFields[page_];
    if (!fetched.ok) {
        Fail(fetched.error);
        return;
    }
    CsvParseResult parsed = SheetCsv::Parse(fetched.text);
    if (!parsed.ok) {
        Fail("Page '" + field.pageName + "': " + parsed.error);
        return;
    }
    AddProgressStep();
    SetOutput("Analysing headers...");
    SheetTable table = Analyse(parsed.records);
    AddProgressStep();
    SetOutput("Populating list of defs '" + field.name + "'<" + field.rowTypeName + ">...");
    // Fillers can throw, for instance on a duplicate header. Lists filled from earlier pages keep
    // their new rows.
    try {
        field.fill(table);
    } catch (const std::exception& e) {
        Fail("Page '" + field.pageName + "': " + e.what());
        return;
    }
    AddProgressStep();
    ++page_;
    StartPage();
}

void SheetImporter::Complete() {
    request_.reset();
    client_.reset();
    // The state changes before the callbacks run, so a handler already sees a finished run.
    state_ = State::Completed;
    OnComplete.Invoke();
}

// Does not raise OnComplete; a host learns of a failure from the state and Error().
void SheetImporter::Fail(std::string message) {
    request_.reset();
    client_.reset();
    state_ = State::Failed;
    // Handed to the host through Error(), which reports it: logged here too,
    // a command-line run would print every failure twice.
    error_ = std::move(message);
}

void SheetImporter::RunToEnd(const std::function<void(std::chrono::milliseconds)>& wait) {
    Run();
    while (IsRunning()) {
        if (wait)
            wait(kPollInterval);
        else
            std::this_thread::sleep_for(kPollInterval);
        Poll();
    }
}

std::vector<std::string> SheetImporter::Split(std::string_view line) {
    CsvParseResult parsed = SheetCsv::Parse(line);
    if (!parsed.ok) throw std::invalid_argument(parsed.error);
    // A trailing line break is accepted, since it starts no second record, and empty text gives no
    // cells.
    if (parsed.records.size() > 1)
        throw std::invalid_argument("Split takes one line; the text holds " +
                                    std::to_string(parsed.records.size()));
    return parsed.records.empty() ? std::vector<std::string>{} : std::move(parsed.records.front());
}

SheetTable SheetImporter::Analyse(const std::vector<CsvRecord>& lines) {
    SheetTable table;
    if (lines.empty()) return table;
    std::vector<bool> emptyHeader;
    int idColumn = -1;
    const CsvRecord& headerCells = lines.front();
    for (size_t i = 0; i < headerCells.size(); ++i) {
        const std::string& cell = headerCells[i];
        emptyHeader.push_back(cell.empty());
        if (cell.empty()) continue;
        table.headers.push_back(cell);
        if (idColumn < 0 && SheetCell::EqualsIgnoreCase(cell, "id")) idColumn = static_cast<int>(i);
    }
    for (size_t l = 1; l < lines.size(); ++l) {
        const CsvRecord& cells = lines[l];
        // idColumn counts the page's original columns, so it is checked against cells before any
        // are taken out. Without an id column, even an empty line becomes a row.
        if (idColumn >= 0 && (static_cast<size_t>(idColumn) >= cells.size() || cells[idColumn].empty()))
            continue;
        std::vector<std::string> row;
        row.reserve(cells.size());
        // Cells beyond the last header are kept; they come after the header-aligned ones, so the
        // alignment holds.
        for (size_t i = 0; i < cells.size(); ++i)
            if (i >= emptyHeader.size() || !emptyHeader[i]) row.push_back(cells[i]);
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace KivCore
