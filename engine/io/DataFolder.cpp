/*
 * Picks the data folder from an override, environment variables and the home folder, and creates
 * and checks it on request. Resolve only chooses, Path creates what it chose, and CheckAccess
 * builds on Path. One mutex guards the shared state; it is not recursive, so a method must release
 * it before calling another that locks. Stamp reads the same inputs to tell callers when a path
 * they kept is stale.
 */
#include "engine/io/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/app/AppIdentity.h"
#include "engine/app/ProcessState.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    std::optional<std::filesystem::path> override;
    std::filesystem::path lastFailed;
    // The first Stamp() call finds seen empty and returns 2, so a caller can start from 0 as
    // "nothing kept yet".
    std::uint64_t stamp = 1;
    std::string seen, inputs;  // what Resolve() read last, and room to read it again
};

State& GetState() {
    static State state;
    return state;
}

const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Each fallback covers the one before: without HOME the password entry is used, then the working
// directory, and "." if even that cannot be read.
std::filesystem::path HomeFolder() {
    if (const char* home = NonEmptyEnv("HOME")) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    std::error_code ec;
    auto here = std::filesystem::current_path(ec);
    return ec ? std::filesystem::path(".") : here;
}

}  // namespace

void DataFolder::SetOverride(std::filesystem::path folder) {
    std::lock_guard lock(GetState().mutex);
    if (folder.empty())
        GetState().override.reset();
    else
        GetState().override = std::move(folder);
}

void DataFolder::ClearOverride() {
    SetOverride({});
}

std::filesystem::path DataFolder::Resolve() {
    {
        std::lock_guard lock(GetState().mutex);
        if (GetState().override) return *GetState().override;
    }
    const AppIdentity& app = AppIdentity::Get();
    // dir points into the environment, not into the temporary holding the variable's name, so it
    // stays usable after that is gone.
    if (const char* dir = NonEmptyEnv(app.DataDirVariable().c_str())) return dir;
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME")) return std::filesystem::path(xdg) / app.folderName;
    return HomeFolder() / ".local" / "share" / app.folderName;
}

std::uint64_t DataFolder::Stamp() {
    const AppIdentity& app = AppIdentity::Get();
    char variable[128];
    std::snprintf(variable, sizeof variable, "%s_DATA_DIR", app.envPrefix.c_str());
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    std::string& in = state.inputs;
    in.clear();
    // The terminator is added for an absent value too, so "ab", "c" and "a", "bc" give different
    // keys. Null and empty read alike, as Resolve() takes both for unset.
    auto add = [&in](const char* text) {
        if (text) in += text;
        in += '\0';
    };
    add(state.override ? state.override->c_str() : nullptr);
    add(app.envPrefix.c_str());
    add(app.folderName.c_str());
    for (const char* name : {static_cast<const char*>(variable), "XDG_DATA_HOME", "HOME"})
        add(std::getenv(name));
    if (in != state.seen) {
        // Swapping keeps both buffers and their capacity for the next comparison.
        state.seen.swap(in);
        ++state.stamp;
    }
    return state.stamp;
}

std::filesystem::path DataFolder::Path() {
    std::filesystem::path folder = Resolve();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::error_code statError;
    // An error counts only when no directory stands there after all. Remembering the path keeps
    // repeated calls from logging the same failure.
    if (ec && !std::filesystem::is_directory(folder, statError)) {
        std::lock_guard lock(GetState().mutex);
        if (GetState().lastFailed != folder) {
            GetState().lastFailed = folder;
            Log::Error("cannot create data folder " + folder.string() + ": " + ec.message());
        }
    }
    return folder;
}

IoResult DataFolder::CheckAccess() {
    std::filesystem::path folder = Path();
    std::error_code ec;
    std::filesystem::file_status status = std::filesystem::status(folder, ec);
    auto denied = [&](int error) {
        return IoResult::Failure("cannot use the data folder " + folder.string() + ": " +
                                 std::strerror(error));
    };
    if (ec) {
        // Missing (on a read-only disc, say) reads as an empty folder; only a
        // folder the user may not look into is refused.
        int error = ec.value();
        return error == EACCES || error == EPERM ? denied(error) : IoResult::Success();
    }
    // Listing a folder needs read permission and reaching a file inside needs search permission,
    // so both are asked for.
    if (std::filesystem::is_directory(status) && ::access(folder.c_str(), R_OK | X_OK) != 0 &&
        (errno == EACCES || errno == EPERM))
        return denied(errno);
    return IoResult::Success();
}

}  // namespace engine

// The stamp is not reset along with the override, so a number handed out earlier never comes to
// stand for other inputs.
ENGINE_PROCESS_STATE(0, "DataFolder", [] { engine::DataFolder::ClearOverride(); })
