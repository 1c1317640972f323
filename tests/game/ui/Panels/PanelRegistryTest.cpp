#include "game/ui/Panels/PanelRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "tests/game/ui/UiGameFixture.h"

using namespace engine;

namespace {

class PanelRegistryTest : public uitest::UiGameTest {
protected:
    PanelRegistryTest() {
        app.GetSubsystem<InputSystem>();
        Lifecycle::Batch batch;
        registry = rootCanvas->gameObject()->AddComponent<PanelRegistry>();
        fallback = MakeButton(rootCanvas, "Settings", {560, 320}, {80, 40});
        Count(fallback, "settings");
        registry->escFallback = {fallback};
    }
    ~PanelRegistryTest() override {
        PanelRegistry::SetAutoClose(false);
        Time::SetTimeScale(1);
    }

    struct Panel {
        Ostrel::UI::BaseUI* ui;
        Button* close;
    };
    // A panel on its own canvas at `order`, with a close button that hides it and records its name.
    Panel Add(const std::string& name, int order, bool withClose = true, bool fullScreen = false,
              Component* parent = nullptr, std::function<Button*()> autoClose = {}) {
        Ostrel::UI::BaseUI* ui = nullptr;
        if (parent) {
            // A popup inside another panel, on that panel's canvas.
            RectTransform* rt = MakeRect(parent, name.c_str(), {0, 0}, {300, 150});
            auto* element = rt->gameObject()->AddComponent<Ostrel::UI::UIPanel>();
            element->useBackground = false;
            element->inAnimations.scale.enabled = element->outAnimations.scale.enabled = true;
            element->inAnimations.scale.duration = element->outAnimations.scale.duration = 0.05f;
            ui = rt->gameObject()->AddComponent<Ostrel::UI::BaseUI>();
        } else {
            ui = MakePanel<Ostrel::UI::BaseUI>(name, {400, 200}, {0, 0});
            ui->GetComponent<Canvas>()->SetSortingOrder(order);
        }
        Button* close = nullptr;
        if (withClose) {
            close = MakeButton(ui, (name + "Close").c_str(), {150, 70}, {40, 40});
            Count(close, name);
            Ref<Ostrel::UI::BaseUI> self(ui);
            close->onClick.AddListener([self] {
                if (self) self->Hide();
            });
        }
        registry->Register({ui->gameObject(), close, std::move(autoClose), fullScreen, {}});
        return {ui, close};
    }
    void Count(Button* b, const std::string& name) {
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
    }
    void Esc() {
        InputInjector::PressKey(KeyCode::Escape);
        Step();
        InputInjector::ReleaseKey(KeyCode::Escape);
        RunFor(0.1);
    }

    PanelRegistry* registry = nullptr;
    Button* fallback = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(PanelRegistryTest, EscClosesTheTopMostShownPanelThenOpensTheFallback) {
    Panel inventory = Add("inventory", 20);
    Panel offer = Add("offer", 0, true, false, inventory.ui);  // inside the inventory: above it
    Panel settings = Add("settings", 30);
    Panel earlier = Add("earlier", 30);  // same order, moved before the settings in the hierarchy
    earlier.ui->transform()->SetSiblingIndex(settings.ui->transform()->GetSiblingIndex());
    Step();
    for (auto* p : {inventory.ui, offer.ui, settings.ui, earlier.ui}) p->Show();
    RunFor(0.2);

    // Order, then the later sibling; a popup inside a panel counts above it; none shown: the fallback.
    for (int i = 0; i < 5; ++i) Esc();
    EXPECT_EQ(clicks, (std::vector<std::string>{"settings", "earlier", "offer", "inventory", "settings"}));
    EXPECT_FALSE(inventory.ui->IsVisible());
}

TEST_F(PanelRegistryTest, AFullScreenPanelWithoutACloseKeepsEsc) {
    Panel below = Add("below", 20);
    Panel card = Add("card", 40, false, true);
    Panel popup = Add("popup", 30, false, false);  // neither full screen nor closable: passed over
    Step();
    below.ui->Show();
    popup.ui->Show();
    RunFor(0.2);
    Esc();
    EXPECT_EQ(clicks, std::vector<std::string>{"below"});
    card.ui->Show();
    RunFor(0.2);
    Esc();
    Esc();
    EXPECT_EQ(clicks, std::vector<std::string>{"below"});
    card.ui->Hide();
    RunFor(0.2);
    Esc();
    EXPECT_EQ(clicks, (std::vector<std::string>{"below", "settings"}));
}

// A panel answering in steps (Next, then Close) at time scale 0, tapped through the input system.
TEST_F(PanelRegistryTest, AutoCloseTapsTheAnsweredButtonASecondAfterItCanBeTapped) {
    Button* next = nullptr;
    Panel paged = Add("paged", 20, true, true, nullptr, [&]() -> Button* {
        return next->gameObject()->activeSelf() ? next : paged.close;
    });
    next = MakeButton(paged.ui, "Next", {-150, -70}, {60, 40});
    int pages = 3;
    next->onClick.AddListener([&] {
        clicks.push_back("next");
        if (--pages == 1) next->gameObject()->SetActive(false);
    });
    // A button under another click target is not tapped.
    Panel cover = Add("cover", 50);
    cover.ui->gameObject()->AddComponent<Image>();
    Step();
    Time::SetTimeScale(0);
    paged.ui->Show();
    cover.ui->Show();
    RunFor(0.2);
    PanelRegistry::SetAutoClose(true);
    RunFor(2.0);
    EXPECT_TRUE(clicks.empty()) << "covered, or the cover answers nothing";
    cover.ui->Hide();
    RunFor(0.1);

    // Each answer waits about a second of real time after it can be tapped.
    RunFor(0.9);
    EXPECT_TRUE(clicks.empty());
    RunFor(0.2);
    EXPECT_EQ(clicks, std::vector<std::string>{"next"});
    RunFor(1.1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"next", "next"}));
    RunFor(1.1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"next", "next", "paged"}));
    EXPECT_FALSE(paged.ui->IsVisible());

    // Switched off: nothing answers.
    PanelRegistry::SetAutoClose(false);
    paged.ui->Show();
    RunFor(3.0);
    EXPECT_EQ(clicks.size(), 3u);
}

}  // namespace
