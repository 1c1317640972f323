#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace engine {

// The whole text of a file, byte for byte; nullopt when it cannot be opened.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

// Reads `file` and hands its text to `parse(text, error)`, which answers an optional value. Either
// failure leaves `error` naming the file: "<file>: cannot be read" or "<file>: <parse's error>".
template <class Parse>
auto ParseTextFile(const std::filesystem::path& file, std::string& error, Parse&& parse)
    -> decltype(parse(std::string(), error)) {
    auto text = ReadTextFile(file);
    if (!text) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    auto value = std::forward<Parse>(parse)(*text, error);
    if (!value) error = file.string() + ": " + error;
    return value;
}

}  // namespace engine
