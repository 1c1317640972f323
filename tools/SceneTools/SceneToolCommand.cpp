/*
 * Runs one map edit from command line to disk. ParseArgs fills Options and rejects bad
 * combinations, so the later steps can rely on them. RunSceneTool then reads, parses and validates
 * the file, edits the JSON in memory, lays it out as text and validates that text again. The file
 * is written last, so an error at an earlier step leaves it as it was.
 */
#include "tools/SceneTools/SceneToolCommand.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "tools/SceneTools/ItemSpawnAssistant.h"
#include "tools/SceneTools/MapJson.h"
#include "tools/SceneTools/TreeReplacerTool.h"

namespace scenetools {
namespace {

constexpr int kDone = 0, kOtherLayout = 1, kBadInput = 2;

std::optional<double> Number(std::string_view s) {
    double v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole string must be used up, so "12abc" fails although 12 was read. from_chars also
    // accepts "inf" and "nan", which the finite test turns away.
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// What ParseArgs gathered. `families` is a list so that a second family option can be noticed and
// refused, and `at` stays empty until --at is given, because 0,0 is a valid place.
struct Options {
    std::string command, file;
    bool check = false, dryRun = false;
    std::vector<std::pair<std::string, std::string>> replacements;
    int batch = 200;
    std::vector<std::pair<ItemSpawnAssistant::Family, std::string>> families;
    std::optional<std::pair<double, double>> at;
};

bool ParseArgs(const std::vector<std::string>& args, Options& o, std::string& error) {
    if (args.empty()) {
        error = "no command";
        return false;
    }
    o.command = args[0];
    if (o.command != "format" && o.command != "replace-trees" && o.command != "place-item") {
        error = "unknown command " + o.command;
        return false;
    }
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves `i` onto it, so the loop doesn't
        // read it again as an option or a file.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        // Options are tied to their command here; with another command they fall through to the
        // "unknown option" branch below.
        if (a == "--check" && o.command == "format") {
            o.check = true;
        } else if (a == "--dry-run") {
            o.dryRun = true;
        } else if (a == "--map" && o.command == "replace-trees") {
            if (!value(v)) return false;
            // One --map takes several pairs. In "--map A=B C=D forest.json" the loop takes both
            // pairs and stops at forest.json, which has no '=' and is left for the outer loop as
            // the map file.
            for (;;) {
                const auto eq = v.find('=');
                // Splits at the first '=' and refuses an empty side, so "=B" and "A=" both fail.
                // Whether the names are tree types is checked later, in TreeReplacerTool::Run.
                if (eq == std::string::npos || eq == 0 || eq + 1 == v.size()) {
                    error = "--map " + v + ": FROM=TO expected";
                    return false;
                }
                o.replacements.emplace_back(v.substr(0, eq), v.substr(eq + 1));
                if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0 && args[i + 1].find('=') != std::string::npos)
                    v = args[++i];
                else
                    break;
            }
        } else if (a == "--batch" && o.command == "replace-trees") {
            if (!value(v)) return false;
            auto n = Number(v);
            // The upper bound keeps the cast to int in range, and floor refuses fractions: "2.5"
            // fails, while "1e3" passes as 1000.
            if (!n || *n < 1 || *n > 1e6 || std::floor(*n) != *n) {
                error = "--batch " + v + ": a whole number from 1 expected";
                return false;
            }
            o.batch = static_cast<int>(*n);
        } else if (o.command == "place-item" && (a == "--weapon" || a == "--food" || a == "--fuel" || a == "--trading")) {
            if (!value(v)) return false;
            using F = ItemSpawnAssistant::Family;
            o.families.emplace_back(a == "--weapon" ? F::Weapon : a == "--food" ? F::Food : a == "--fuel" ? F::Fuel : F::Trading, v);
        } else if (a == "--at" && o.command == "place-item") {
            if (!value(v)) return false;
            const auto comma = v.find(',');
            // With no comma both stay empty and the option fails. "3,-4.5" gives x 3 and z -4.5;
            // "1,2,3" fails because "2,3" is not one number.
            auto x = comma == std::string::npos ? std::nullopt : Number(std::string_view(v).substr(0, comma));
            auto z = comma == std::string::npos ? std::nullopt : Number(std::string_view(v).substr(comma + 1));
            if (!x || !z) {
                error = "--at " + v + ": X,Z expected";
                return false;
            }
            o.at = std::pair{*x, *z};
        } else if (a.rfind("--", 0) == 0) {
            error = "unknown option " + a + " for " + o.command;
            return false;
        } else if (o.file.empty()) {
            o.file = a;
        } else {
            error = "one map file expected, got also " + a;
            return false;
        }
    }
    if (o.file.empty()) {
        error = "no map file";
        return false;
    }
    if (o.command == "replace-trees" && o.replacements.empty()) {
        error = "replace-trees needs --map FROM=TO";
        return false;
    }
    if (o.command == "place-item") {
        // Counts uses, not kinds, so giving --food twice is refused as well.
        if (o.families.size() != 1) {
            error = "place-item needs exactly one of --weapon, --food, --fuel, --trading";
            return false;
        }
        if (!o.at) {
            error = "place-item needs --at X,Z";
            return false;
        }
    }
    return true;
}

}  // namespace

