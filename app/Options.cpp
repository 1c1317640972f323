/*
 * Turns the command line into an Options value, or into one error message. ParseOptions walks the
 * arguments once from left to right; flags that take a value pull in the next argument, and
 * numeric text goes through ParseNumber before its range is checked. The first bad argument ends
 * the parse with nullopt, and a rule that spans two flags is checked only after the loop. When a
 * flag is repeated, the later one wins.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>

namespace {
// Succeeds only when the whole string is one number, so "12x" fails in both branches. On failure
// out may already hold the parsed prefix (12 for an integer), which is why callers parse into a
// local and copy it to Options after the check.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    if (s.empty()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        try {
            // stod stops quietly at the first character it cannot use and also accepts "inf" and
            // "nan", so the length and isfinite checks are both needed. It throws on text without
            // a number or out of range.
            size_t used = 0;
            double v = std::stod(s, &used);
            if (used != s.size() || !std::isfinite(v)) return false;
            out = static_cast<T>(v);
            return true;
        } catch (...) {
            return false;
        }
    } else {
        // from_chars skips no blanks and takes no leading plus, and it reports overflow through ec
        // instead of wrapping.
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size();
    }
}
}  // namespace

// The defaults quoted here are plain text; keep them in step with the initialisers in Options.
const char* Usage() {
    return "usage: game [options]\n"
           "  --headless           run without a window (same simulation, fixed time steps)\n"
           "  --frames N           quit after N frames\n"
           "  --seconds S          quit after S seconds of unscaled frame time\n"
           "  --dt S               headless frame step in seconds (default 1/60)\n"
           "  --realtime           pace headless frames to the wall clock\n"
           "  --seed N             seed of the global random generator (logged at start)\n"
           "  --data-dir PATH      folder for saves and logs (default $XDG_DATA_HOME/emberwood)\n"
           "  --log                keep developer logging on\n"
           "  --offline            act as a device without network\n"
           "  --auto-close         tap each open panel's own button about 1 s after it shows (test aid)\n"
           "  --screenshot PATH    with --frames N: render N frames, write a PNG, exit\n"
           "  --width W --height H window size (default 1280x720)\n"
           "  --fullscreen         start full screen\n"
           "  --mute               no sound output\n"
           "  --help               this text\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances the loop's own index, so the value is not read again as a flag. Whatever
        // follows is taken, even another flag: "--data-dir --log" sets the path to "--log". The
        // reference a still names the flag afterwards.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--realtime") o.realtime = true;
        else if (a == "--log") o.log = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--mute") o.mute = true;
        else if (a == "--offline") o.offline = true;
        else if (a == "--auto-close") o.autoClose = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--frames") {
            long long n = 0;
            if (!value(v)) return std::nullopt;
            // The comma operator sets error first and then returns nullopt.
            if (!ParseNumber(v, n) || n < 0) return error = "--frames needs a whole number >= 0, not '" + v + "'", std::nullopt;
            o.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, s) || s < 0) return error = "--seconds needs a number >= 0, not '" + v + "'", std::nullopt;
            o.seconds = s;
        } else if (a == "--dt") {
            float s = 0;
            if (!value(v)) return std::nullopt;
            // The check sees the value already narrowed to float, so a tiny input such as 1e-60
            // becomes 0 and is refused.
            if (!ParseNumber(v, s) || s <= 0 || s > 1) return error = "--dt needs a number in (0, 1], not '" + v + "'", std::nullopt;
            o.dt = s;
        } else if (a == "--seed") {
            std::uint32_t s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, s)) return error = "--seed needs a whole number 0..4294967295, not '" + v + "'", std::nullopt;
            o.seed = s;
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) return error = "--data-dir needs a path", std::nullopt;
            o.dataDir = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            o.screenshot = v;
        } else if (a == "--width" || a == "--height") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, n) || n < 64 || n > 16384) return error = a + " needs a size in pixels, not '" + v + "'", std::nullopt;
            (a == "--width" ? o.width : o.height) = n;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Tests whether a frame count was given, not its value, so "--frames 0" passes. Running after
    // the loop lets the two flags come in either order.
    if (!o.screenshot.empty() && !o.frames) {
        error = "--screenshot needs --frames N";
        return std::nullopt;
    }
    return o;
}
