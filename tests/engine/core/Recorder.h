/*
 * Turns lifecycle calls into text: each Recorder callback appends its id and the callback's name
 * to a Journal that several recorders can share, so position in the list is call order.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

// A component that writes its lifecycle calls into a shared journal.
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string s) { lines.push_back(std::move(s)); }
    bool Has(const std::string& s) const {
        for (auto& l : lines)
            if (l == s) return true;
        return false;
    }
    int IndexOf(const std::string& s) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == s) return static_cast<int>(i);
        // Absent lines give -1, which is less than each real index.
        return -1;
    }
    int CountOf(const std::string& s) const {
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of exact matches.
        for (auto& l : lines) n += l == s;
        return n;
    }
};

class Recorder : public engine::Component {
public:
    Recorder(Journal* j, std::string id, int order = 0) : j_(j), id_(std::move(id)), order_(order) {}
    // Fixed at construction, so one class can take different places in the engine's order.
    int ExecutionOrder() const override { return order_; }
    void Awake() override { j_->Add(id_ + ".Awake"); }
    void OnEnable() override { j_->Add(id_ + ".OnEnable"); }
    void Start() override { j_->Add(id_ + ".Start"); }
    void Update() override { j_->Add(id_ + ".Update"); }
    void LateUpdate() override { j_->Add(id_ + ".LateUpdate"); }
    void FixedUpdate() override { j_->Add(id_ + ".FixedUpdate"); }
    void OnDisable() override { j_->Add(id_ + ".OnDisable"); }
    void OnDestroy() override { j_->Add(id_ + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { j_->Add(id_ + (p ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { j_->Add(id_ + ".Quit"); }

private:
    // Not owned; it must outlive the callbacks of this component, OnDestroy included.
    Journal* j_;
    std::string id_;
    int order_;
};
