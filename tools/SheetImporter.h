#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/SheetCell.h"
#include "tools/SheetCsv.h"
#include "tools/SheetFetcher.h"
#include "tools/SheetListField.h"
#include "tools/SheetUrl.h"

namespace KivCore {

// A list of callbacks without arguments.
class SheetCallback {
public:
    void Subscribe(std::function<void()> callback) { callbacks_.push_back(std::move(callback)); }
    void Invoke() const {
        for (const auto& callback : callbacks_)
            if (callback) callback();
    }

private:
    std::vector<std::function<void()>> callbacks_;
};

// Fills the page-marked lists of a content object from the pages of one
// spreadsheet document. Run() starts the first download and returns; the host
// then calls Poll() every kPollInterval (RunToEnd does both) until the run has
// completed or failed. All callbacks are raised on the thread that polls.
class SheetImporter {
public:
    using ClientFactory = std::function<std::unique_ptr<ISheetFetcher>()>;
    static constexpr std::chrono::milliseconds kPollInterval{100};
    enum class State { Idle, Fetching, Completed, Failed };

    // Throws std::invalid_argument for a service address that is not https.
    SheetImporter(std::vector<SheetListField> targetListsFields, std::string documentID,
                  ClientFactory makeClient,
                  std::string_view serviceAddress = SheetUrl::kDefaultServiceAddress);

    // The service address followed by SheetUrl::kPathFormat.
    const std::string& URLFormat() const { return urlFormat_; }

    void Run();
    void Poll();
    // Run, then poll with a wait before each look until the run ends.
    void RunToEnd(const std::function<void(std::chrono::milliseconds)>& wait = {});

    State GetState() const { return state_; }
    bool IsRunning() const { return state_ == State::Fetching; }
    // The message of the failure that ended the last run.
    const std::string& Error() const { return error_; }

    const std::string& Output() const { return _output; }
    void SetOutput(std::string text);
    float Progress() const { return progress; }
    void SetProgress(float value);
    float ProgressElementDelta() const;

    SheetCallback OnComplete;
    SheetCallback OnOutputChanged;
    SheetCallback OnProgressChanged;
    bool abort = false;

    // One CSV line into cells; throws std::invalid_argument for malformed CSV
    // or a text that holds more than one line.
    static std::vector<std::string> Split(std::string_view line);
    template <class T>
    static std::optional<T> Parse(std::string_view s) {
        return SheetCell::Parse<T>(s);
    }

    // Header analysis of a parsed page: empty headers drop their column, and a
    // column headed "id" (any letter case) drops the lines where it is empty.
    static SheetTable Analyse(const std::vector<CsvRecord>& lines);

private:
    void StartPage();
    void FinishPage(SheetFetchResult fetched);
    void Complete();
    void Fail(std::string message);
    void AddProgressStep();

    const std::vector<SheetListField> _targetListsFields;
    const std::string _documentID;
    ClientFactory makeClient_;
    std::string serviceAddress_;
    std::string urlFormat_;
    std::unique_ptr<ISheetFetcher> client_;
    std::unique_ptr<ISheetRequest> request_;
    size_t page_ = 0;
    State state_ = State::Idle;
    std::string error_;
    std::string _output;
    float progress = 0;
};

}  // namespace KivCore
