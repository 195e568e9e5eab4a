/*
 * Makes and removes a scratch folder, and formats numbers and table rows for the results.
 */
#include "bench/play/BenchSupport.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace play {

ScratchFolder::ScratchFolder(const std::string& prefix) {
    // mkdtemp overwrites the X's in place, so it gets a writable copy that ends in a null
    // character.
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // On failure path_ stays empty, and the destructor then removes nothing.
    if (mkdtemp(buffer.data())) path_ = buffer.data();
}

ScratchFolder::~ScratchFolder() {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

void PrintTableRow(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    static bool first = true;
    std::printf("| %s | %s | %s | %s |\n", a.c_str(), b.c_str(), c.c_str(), d.c_str());
    if (first) std::printf("|---|---|---|---|\n");
    first = false;
    std::fflush(stdout);
}

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace play