const char* SceneToolUsage() {
    return "usage: scenetool format [--check] [--dry-run] MAP\n"
           "       scenetool replace-trees --map FROM=TO... [--batch N] [--dry-run] MAP\n"
           "       scenetool place-item (--weapon|--food|--fuel|--trading) ID --at X,Z [--dry-run] MAP\n";
}

int RunSceneTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 const MapValidator& validate) {
    Options o;
    std::string error;
    if (!ParseArgs(args, o, error)) {
        err << "scenetool: " << error << "\n" << SceneToolUsage();
        return kBadInput;
    }
    std::string text;
    if (!ReadFile(o.file, text, error)) {
        err << "scenetool: " << error << "\n";
        return kBadInput;
    }
    auto map = ParseMap(text, o.file, error);
    if (!map || !map->is_object()) {
        err << "scenetool: " << (map ? o.file + ": not a map object" : error) << "\n";
        return kBadInput;
    }
    // Checked before the edit so that an entry that was already bad is reported against the file
    // and not blamed on the edit. An empty validator skips both checks.
    if (validate && !validate(text, error)) {
        err << "scenetool: " << o.file << ": " << error << "\n";
        return kBadInput;
    }

    if (o.command == "replace-trees") {
        TreeReplacerTool tool;
        tool.batchSize = o.batch;
        // A type named twice keeps the last pair given.
        for (const auto& [from, to] : o.replacements) tool.replacements[from] = to;
        std::string log;
        if (!tool.Run(*map, log, error)) {
            err << "scenetool: " << o.file << ": " << error << "\n";
            return kBadInput;
        }
        out << log;
    } else if (o.command == "place-item") {
        bool placed = false;
        // ParseArgs let place-item through only with exactly one family and a position, so front()
        // and `at` can be used without a test.
        const auto& [family, id] = o.families.front();
        if (!ItemSpawnAssistant::SpawnItem(*map, family, id, o.at->first, o.at->second, placed, error)) {
            err << "scenetool: " << o.file << ": " << error << "\n";
            return kBadInput;
        }
        out << (placed ? "placed " + id + "\n" : std::string("None: nothing placed\n"));
    }

    const std::string result = FormatMap(*map);
    // Only `format` can set this, so the map is unedited and any difference is one of layout. It
    // returns before the dry run and the write, so a check leaves the file alone.
    if (o.check) {
        if (result == text) return kDone;
        err << "scenetool: " << o.file << ": not in the tool's layout (run scenetool format on it)\n";
        return kOtherLayout;
    }
    // Validates the very text that would be written, and does so for a dry run too.
    if (validate && !validate(result, error)) {
        err << "scenetool: the edited map would not load: " << error << "\n";
        return kBadInput;
    }
    // The map goes to the same stream as the log lines above, after them.
    if (o.dryRun) {
        out << result;
        return kDone;
    }
    // An unchanged map is not rewritten, so the file on disk isn't replaced for nothing.
    if (result == text) return kDone;
    if (!WriteFileAtomically(o.file, result, error)) {
        err << "scenetool: " << error << "\n";
        return kBadInput;
    }
    return kDone;
}

}  // namespace scenetools
