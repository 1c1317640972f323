#pragma once
// A headless game scene for the world and the clock: a game manager with the shipped tables, a
// hub that does not start a run by itself, the UI root with banner and tutorial, and an analytics
// recorder.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/services/AnalyticsSdk.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Data/GameDataLoader.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/tracking/ITracker.h"
#include "packages/tracking/TrackingManager.h"
#include "tests/game/core/GameCoreFixture.h"

namespace worldtest {

// Every analytics call, flattened to its name and first parameter.
struct RecordedEvent {
    std::string name, param, value;
};

class RecordingTracker : public Ostrel::Tracking::ITracker {
public:
    explicit RecordingTracker(std::vector<RecordedEvent>* out) : out_(out) {}
    void Init() override {}
    void TrackScreen(const std::string&) override {}
    void TrackEvent(const std::string& n) override { out_->push_back({n, "", ""}); }
    void TrackEvent(const std::string& n, const std::string& p, const std::string& v) override { out_->push_back({n, p, v}); }
    void TrackEvent(const std::string& n, const std::string& p, int v) override { out_->push_back({n, p, std::to_string(v)}); }
    void TrackEvent(const std::string& n, const std::string& p, const std::string& v, const std::string&,
                    const std::string&) override { out_->push_back({n, p, v}); }
    void TrackEvent(const std::string& n, const std::string& p, const std::string& v, const std::string&, int) override {
        out_->push_back({n, p, v});
    }
    void TrackEvent(const std::string& n, const std::string& p, int v, const std::string&, int) override {
        out_->push_back({n, p, std::to_string(v)});
    }
    void TrackEvent(const std::string& n, const std::string& p, const std::string& v, const std::string&, float) override {
        out_->push_back({n, p, v});
    }
    void TrackEvent(const std::string& n, const std::string& p, const std::string& v, const std::string&, const std::string&,
                    const std::string&, const std::string&) override { out_->push_back({n, p, v}); }
    void TrackEvent(const std::string& n, const std::string& p, const std::string& v, const std::string&, const std::string&,
                    const std::string&, int) override { out_->push_back({n, p, v}); }
    void TrackEvent(const std::string& n, const std::vector<Ostrel::Tracking::AnalyticsParameter>&) override {
        out_->push_back({n, "", ""});
    }
    void TrackUserProperty(const std::string&, const std::string&) override {}
    void SetCollectDataEnabled(bool) override {}
    void TrackLevelStart(int) override {}
    void TrackLevelCompleted(int, int) override {}
    void TrackLevelFail(int, int) override {}

private:
    std::vector<RecordedEvent>* out_;
};

// The hub's start-up is driven by the tests, never by the hub's own start.
struct QuietHub : Tarnwick::GameController {
    void Start() override {}
};

class WorldTest : public coretest::GameCoreTest {
protected:
    WorldTest() {
        Ostrel::Tracking::TrackingManager::trackers.clear();
        Ostrel::Tracking::TrackingManager::trackers.push_back(std::make_unique<RecordingTracker>(&events));
    }
    ~WorldTest() override { Ostrel::Tracking::TrackingManager::trackers.clear(); }

    // The shipped tables, changed by `edit` before the manager is created.
    Tarnwick::GameManager* MakeManager(const std::function<void(Tarnwick::GameManager&)>& edit = {}) {
        gm = MakeGameManager([&](Tarnwick::GameManager& m) {
            std::string error;
            EXPECT_TRUE(GameDataLoader::LoadAll(engine::Paths::ContentDir() / "data", m.data, error)) << error;
            if (edit) edit(m);
        });
        return gm;
    }

    QuietHub* MakeHub() {
        hub = engine::GameObject::Create("GameController")->AddComponent<QuietHub>();
        ui = engine::GameObject::Create("UIRoot")->AddComponent<UIMainManager>();
        auto* banner = engine::GameObject::Create("Warning", ui->transform());
        banner->AddComponent<engine::CanvasGroup>();
        ui->warningPanel = banner->AddComponent<WarningPanel>();
        ui->warningPanel->warningText = engine::GameObject::Create("Text", banner->transform())->AddComponent<engine::Text>();
        ui->tutorialPanel = engine::GameObject::Create("Tutorial", ui->transform())->AddComponent<TutorialPanel>();
        return hub;
    }

    // The banner's text, emptied so that the next message shows.
    std::string TakeWarning() {
        if (!ui || !ui->warningPanel || !ui->warningPanel->warningText) return {};
        std::string text = ui->warningPanel->warningText->text();
        ui->warningPanel->warningText->SetText("");
        ui->warningPanel->currentWarningPriority = -1;
        return text;
    }

    int CountEvents(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e.name == name;
        return n;
    }
    std::vector<std::string> EventValues(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.name == name) out.push_back(e.value);
        return out;
    }

    std::vector<RecordedEvent> events;
    Tarnwick::GameManager* gm = nullptr;
    QuietHub* hub = nullptr;
    UIMainManager* ui = nullptr;
};

}  // namespace worldtest
