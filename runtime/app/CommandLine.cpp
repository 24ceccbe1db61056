/*
 * Parses the program's arguments into options or a single error message, and prints the usage
 * text. Arguments are read left to right, each flag pulling in its own value, and parsing stops at
 * the first problem. After a clean pass the data folder and screenshot paths are made absolute.
 * The flag table feeds only the usage text, while the parser has its own branch for each flag, so
 * a new flag needs both.
 */
#include "runtime/app/CommandLine.h"

#include <filesystem>

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <string_view>

namespace runtime {

namespace {

// The whole text must be the number. from_chars stops at the first character it cannot use, so
// "12x" fails the end check; it also takes no leading space or plus sign, and reports overflow
// through `ec`.
bool parseInteger(std::string_view text, long long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    std::size_t used = 0;
    // stod throws both for text with no number and for one out of range; either counts as a bad
    // value here.
    try {
        out = std::stod(text, &used);
    } catch (...) {
        return false;
    }
    // Trailing text such as "0.5s" leaves `used` short of the size. The finite check drops "inf"
    // and "nan", which stod accepts.
    return used == text.size() && std::isfinite(out);
}

}  // namespace

const std::vector<CommandLineFlag>& commandLineFlags() {
    static const std::vector<CommandLineFlag> flags{
        {"--headless", "", "no window: draw offscreen in fixed frame steps, back to back with --frames, else at the frame rate"},
        {"--frames", "N", "stop after N frames (N >= 1) and exit with status 0"},
        {"--data-dir", "DIR", "the folder for saves and logs (default $XDG_DATA_HOME/sudoku or ~/.local/share/sudoku)"},
        {"--settings", "FILE", "settings JSON: server hosts, keys and other values; without hosts the game runs offline"},
        {"--screenshot", "FILE", "write a PNG of the last frame before exiting"},
        {"--fixed-step", "SECONDS", "every frame lasts exactly this long (above 0, at most 10)"},
        {"--help", "", "print this list and exit (also -h)"},
    };
    return flags;
}

std::string commandLineUsage() {
    std::string text = "usage: sudoku [options]\n";
    for (const CommandLineFlag& f : commandLineFlags()) {
        const std::string left = f.value.empty() ? f.name : f.name + " " + f.value;
        // The column is 22 wide and the longest entry, "--fixed-step SECONDS", takes 20, so the
        // help texts line up. A longer entry would push its own help out of line.
        text += fmt::format("  {:<22}{}\n", left, f.help);
    }
    text += "Both \"--flag value\" and \"--flag=value\" are accepted.\n";
    return text;
}

CommandLineResult parseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parseCommandLine(args);
}

// On an error the options read so far stay in the result, so check ok() before using them.
CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult r;
    CommandLine& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Only arguments starting with "--" are split, and at the first "=": "--settings=a=b.json"
        // gives the value "a=b.json".
        if (const auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        auto value = [&](std::string& out) -> bool {
            if (inlineValue) {
                out = *inlineValue;
            } else if (i + 1 < args.size()) {
                // Moving `i` on makes the main loop skip the value. The next argument is taken
                // whatever it starts with, so "--frames -1" reaches the range check and gets its
                // message.
                out = args[++i];
            } else {
                r.error = fmt::format("{} needs a value", flag);
                return false;
            }
            // Catches "--settings=" as well as an empty argument, since an empty path elsewhere
            // means the flag was not given.
            if (out.empty()) {
                r.error = fmt::format("{} needs a value", flag);
                return false;
            }
            return true;
        };
        auto noValue = [&]() -> bool {
            // Tests that an inline value is present, not what it holds, so "--headless=" is
            // refused just like "--headless=1".
            if (inlineValue) r.error = fmt::format("{} takes no value", flag);
            return !inlineValue;
        };

        std::string v;
        if (flag == "--headless") {
            if (!noValue()) return r;
            o.headless = true;
        } else if (flag == "--help" || flag == "-h") {
            if (!noValue()) return r;
            o.help = true;
        } else if (flag == "--frames") {
            if (!value(v)) return r;
            long long n = 0;
            if (!parseInteger(v, n) || n < 1) {
                r.error = fmt::format("--frames wants a whole number of at least 1, not \"{}\"", v);
                return r;
            }
            o.frames = n;
        } else if (flag == "--fixed-step") {
            if (!value(v)) return r;
            double s = 0;
            // NaN would slip past both comparisons; parseNumber has already refused it.
            if (!parseNumber(v, s) || s <= 0.0 || s > 10.0) {
                r.error = fmt::format("--fixed-step wants seconds above 0 and at most 10, not \"{}\"", v);
                return r;
            }
            o.fixedStep = s;
        } else if (flag == "--data-dir") {
            if (!value(o.dataDir)) return r;
        } else if (flag == "--settings") {
            if (!value(o.settingsFile)) return r;
        } else if (flag == "--screenshot") {
            if (!value(o.screenshotFile)) return r;
        } else if (flag.rfind("-", 0) == 0) {
            // Quotes the argument as typed, since `flag` may have lost its "=value" part.
            r.error = fmt::format("unknown option \"{}\"", args[i]);
            return r;
        } else {
            r.error = fmt::format("unexpected argument \"{}\"", args[i]);
            return r;
        }
    }
    // Taken from the folder the program started in, whatever folder later code works from, and
    // so file addresses made from them name the same files.
    for (std::string* path : {&o.dataDir, &o.screenshotFile}) {
        // Empty stands for "not given"; Host then picks the default data folder or skips the
        // screenshot.
        if (path->empty()) continue;
        std::error_code ec;
        const auto absolute = std::filesystem::absolute(*path, ec);
        if (!ec) *path = absolute.lexically_normal().string();
    }
    return r;
}

}  // namespace runtime
