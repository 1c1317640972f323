/*
 * Turns map text into JSON and back into one fixed layout, and moves text from and to disk. Write
 * does the layout by recursion; FormatMap starts it at indent 0 and adds the last newline.
 * Failures come back as a false or empty result with `error` filled, and a parser exception is
 * turned into that form too.
 */
#include "tools/SceneTools/MapJson.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace scenetools {
namespace {

bool Flat(const Json& j) {
    for (const auto& member : j)
        if (member.is_structured()) return false;
    return true;
}

// `indent` is the column of the line the value starts on; spread members go two further in. For
// example {"a":1,"b":[{"c":2}]} is not flat, so a and b get a line each and b spreads too, while
// {"c": 2} stays on one line inside it.
void Write(const Json& j, int indent, std::string& out) {
    if (!j.is_structured()) {
        out += j.dump();
        return;
    }
    const bool object = j.is_object();
    const char open = object ? '{' : '[', close = object ? '}' : ']';
    if (j.empty()) {
        out += open;
        out += close;
        return;
    }
    if (Flat(j)) {
        out += open;
        bool first = true;
        if (object) {
            for (const auto& [key, value] : j.items()) {
                if (!first) out += ", ";
                first = false;
                // The key goes through dump as well, which adds the quotes and escapes it.
                out += Json(key).dump() + ": " + value.dump();
            }
        } else {
            for (const auto& value : j) {
                if (!first) out += ", ";
                first = false;
                out += value.dump();
            }
        }
        out += close;
        return;
    }
    const std::string pad(static_cast<std::size_t>(indent + 2), ' ');
    out += open;
    out += '\n';
    bool first = true;
    auto member = [&](const std::string* key, const Json& value) {
        if (!first) out += ",\n";
        first = false;
        out += pad;
        if (key) out += Json(*key).dump() + ": ";
        Write(value, indent + 2, out);
    };
    if (object) {
        for (const auto& [key, value] : j.items()) member(&key, value);
    } else {
        for (const auto& value : j) member(nullptr, value);
    }
    out += '\n';
    out += std::string(static_cast<std::size_t>(indent), ' ');
    out += close;
}

}  // namespace

std::string FormatMap(const Json& map) {
    std::string out;
    Write(map, 0, out);
    out += '\n';
    return out;
}

std::optional<Json> ParseMap(const std::string& text, const std::string& file, std::string& error) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        error = file + ": not JSON: " + e.what();
        return std::nullopt;
    }
}

bool ReadFile(const std::filesystem::path& file, std::string& text, std::string& error) {
    // Binary keeps line endings as they are, so a caller can compare the text byte for byte with
    // FormatMap's result.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        // Pushes buffered text out before the test, since a full disk may show in the stream's
        // state only then.
        out.flush();
        if (!out) {
            error = tmp.string() + ": cannot be written";
            std::error_code ignored;
            std::filesystem::remove(tmp, ignored);
            return false;
        }
    }
    std::error_code ec;
    // The block above has closed the stream by now; Windows can refuse to rename a file that is
    // still open.
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        error = file.string() + ": cannot be replaced: " + ec.message();
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace scenetools
