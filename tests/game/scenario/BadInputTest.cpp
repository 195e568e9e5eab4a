#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/save/KDiscWriter.h"
#include "core/save/KSaver.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/Preferences.h"
#include "engine/io/Random.h"
#include "outside/LocalRemoteConfig.h"
#include "outside/ServiceResults.h"
#include "tests/game/GameProcess.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/TempDataDir.h"

// Damaged versions of every file the game reads from its data folder, fed to
// the load path each goes through in the game. Deterministic: the damage is
// drawn from a seeded source. Every version must load without a crash (the
// sanitizer build runs this too), give the defaults or the file's valid
// content, keep the bad file and name it in a warning; then the game plays a
// minute on a folder full of such files.

namespace {

using engine::Files;
using engine::Json;

constexpr std::uint64_t kSeed = 1412;
constexpr const char* kRecords[] = {"ShooterSave", "TutorialSave", "StockSave", "Popup_Global",
                                    "Settings",    "GlobalMain",   "IngameMain"};
const std::string kBom(KivCore::KDiscWriter::ByteOrderMark);

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Every member value reachable from the top, by JSON pointer, at most two deep.
void CollectMembers(const Json& value, const std::string& at, int depth, std::vector<std::string>& out) {
    if (depth > 2) return;
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            std::string path = at + "/" + it.key();
            out.push_back(path);
            CollectMembers(it.value(), path, depth + 1, out);
        }
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size() && i < 3; ++i) {
            std::string path = at + "/" + std::to_string(i);
            out.push_back(path);
            CollectMembers(value[i], path, depth + 1, out);
        }
    }
}

// A few hundred damaged versions of `valid` (a JSON object's text, with or
// without the byte-order mark).
std::vector<std::string> Damage(const std::string& valid, engine::Random& random) {
    std::vector<std::string> out;
    const bool bom = valid.starts_with(kBom);
    const std::string body = bom ? valid.substr(kBom.size()) : valid;
    const std::string mark = bom ? kBom : "";
    // Cut at many lengths.
    for (int i = 0; i < 80; ++i) out.push_back(valid.substr(0, valid.size() * static_cast<size_t>(i) / 80));
    // Flipped bytes, one to three each.
    for (int i = 0; i < 120; ++i) {
        std::string s = valid;
        for (int k = 0, n = 1 + random.IntInRange(0, 3); k < n; ++k)
            s[random.Index(s.size())] ^= static_cast<char>(1 << random.IntInRange(0, 8));
        out.push_back(s);
    }
    // A member of the wrong type, or a number out of every range; literals
    // JSON does not allow go in as text.
    Json parsed = engine::ParseJson(body).value;
    std::vector<std::string> members;
    CollectMembers(parsed, "", 0, members);
    const std::vector<Json> values = {"x",
                                      1,
                                      -1,
                                      1.5,
                                      true,
                                      nullptr,
                                      Json::array(),
                                      Json::object(),
                                      1e308,
                                      -1e308,
                                      3e38,
                                      2147483648LL,
                                      -2147483649LL,
                                      18446744073709551615ULL,
                                      "\xF0\x9F\x92\xA3"};
    const char* const literals[] = {
        "NaN",  "Infinity", "-Infinity", "1e400",      "-1e400", "1e-400", "123456789012345678901234567890",
        "0x10", "01",       "+1",        "\"\\ud800\""};
    for (int i = 0; i < 100 && !members.empty(); ++i) {
        Json changed = parsed;
        const std::string& member = members[random.Index(members.size())];
        if (random.Chance(0.7f)) {
            changed[Json::json_pointer(member)] = values[random.Index(values.size())];
            out.push_back(mark + engine::DumpJson(changed));
        } else {
            changed[Json::json_pointer(member)] = "@@literal@@";
            std::string text = engine::DumpJson(changed);
            text.replace(text.find("\"@@literal@@\""), 13, literals[random.Index(std::size(literals))]);
            out.push_back(mark + text);
        }
    }
    // Deep nesting, whole and as a member.
    for (int depth : {64, 5000, 100000}) {
        out.push_back(mark + Repeat("[", depth) + Repeat("]", depth));
        out.push_back(mark + Repeat("{\"a\":", depth) + "1" + Repeat("}", depth));
        out.push_back(mark + Repeat("[", depth));
        if (!members.empty()) {
            Json changed = parsed;
            changed[Json::json_pointer(members.front())] = "@@deep@@";
            std::string text = engine::DumpJson(changed);
            text.replace(text.find("\"@@deep@@\""), 10, Repeat("[", depth) + Repeat("]", depth));
            out.push_back(mark + text);
        }
    }
    // Invalid UTF-8 in a string, or anywhere.
    for (const char* bad : {"\xFF", "\xC3\x28", "\xED\xA0\x80", "\xC0\xAF", "\xF8\x88\x80\x80\x80", "\x80"}) {
        Json changed = parsed;
        changed["__text"] = "@@utf8@@";
        std::string text = engine::DumpJson(changed);
        text.replace(text.find("@@utf8@@"), 8, bad);
        out.push_back(mark + text);
        std::string s = valid;
        s.insert(random.Index(s.size() + 1), bad);
        out.push_back(s);
    }
    // Byte-order marks missing, doubled, alone or misplaced; nothing at all.
    out.push_back(body);
    out.push_back(kBom + kBom + body);
    out.push_back(kBom);
    out.push_back(body.substr(0, body.size() / 2) + kBom + body.substr(body.size() / 2));
    out.push_back("");
    out.push_back(std::string("\0\0\0\0", 4));
    out.push_back("null");
    out.push_back("[]");
    out.push_back("\"text\"");
    out.push_back(Repeat(" ", 1000));
    return out;
}

