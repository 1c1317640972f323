/*
 * Records each address in a process-wide list, then passes it to the hook if one is set.
 */
#include "engine/services/UrlOpener.h"

#include <utility>

namespace engine {

namespace {
std::vector<std::string>& Opened() {
    static std::vector<std::string> v;
    return v;
}
std::function<void(const std::string&)>& Hook() {
    static std::function<void(const std::string&)> h;
    return h;
}
}  // namespace

void UrlOpener::Open(const std::string& url) {
    // Recorded before the hook runs, so the hook already finds it in the list.
    Opened().push_back(url);
    if (Hook()) Hook()(url);
}

const std::vector<std::string>& UrlOpener::opened() { return Opened(); }
void UrlOpener::SetHook(std::function<void(const std::string&)> hook) { Hook() = std::move(hook); }
void UrlOpener::Reset() { Opened().clear(); }

}  // namespace engine
