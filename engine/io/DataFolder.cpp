#include "engine/io/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/app/AppIdentity.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    std::optional<std::filesystem::path> override;
    std::filesystem::path lastFailed;
};

State& GetState() {
    static State state;
    return state;
}

const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::filesystem::path HomeFolder() {
    if (const char* home = NonEmptyEnv("HOME")) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return std::filesystem::current_path();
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
    if (const char* dir = NonEmptyEnv(app.DataDirVariable().c_str())) return dir;
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME")) return std::filesystem::path(xdg) / app.folderName;
    return HomeFolder() / ".local" / "share" / app.folderName;
}

std::filesystem::path DataFolder::Path() {
    std::filesystem::path folder = Resolve();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec && !std::filesystem::is_directory(folder)) {
        std::lock_guard lock(GetState().mutex);
        if (GetState().lastFailed != folder) {
            GetState().lastFailed = folder;
            Log::Error("cannot create data folder " + folder.string() + ": " + ec.message());
        }
    }
    return folder;
}

}  // namespace engine
