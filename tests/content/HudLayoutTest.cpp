// The head-up display of the real game scene at the window sizes players use: every control can be
// reached at its centre, none lies under another, each group keeps its corner, and each button's
// key acts.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/input/InputInjector.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/player/Item/QuickBarManager.h"
#include "game/player/Item/SlotCustom.h"
#include "game/ui/InGamePanel/InGamePanel.h"
#include "game/ui/InfoPanel/InfoPanel.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "tests/content/GameSceneFixture.h"
#include "tests/content/LayoutCheck.h"

namespace {

using engine::KeyCode;
using engine::Rect;
using engine::Vector2;

struct Size {
    int width, height;
};
constexpr std::array<Size, 4> kSizes{{{800, 600}, {1280, 720}, {1920, 1080}, {2560, 1080}}};

using testsupport::Overlap;
using testsupport::ScreenRect;

class HudLayoutTest : public testsupport::GameSceneFixture {
protected:
    ~HudLayoutTest() override { engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }

    struct Control {
        std::string name;
        engine::RectTransform* rect;
        engine::Button* button;  // null for the stick
        KeyCode key;
    };

    // The HUD's controls with every context button shown (attack and shoot share the corner, so
    // only attack), each with the key that presses it.
    std::vector<Control> ShowAllControls() {
        UIMainManager* ui = UIMainManager::Instance();
        InGamePanel* hud = ui->inGamePanel.get();
        InfoPanel* info = ui->infoPanel.get();
        std::vector<Control> out;
        auto add = [&](engine::Ref<engine::Button>& b, KeyCode key) {
            EXPECT_TRUE(b) << "a HUD button is missing";
            if (!b) return;
            b->gameObject()->SetActive(true);
            out.push_back({b->gameObject()->name(), b->GetComponent<engine::RectTransform>(), b.get(), key});
        };
        hud->btnShoot->gameObject()->SetActive(false);
        add(hud->btnAtK, KeyCode::Q);
        add(hud->btnJump, KeyCode::Space);
        add(hud->btnAxe, KeyCode::Q);
        add(hud->btnFire, KeyCode::F);
        add(hud->btnEat, KeyCode::R);
        add(hud->btnHeal, KeyCode::H);
        add(hud->btnLoot, KeyCode::E);
        add(hud->btnRecuse, KeyCode::E);
        add(hud->btnBuyAmmo, KeyCode::E);
        add(hud->btnRemove, KeyCode::X);
        add(hud->btnReturnBag, KeyCode::Z);
        add(hud->btnFlashlight, KeyCode::L);
        add(hud->btnCraft, KeyCode::C);
        add(hud->btnExtract, KeyCode::V);
        add(hud->btnPutDown, KeyCode::G);
        add(hud->btnInventory, KeyCode::I);
        add(hud->btnBag, KeyCode::B);
        add(info->btnSetting, KeyCode::Escape);
        add(info->btnLeaderboard, KeyCode::P);
        add(info->btnBooster, KeyCode::U);
        add(info->btnOutFit, KeyCode::O);
        add(info->btnAdsHunger, KeyCode::N);
        const auto& slots = hud->quickBarManager->slots;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            auto* b = slots[i]->GetComponent<engine::Button>();
            out.push_back({"Slot" + std::to_string(i), b->GetComponent<engine::RectTransform>(), b,
                           static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + static_cast<int>(i))});
        }
        for (engine::Joystick* j : engine::Joystick::Active())
            if (j->gameObject()->name() == "Move") out.push_back({"Move", j->GetComponent<engine::RectTransform>(), nullptr, KeyCode::None});
        engine::Canvas::ForceUpdateCanvases();
        return out;
    }
};