class BadInputTest : public ::testing::Test {
protected:
    BadInputTest() {
        // The flushes of every write are not what this test is about; a
        // memory file system, where there is one, keeps it fast.
        if (std::filesystem::is_directory("/dev/shm")) {
            if (const char* tmp = std::getenv("TMPDIR")) previousTmp_ = tmp;
            setenv("TMPDIR", "/dev/shm", 1);
        }
        folder_.emplace();
        if (previousTmp_)
            setenv("TMPDIR", previousTmp_->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

    const testsupport::TempDataDir& Folder() const { return *folder_; }
    std::filesystem::path File(const std::string& name) const { return folder_->File(name); }

    void Empty() {
        std::error_code ec;
        std::filesystem::permissions(Folder().Path(), std::filesystem::perms::owner_all, ec);
        for (const auto& entry : std::filesystem::directory_iterator(Folder().Path()))
            std::filesystem::remove_all(entry.path());
    }

    // The kept-aside copies of `name` in the folder, contents by file name.
    std::vector<std::string> KeptAside(const std::string& name) const {
        std::vector<std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(Folder().Path())) {
            std::string file = entry.path().filename().string();
            if (file.starts_with(name + ".") && file.ends_with(".bad")) kept.push_back(file);
        }
        return kept;
    }

    // Puts `contents` in place of `name` ("" with asFolder: a folder there
    // instead), optionally in a folder made read-only.
    void Place(const std::string& name, const std::string& contents, bool asFolder, bool readOnly) {
        Empty();
        if (asFolder)
            std::filesystem::create_directory(File(name));
        else
            ASSERT_TRUE(Files::WriteWhole(File(name), contents, Files::Mode::Atomic));
        if (readOnly)
            std::filesystem::permissions(
                Folder().Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }

    using Check =
        std::function<void(const std::string& input, bool keptAside, const testsupport::LogRecorder& log)>;

    // Runs every damaged version of `valid` for file `name` through `load`,
    // then `check` with whether the file was kept aside and what was logged.
    // Returns how many versions were kept aside.
    int Feed(const std::string& name, const std::string& valid, const std::function<void()>& load,
             const Check& check) {
        engine::Random random(kSeed);
        std::vector<std::string> versions = Damage(valid, random);
        EXPECT_GE(versions.size(), 200u);
        const bool failedBefore = HasFailure();
        int kept = 0;
        for (size_t i = 0; i <= versions.size() + 1; ++i) {
            const bool asFolder = i == versions.size();
            const bool readOnly = i == versions.size() + 1;
            const std::string input = asFolder ? "" : versions[readOnly ? 0 : i];
            SCOPED_TRACE(name + " version " + std::to_string(i));
            Place(name, input, asFolder, readOnly);
            if (HasFatalFailure()) return kept;
            testsupport::LogRecorder log;
            load();
            std::vector<std::string> aside = KeptAside(name);
            EXPECT_LE(aside.size(), 1u);
            const bool wasKept = !aside.empty();
            if (wasKept) {
                ++kept;
                if (!asFolder) {
                    EXPECT_EQ(Files::Read(File(aside[0])).contents, input);
                }
                EXPECT_TRUE(log.Contains(File(name).string())) << "the warning names the file";
            }
            check(input, wasKept, log);
            if (HasFailure() && !failedBefore) break;  // one clear failure, not hundreds
        }
        return kept;
    }

    std::optional<std::string> previousTmp_;
    std::optional<testsupport::TempDataDir> folder_;  // also keeps the environment's folder away
};

// The seven records, preferences.json and remote_config.json as a fresh game
// writes them (remote_config.json is the publisher's: an example of its form).
struct ValidFiles {
    std::vector<std::pair<std::string, std::string>> records;
    std::string preferences;
    std::string remoteConfig = R"({"mt_interstitial_interval":30,"mt_rewarded_enabled":true,"mt_name":"x"})";
};

ValidFiles FreshFiles() {
    testsupport::TempDataDir folder;
    EXPECT_EQ(gametest::RunGame(folder.Path().string(), "4"), 0);
    ValidFiles files;
    for (const char* record : kRecords)
        files.records.emplace_back(record, Files::Read(folder.File(std::string(record) + ".kiv")).contents);
    files.preferences = Files::Read(folder.File(engine::Preferences::kFileName)).contents;
    return files;
}

TEST_F(BadInputTest, EveryFileOfTheDataFolderSurvivesHundredsOfDamagedVersionsAndTheGamePlaysOn) {
    const ValidFiles valid = FreshFiles();
    ASSERT_FALSE(HasFailure());
    engine::DataFolder::SetOverride(Folder().Path());

    for (const auto& [record, text] : valid.records) {
        ASSERT_TRUE(text.starts_with(kBom + "{")) << record << ": " << text;
        const std::string file = record + ".kiv";
        // The defaults as a first start writes them.
        Empty();
        KivCore::KSaver::Clear();
        ASSERT_NE(KivCore::KSaver::FindSaveDataByPath(record), nullptr) << record;
        const std::string defaults = Files::Read(File(file)).contents;
        KivCore::KBaseSave* live = nullptr;
        int kept = Feed(
            file, text,
            [&] {
                KivCore::KSaver::Clear();
                live = KivCore::KSaver::FindSaveDataByPath(record);
            },
            [&](const std::string& input, bool keptAside, const testsupport::LogRecorder&) {
                ASSERT_NE(live, nullptr);
                if (keptAside) {
                    EXPECT_EQ(Files::Read(File(file)).contents, defaults);
                    return;
                }
                // Taken as valid: left as it was, and what it loaded saves
                // and loads again without complaint.
                EXPECT_EQ(Files::Read(File(file)).contents, input);
                testsupport::LogRecorder again;
                live->Save();
                KivCore::KSaver::Clear();
                KivCore::KSaver::FindSaveDataByPath(record);
                EXPECT_TRUE(KeptAside(file).empty()) << Files::Read(File(file)).contents;
                EXPECT_TRUE(again.Lines().empty()) << again.Lines().front().text;
            });
        EXPECT_GT(kept, 100) << file << ": most damage must be noticed";
    }
    KivCore::KSaver::Clear();

    std::optional<engine::Preferences> prefs;
    int keptPrefs = Feed(
        engine::Preferences::kFileName, valid.preferences,
        [&] { prefs.emplace(File(engine::Preferences::kFileName)); },
        [&](const std::string&, bool keptAside, const testsupport::LogRecorder&) {
            if (keptAside || !Files::Read(File(engine::Preferences::kFileName)).Ok()) return;
            EXPECT_TRUE(prefs->Save());
            testsupport::LogRecorder again;
            engine::Preferences reread(File(engine::Preferences::kFileName));
            EXPECT_TRUE(again.Lines().empty()) << again.Lines().front().text;
        });
    EXPECT_GT(keptPrefs, 100) << "most damage must be noticed";

    // The publisher's file is never moved: a malformed one fails the fetch,
    // naming the file, and the defaults stay in force.
    std::optional<outside::LocalRemoteConfig> config;
    std::string fetchProblem;
    int warned = 0;
    int keptRemote = Feed(
        outside::LocalRemoteConfig::kFileName, valid.remoteConfig,
        [&] {
            fetchProblem.clear();
            config.emplace(0);
            config->SetDefaults({{"mt_interstitial_interval", int64_t{45}}}, {});
            config->Fetch(0, [&](bool, std::string problem) { fetchProblem = std::move(problem); });
            config->Activate({});
            while (outside::ServiceResults::Drain() > 0) {
            }
        },
        [&](const std::string& input, bool keptAside, const testsupport::LogRecorder&) {
            EXPECT_FALSE(keptAside);
            const auto file = File(outside::LocalRemoteConfig::kFileName);
            if (fetchProblem.find(file.string()) != std::string::npos) {
                ++warned;
                EXPECT_EQ(config->GetValue("mt_interstitial_interval").AsLong(), 45);
            }
            EXPECT_TRUE(std::filesystem::exists(file)) << "the file is kept";
            if (std::filesystem::is_regular_file(file)) {
                EXPECT_EQ(Files::Read(file).contents, input);
            }
        });
    EXPECT_EQ(keptRemote, 0);
    EXPECT_GT(warned, 100) << "most damage must be warned about";
    engine::DataFolder::ClearOverride();

    // Then a folder with one damaged version of each at once: the game starts
    // and plays a minute of game time.
    Empty();
    for (const auto& [record, text] : valid.records)
        ASSERT_TRUE(Files::WriteWhole(File(record + ".kiv"), text.substr(0, text.size() / 2)));
    ASSERT_TRUE(Files::WriteWhole(File(engine::Preferences::kFileName), "{\"CURRENT_LEVEL\":"));
    ASSERT_TRUE(
        Files::WriteWhole(File(outside::LocalRemoteConfig::kFileName), "{\"mt_interstitial_interval\":"));
    testsupport::LogRecorder log;
    ASSERT_EQ(gametest::RunGame(Folder().Path().string(), "60", &log), 0);
    for (const auto& [record, text] : valid.records) {
        EXPECT_EQ(Files::Read(File(record + ".kiv.bad")).contents, text.substr(0, text.size() / 2)) << record;
        EXPECT_TRUE(log.Contains(File(record + ".kiv").string())) << record;
    }
    EXPECT_TRUE(Files::Exists(File(std::string(engine::Preferences::kFileName) + ".bad")));
    EXPECT_TRUE(log.Contains("[RemoteConfig] Failed to fetch remote config data: " +
                             File("remote_config.json").string() + " is malformed"));
}

}  // namespace
