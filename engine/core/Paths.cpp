/*
 * Resolves the content folder and the user's data folder by trying a fixed order of sources and
 * returning the first that applies. A folder given through a setter beats the environment
 * variables, and setting an empty path brings the search back. Results are not cached, so a
 * changed variable takes effect on the next call.
 */
#include "engine/core/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/Debug.h"

#ifndef GAME_SOURCE_CONTENT_DIR
#define GAME_SOURCE_CONTENT_DIR ""
#endif

namespace engine {
namespace fs = std::filesystem;
namespace {
fs::path& ContentOverride() {
    static fs::path p;
    return p;
}
fs::path& DataOverride() {
    static fs::path p;
    return p;
}
fs::path ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // An unreadable link gives an empty path, which ContentDir tests for before it accepts a
    // folder beside the executable.
    return ec ? fs::path() : exe.parent_path();
}
}  // namespace

fs::path Paths::ContentDir() {
    if (!ContentOverride().empty()) return ContentOverride();
    if (const char* env = std::getenv("GAME_CONTENT_DIR"); env && *env) return env;
    if (const char* src = std::getenv("GAME_SOURCE_DIR"); src && *src) {
        fs::path p = fs::path(src) / "content";
        if (fs::is_directory(p)) return p;
    }
    std::error_code ec;
    fs::path exeDir = ExecutableDir();
    // For a binary in /opt/game/bin this tries /opt/game/bin/content, then /opt/game/content; a
    // folder counts only if it holds data/.
    for (fs::path p : {exeDir / "content", exeDir.parent_path() / "content"})
        if (!exeDir.empty() && fs::is_directory(p / "data", ec)) return p;
    return fs::path(GAME_SOURCE_CONTENT_DIR);
}

void Paths::SetContentDir(fs::path dir) { ContentOverride() = std::move(dir); }

fs::path Paths::DataDir() {
    if (!DataOverride().empty()) return DataOverride();
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "emberwood";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "emberwood";
    return fs::current_path() / "emberwood-data";
}

void Paths::SetDataDir(fs::path dir) { DataOverride() = std::move(dir); }

bool Paths::EnsureDataDir() {
    std::error_code ec;
    // A folder that already exists is not an error here, so repeated calls succeed.
    fs::create_directories(DataDir(), ec);
    if (ec) {
        EngineLog::Errorf("cannot create the data folder {}: {}", DataDir().string(), ec.message());
        return false;
    }
    return true;
}

}  // namespace engine