TEST_F(HudLayoutTest, EveryControlIsApartOnScreenKeepsItsCornerAndItsKeyActsAtEverySize) {
    ASSERT_TRUE(StartGame());
    // Where each group sits from its corner, in reference units, at the first size.
    std::vector<Vector2> cornerOffsets;
    for (const Size& size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        engine::Screen::SetResolution(size.width, size.height);
        Step(2);
        std::vector<Control> controls = ShowAllControls();
        ASSERT_GE(controls.size(), 30u);
        const Rect screen(0, 0, static_cast<float>(size.width), static_cast<float>(size.height));
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Control& c = controls[i];
            const Rect r = ScreenRect(c.rect);
            EXPECT_TRUE(r.xMin() >= -0.5f && r.yMin() >= -0.5f && r.xMax() <= screen.width + 0.5f && r.yMax() <= screen.height + 0.5f)
                << c.name << " leaves the screen: " << r.ToString();
            engine::GameObject* top = engine::EventSystem::current()->RaycastTop(r.center());
            EXPECT_TRUE(top && (top == c.rect->gameObject() || top->transform()->IsChildOf(c.rect->transform())))
                << c.name << " is covered at its centre by " << (top ? top->name() : std::string("nothing"));
            for (std::size_t k = i + 1; k < controls.size(); ++k)
                EXPECT_FALSE(Overlap(r, ScreenRect(controls[k].rect))) << c.name << " overlaps " << controls[k].name;
        }

        // The groups keep their corners: the same reference-unit offset at every size.
        const float scale = UIMainManager::Instance()->GetComponent<engine::Canvas>()->scaleFactor();
        auto find = [&](const std::string& name) -> Rect {
            for (const Control& c : controls)
                if (c.name == name) return ScreenRect(c.rect);
            ADD_FAILURE() << name << " not found";
            return {};
        };
        const Rect stick = find("Move"), attack = find("btnAtK"), settings = find("btnSetting"), first = find("Slot0"),
                   last = find("Slot6");
        const Rect rank = ScreenRect(UIMainManager::Instance()->inGamePanel->txtRankCup->GetComponent<engine::RectTransform>());
        const Rect top = ScreenRect(UIMainManager::Instance()->infoPanel->GetComponent<engine::RectTransform>());
        std::vector<Vector2> offsets = {
            Vector2(stick.xMin(), stick.yMin()) / scale,
            Vector2(screen.width - attack.xMax(), attack.yMin()) / scale,
            Vector2(screen.width - settings.xMax(), screen.height - settings.yMax()) / scale,
            Vector2(screen.width - rank.xMax(), screen.height - rank.yMax()) / scale,
            Vector2(first.xMin() + last.xMax() - screen.width, first.yMin()) / scale,
            Vector2(screen.width - top.width, screen.height - top.yMax()) / scale,
        };
        if (cornerOffsets.empty()) cornerOffsets = offsets;
        for (std::size_t g = 0; g < offsets.size(); ++g)
            EXPECT_LT((offsets[g] - cornerOffsets[g]).magnitude(), 1.0f) << "group " << g << " moved from its corner";
        EXPECT_NEAR(offsets[4].x, 0, 1.0f) << "the quick bar is centred";
        EXPECT_NEAR(offsets[5].x, 0, 1.0f) << "the top bar spans the screen";

        // Each key taps its button (the button's own action is swapped for a counter here, so
        // that no screen opens over the others).
        // The loot button follows the items in sight frame by frame (its key is pressed on a
        // real item by the typical-road test); here it is only placed.
        for (const Control& c : controls) {
            if (!c.button || c.name == "btnLoot") continue;
            int taps = 0;
            c.button->onClick.RemoveAllListeners();
            c.button->onClick.AddListener([&taps] { ++taps; });
            // Keys shared by several buttons tap the first shown: show only this one of them.
            for (const Control& other : controls)
                if (other.button && other.button != c.button && other.key == c.key) other.button->gameObject()->SetActive(false);
            engine::InputInjector::PressKey(c.key);
            Step(1);
            engine::InputInjector::ReleaseKey(c.key);
            Step(1);
            EXPECT_EQ(taps, 1) << c.name << "'s key did not press it";
            c.button->onClick.RemoveAllListeners();
            for (const Control& other : controls)
                if (other.button && other.key == c.key) other.button->gameObject()->SetActive(true);
        }
    }
}

}  // namespace
