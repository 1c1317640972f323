/*
 * Turns the JSON text of the sprite table into a lookup from name to colour and caption, all or
 * nothing. Parse checks the rows in order and throws at the first bad one; its single catch turns
 * that into the error text and an empty result, so a caller never sees a half-filled table. Load
 * runs the same Parse on a file's text.
 */
#include "content/ui/SpriteTintTable.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/TextFile.h"

namespace content {

std::optional<engine::SpriteTints> SpriteTintTable::Parse(const std::string& text, std::string& error) {
    using nlohmann::json;
    try {
        // Broken syntax and a missing "data" key throw from the library itself and end in the same
        // catch as the row errors.
        const json j = json::parse(text);
        const json& rows = j.at("data");
        if (!rows.is_array()) throw std::runtime_error("data: must be a list");
        engine::SpriteTints tints;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string where = "data[" + std::to_string(i) + "]";
            const json& row = rows[i];
            // The contains tests must come before the reads: operator[] on a const json needs the
            // key to exist.
            if (!row.is_object() || !row.contains("sprite") || !row["sprite"].is_string() || !row.contains("color") ||
                !row["color"].is_string())
                throw std::runtime_error(where + ": needs texts sprite and color");
            const std::string name = row["sprite"].get<std::string>();
            if (name.empty()) throw std::runtime_error(where + ".sprite: is empty");
            engine::Color color;
            if (!engine::ColorUtility::TryParseHtmlString(row["color"].get<std::string>(), color))
                throw std::runtime_error(where + ".color: not a colour like \"#A0522D\"");
            std::string caption;
            if (row.contains("caption")) {
                if (!row["caption"].is_string()) throw std::runtime_error(where + ".caption: must be a text");
                caption = row["caption"].get<std::string>();
            }
            // A second row would silently win over the first: say which name is doubled.
            if (tints.Find(name)) throw std::runtime_error(where + ".sprite: \"" + name + "\" has a row already");
            tints.Set(name, color, std::move(caption));
        }
        return tints;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::optional<engine::SpriteTints> SpriteTintTable::Load(const std::filesystem::path& file, std::string& error) {
    return engine::ParseTextFile(file, error, &SpriteTintTable::Parse);
}

}  // namespace content
