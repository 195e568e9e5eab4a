/*
 * Reads the arguments from left to right into a PlayOptions and stops at the first mistake, with
 * its reason in error. Rules that concern several options are checked after the loop, so the order
 * of the options does not matter, and a repeated option keeps its last value. After a failure,
 * options read earlier stay set.
 */
#include "bench/play/PlayOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace play {
namespace {

bool ParseMinutes(const std::string& text, double& out) {
    char* end = nullptr;
    // strtod leaves errno alone on success, so an old value has to be cleared first.
    errno = 0;
    double value = std::strtod(text.c_str(), &end);
    // end points at the first character not read, so "5x" stops at the x and is refused. strtod
    // also reads "inf" and "nan", which isfinite turns down.
    if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(value) || value < 0) return false;
    out = value;
    return true;
}

bool ParseSeed(const std::string& text, unsigned long long& out) {
    // strtoull would accept "-1" and return the largest value, so a leading sign is refused here.
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    char* end = nullptr;
    errno = 0;
    unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (*end != '\0' || errno != 0) return false;
    out = value;
    return true;
}

}  // namespace

bool ParsePlayOptions(const std::vector<std::string>& args, PlayOptions& options, std::string& error) {
    bool haveMinutes = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the value and moves i past it, so that the loop does not read
        // it as an option. Null means that error is already set.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " takes " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--minutes") {
            const std::string* v = value("a number of minutes");
            if (!v) return false;
            if (!ParseMinutes(*v, options.minutes)) {
                error = "--minutes takes a non-negative number, not \"" + *v + "\"";
                return false;
            }
            haveMinutes = true;
        } else if (arg == "--seed") {
            const std::string* v = value("a whole number");
            if (!v) return false;
            if (!ParseSeed(*v, options.seed)) {
                error = "--seed takes a non-negative whole number, not \"" + *v + "\"";
                return false;
            }
        } else if (arg == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return false;
            if (v->empty()) {
                error = "--data-dir takes a folder";
                return false;
            }
            options.dataDir = *v;
        } else if (arg == "--layout") {
            options.layout = true;
        } else if (arg == "--check-saves") {
            options.checkSaves = true;
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    // This mode plays nothing, so it does not ask for --minutes.
    if (options.checkSaves) {
        if (options.dataDir.empty()) {
            error = "--check-saves needs --data-dir";
            return false;
        }
        return true;
    }
    // options.minutes has a default, so its value cannot tell whether the option was given.
    if (!haveMinutes) {
        error = "--minutes is required";
        return false;
    }
    return true;
}

}  // namespace play
