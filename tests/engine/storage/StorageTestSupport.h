/*
 * Gives storage tests a folder that disappears with its object, whole-file byte access, and a log
 * sink that records errors while it is in scope. Both classes tie their effect to their lifetime,
 * so destruction order matters: whatever uses the folder should be gone before it is.
 */
#pragma once
// Shared by the storage tests: a scratch folder per test and a capture of log messages.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

namespace storage_test {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "engine-storage-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the
        // pattern holds the real path afterwards.
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Collects error messages for the scope of a test; nothing reaches stderr meanwhile.
class ErrorLog {
public:
    ErrorLog() {
        // The sink captures this, so the object must stay where it is; copying is disabled. Other
        // message types are dropped.
        previous_ = engine::Debug::SetSink([this](engine::LogType type, std::string_view message) {
            if (type == engine::LogType::Error) errors.emplace_back(message);
        });
    }
    // Putting the previous sink back lets captures nest, provided they end in reverse order.
    ~ErrorLog() { engine::Debug::SetSink(std::move(previous_)); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    bool Mentions(const std::string& text) const {
        for (const auto& e : errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> errors;

private:
    engine::Debug::Sink previous_;
};

}  // namespace storage_test
