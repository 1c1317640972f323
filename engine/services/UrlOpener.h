#pragma once
// Opening a web address in the browser or store application. Every request is kept (tests, the
// log); only a host that set its hook (an interactive window) opens it for real.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class UrlOpener {
public:
    static void Open(const std::string& url);
    static const std::vector<std::string>& opened();
    static void SetHook(std::function<void(const std::string&)> hook);
    static void Reset();
};

}  // namespace engine
