#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/ScratchBuffer.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct Item {
    std::function<void()> fn;
    long long frame = 0;  // run when the frame count reaches this (0: next drain)
    double time = -1;     // or when unscaled time reaches this
    int framesLeft = 0;
};
std::mutex g_mutex;
std::vector<Item> g_items;
ScratchBuffer<Item> g_due;  // reused: a steady frame drains without allocating
}  // namespace

void MainThread::Post(std::function<void()> fn) {
    std::lock_guard lock(g_mutex);
    g_items.push_back({std::move(fn), 0, -1, 0});
}

void MainThread::PostAfterFrames(int frames, std::function<void()> fn) {
    std::lock_guard lock(g_mutex);
    g_items.push_back({std::move(fn), 0, -1, frames < 1 ? 1 : frames});
}

void MainThread::PostAfterSeconds(double seconds, std::function<void()> fn) {
    std::lock_guard lock(g_mutex);
    double now = Application::Current() ? Time::unscaledTimeAsDouble() : 0;
    g_items.push_back({std::move(fn), 0, now + seconds, 0});
}

std::size_t MainThread::PendingCount() {
    std::lock_guard lock(g_mutex);
    return g_items.size();
}

void MainThread::Drain(double unscaledTime, long long frame) {
    auto due = g_due.Take();
    {
        std::lock_guard lock(g_mutex);
        if (g_items.empty()) return;
        // What stays is packed to the front in its order; what is due moves out in its order.
        std::size_t kept = 0;
        for (auto& it : g_items) {
            bool isDue;
            if (it.time >= 0)
                isDue = unscaledTime + 1e-9 >= it.time;
            else if (it.framesLeft > 0)
                isDue = --it.framesLeft == 0;
            else
                isDue = true;
            if (isDue)
                due->push_back(std::move(it));
            else if (&g_items[kept++] != &it)
                g_items[kept - 1] = std::move(it);
        }
        g_items.erase(g_items.begin() + static_cast<std::ptrdiff_t>(kept), g_items.end());
    }
    for (auto& it : *due) {
        try {
            it.fn();
        } catch (...) {
            Application::ReportException("main-thread callback", nullptr);
        }
    }
}

void MainThread::Clear() {
    std::lock_guard lock(g_mutex);
    g_items.clear();
}

}  // namespace engine
