#include "engine/io/WriteBehind.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/app/ProcessState.h"

namespace engine {
namespace {

struct Entry {
    std::string key;
    Files::WriteTarget target;
    std::string text;              // the waiting contents, when `waiting`
    bool waiting = false;          // a write is queued and not yet started
    bool writing = false;          // the worker is writing this file now
    std::uint64_t finishedAt = 0;  // order of the unreported result; 0 when none
    IoResult result;
};

class Writer {
public:
    ~Writer() {
        {
            std::unique_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Submit(const std::string& key, const std::filesystem::path& file, std::string& text) {
        if (inLine_) {
            std::lock_guard lock(mutex_);
            Entry& entry = Find(key, file);
            Finish(entry, Files::WriteWhole(entry.target, text, Files::Mode::Durable));
            return;
        }
        {
            std::lock_guard lock(mutex_);
            Entry& entry = Find(key, file);
            entry.text.swap(text);
            entry.waiting = true;
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_all();
    }

    // From one thread only (the main one): the scratch lists are reused so
    // that collecting after every write allocates nothing.
    void Collect(const WriteBehind::ResultFunction& onResult) {
        std::unique_lock lock(mutex_);
        done_.clear();
        for (auto& entry : entries_)
            if (entry->finishedAt) done_.emplace_back(entry->finishedAt, entry.get());
        if (done_.empty()) return;
        std::sort(done_.begin(), done_.end());
        size_t count = 0;
        for (auto& [order, entry] : done_) {
            if (collected_.size() <= count) collected_.emplace_back();
            collected_[count].first = entry->key;
            collected_[count].second = std::move(entry->result);
            ++count;
            entry->finishedAt = 0;
            entry->result = {};
        }
        lock.unlock();
        for (size_t i = 0; i < count; ++i) onResult(collected_[i].first, collected_[i].second);
    }

    void Wait() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return !Busy(); });
    }

    bool Pending(const std::string& key) {
        std::lock_guard lock(mutex_);
        for (const auto& entry : entries_)
            if (entry->key == key) return entry->waiting || entry->writing;
        return false;
    }

    void SetInLine(bool inLine) {
        Wait();
        inLine_ = inLine;
    }
    bool InLine() const { return inLine_; }

    void Reset() {
        Wait();
        std::lock_guard lock(mutex_);
        entries_.clear();
        sequence_ = 0;
    }

private:
    // Called with the mutex held. The file's names are built again only when
    // the file moved (compared as text: building them allocates).
    Entry& Find(const std::string& key, const std::filesystem::path& file) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&key](const auto& entry) { return entry->key == key; });
        Entry& entry = it != entries_.end() ? **it : *entries_.emplace_back(std::make_unique<Entry>());
        if (entry.key.empty()) entry.key = key;
        if (entry.target.file.native() != file.native()) entry.target = Files::WriteTarget(file);
        return entry;
    }

    void Finish(Entry& entry, IoResult result) {
        entry.result = std::move(result);
        entry.finishedAt = ++sequence_;
    }

    bool Busy() const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [](const auto& entry) { return entry->waiting || entry->writing; });
    }

    void Run() {
        std::string contents;
        Files::WriteTarget target;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || Busy(); });
            auto next = std::find_if(entries_.begin(), entries_.end(),
                                     [](const auto& entry) { return entry->waiting; });
            if (next == entries_.end()) {
                if (stopping_) return;
                continue;
            }
            Entry& entry = **next;
            // The caller gets this buffer back with its next write of the file.
            contents.swap(entry.text);
            // Copied only when the file changed, so a steady stream allocates nothing.
            if (target.file.native() != entry.target.file.native()) target = entry.target;
            entry.waiting = false;
            entry.writing = true;
            lock.unlock();
            IoResult result = Files::WriteWhole(target, contents, Files::Mode::Durable);
            lock.lock();
            entry.writing = false;
            if (!entry.waiting) entry.text.swap(contents);
            Finish(entry, std::move(result));
            if (!Busy()) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::pair<std::uint64_t, Entry*>> done_;
    std::vector<std::pair<std::string, IoResult>> collected_;
    std::uint64_t sequence_ = 0;
    bool stopping_ = false;
    bool inLine_ = false;
    std::thread thread_;
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

// Writes still waiting belong to the process that asked for them: they are
// finished, not dropped, and the way of writing is the program's choice.
void ResetWriteBehind() {
    TheWriter().Reset();
}

}  // namespace

ENGINE_PROCESS_STATE(0, "WriteBehind", ResetWriteBehind)

void WriteBehind::Submit(const std::string& key, const std::filesystem::path& file, std::string& text) {
    TheWriter().Submit(key, file, text);
}

void WriteBehind::Collect(const ResultFunction& onResult) {
    TheWriter().Collect(onResult);
}

void WriteBehind::Wait() {
    TheWriter().Wait();
}

bool WriteBehind::Pending(const std::string& key) {
    return TheWriter().Pending(key);
}

void WriteBehind::SetInLine(bool inLine) {
    TheWriter().SetInLine(inLine);
}

bool WriteBehind::InLine() {
    return TheWriter().InLine();
}

}  // namespace engine
