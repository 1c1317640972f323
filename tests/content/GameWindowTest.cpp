// The game scene in a real window at two sizes: the health bar, the quick bar and a button are
// drawn at their rects, and the campfire's bar shows above the fire. Skipped without a display.
#ifdef GAME_HAS_DESKTOP
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "engine/desktop/DesktopHost.h"
#include "engine/desktop/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldCanvasDraw.h"
#include "game/core/Event/AddBurnableToCampfire.h"
#include "game/player/Item/QuickBarManager.h"
#include "game/player/Item/SlotCustom.h"
#include "content/ui/SpriteTintTable.h"
#include "engine/core/DebugMenu.h"
#include "engine/core/Paths.h"
#include "engine/input/InputInjector.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ui/AmmoCrate/AmmoCratePanel.h"
#include "game/ui/Bag/BagInventoryPanel.h"
#include "game/ui/Craft/CraftPanel.h"
#include "game/ui/NoelEvent/NoelEventPanel.h"
#include "game/ui/NoelEvent/TraddingSucessPanel.h"
#include "game/ui/NoelEvent/TradingNoelSlot.h"
#include "game/world/CraftBench/Craft_Bench.h"
#include "game/world/NoelEvent/NoelEventManager.h"
#include "tools/Debug/DebugMenuOptions.h"
#include "game/ui/Booster/BoosterPanel.h"
#include "game/ui/Congratulation/CongratulationPanel.h"
#include "game/ui/InGamePanel/InGamePanel.h"
#include "game/ui/Inventory/InventoryPanel.h"
#include "game/ui/Setting/SettingPanel.h"
#include "game/ui/Tutorial/CutsceneTransitionPanel.h"
#include "game/ui/InfoPanel/InfoPanel.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Campfire/CampfireProgressBar.h"
#include "game/world/Campfire/CampfireScript.h"
#include "tests/content/GameSceneFixture.h"

namespace {

using engine::KeyCode;
using engine::PixelImage;
using engine::Vector2;

// Pictures come from the same app the fixture steps without a window: a test brings the game into
// a state, a desktop host runs it for a fixed number of frames, and the last frame is read back as
// a PNG. Checks then sample single pixels at places worked out from the live UI rects, so they
// follow the layout instead of fixed coordinates.
class GameWindowTest : public testsupport::GameSceneFixture {
protected:
    // Skipping here keeps the test body from running, while the fixture's destructor still cleans
    // up what its constructor set.
    void SetUp() override {
        if (!engine::HasDisplay()) GTEST_SKIP() << "no display (the CI runs this under Xvfb)";
    }
    // The screen size is shared by the whole process, so it goes back to the default for the tests
    // that follow. This runs before the base destructor shuts the app down.
    ~GameWindowTest() override { engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }

    // Sprites drawn in the colours the game gives them, as its start-up does.
    bool gameTints = false;
    // Runs `frames` frames in a window of the given size and reads the last one back.
    bool Shoot(int width, int height, int frames, const std::string& tag, PixelImage& img) {
        // Each call builds its own host, so anything set on it, such as the tints below, has to be
        // set again for every picture.
        engine::DesktopHost host;
        engine::DesktopOptions o;
        o.width = width;
        o.height = height;
        o.mute = true;
        o.frames = frames;
        // The process id keeps parallel test runs from overwriting each other's pictures, and the
        // tag keeps the pictures of one run apart.
        const auto shot = std::filesystem::temp_directory_path() /
                          ("emberwood-game-" + std::to_string(::getpid()) + "-" + tag + ".png");
        o.screenshot = shot.string();
        std::string error;
        if (!host.Open(o, error)) {
            // ADD_FAILURE with a return is used because the ASSERT macros only work in functions
            // that return void. Callers wrap Shoot in ASSERT_TRUE to stop the test.
            ADD_FAILURE() << error;
            return false;
        }
        if (gameTints) {
            auto tints = content::SpriteTintTable::Load(engine::Paths::ContentDir() / content::SpriteTintTable::kPath, error);
            if (!tints) {
                ADD_FAILURE() << error;
                return false;
            }
            host.ui().SetSpriteTints(std::move(*tints));
        }
        // Nothing here ever sets the stop flag; the run ends because of the frame count given in
        // the options.
        std::atomic<bool> stop{false};
        // The picture is read only if the run returned 0, so an earlier failure is not followed by
        // a search for a file that was never written.
        if (host.Run(app, stop) != 0 || !engine::ReadPng(shot, img, error)) {
            ADD_FAILURE() << tag << ": " << error;
            return false;
        }
        // Setting KEEP_SCREENSHOT to any value leaves the pictures in the temporary folder for a
        // look by eye.
        if (!std::getenv("KEEP_SCREENSHOT")) std::filesystem::remove(shot);
        return true;
    }
};

// A point of a rect in the picture (rect in screen points, y up), by fractions of its size.
const std::uint8_t* At(const PixelImage& img, engine::RectTransform* rt, float fx, float fy, float scale) {
    std::array<engine::Vector3, 4> c;
    rt->GetWorldCorners(c);
    // Corners 0 and 2 are opposite ends of the diagonal, so fractions of 0 land on the first and 1
    // on the second. A rect from x 100 to 300 with fx 0.06 gives 112, which at scale 2 is picture
    // column 224.
    const float x = (c[0].x + (c[2].x - c[0].x) * fx) * scale, y = (c[0].y + (c[2].y - c[0].y) * fy) * scale;
    const int px = std::clamp(static_cast<int>(x), 0, img.width - 1);
    // Screen y grows upwards while picture rows are counted from the top: in a picture 720 high, y
    // 20 becomes row 699. Clamping keeps the read inside the picture, so a point off the screen
    // gives the colour of the nearest edge.
    const int py = std::clamp(img.height - 1 - static_cast<int>(y), 0, img.height - 1);
    return img.Pixel(px, py);
}

// The bytes go through to_string because streaming a uint8_t would print a character instead of a
// number.
std::string Rgb(const std::uint8_t* p) { return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]); }

TEST_F(GameWindowTest, TheHudAndTheCampfireBarAreDrawnAtBothSizes) {
    struct Size {
        int width, height;
    };
    // Both sizes are drawn from one running game, so the second pass also checks that the HUD and
    // the campfire bar adapt to a changed window.
    for (const Size size : {Size{1280, 720}, Size{800, 600}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        engine::DesktopHost host;
        engine::DesktopOptions o;
        o.width = size.width;
        o.height = size.height;
        o.mute = true;
        o.frames = 30;
        const auto shot = std::filesystem::temp_directory_path() /
                          ("emberwood-game-" + std::to_string(::getpid()) + "-" + std::to_string(size.width) + ".png");
        o.screenshot = shot.string();
        std::string error;
        ASSERT_TRUE(host.Open(o, error)) << error;
        // StartGame sets hub, so a null hub marks the first pass. The window is already open by
        // then, unlike in the tests that use Shoot.
        if (!hub) {
            ASSERT_TRUE(StartGame(25, 3.0));
        }
        // The player starts beside the camp, with the camera behind.
        CampfireScript* campfire = hub->Campfire();
        ASSERT_TRUE(campfire && campfire->progressBar);
        // A nearly empty bar would leave too little orange to sample, so a log is fed while
        // experience is under a quarter of what the next level needs. With 20 of 100, 80 is less
        // than 100 and the log goes in; with 25 it does not.
        if (campfire->campfireExperience * 4 < campfire->nextLevelExpRequirement) {
            AddBurnableToCampfire log(FuelID::Log);
            campfire->ReceiveBurnable(log);
        }
        std::atomic<bool> stop{false};
        ASSERT_EQ(host.Run(app, stop), 0);

        PixelImage img;
        ASSERT_TRUE(engine::ReadPng(shot, img, error)) << error;
        // Picture pixels for each screen point: a 1280-wide window that yields a 2560-wide picture
        // gives 2. Rects and camera points are in screen points and must be multiplied by this
        // before a pixel is read.
        const float scale = static_cast<float>(img.width) / static_cast<float>(size.width);
        InfoPanel* info = UIMainManager::Instance()->infoPanel.get();
        InGamePanel* hud = UIMainManager::Instance()->inGamePanel.get();
        // Red health fill, left of its numbers.
        const std::uint8_t* hp = At(img, info->HPBar->rectTransform(), 0.06f, 0.5f, scale);
        EXPECT_TRUE(hp[0] > 150 && hp[1] < 80 && hp[2] < 80) << "health bar " << Rgb(hp);
        // Each quick-bar slot's dark back, in its corner beside the icon.
        for (const auto& slot : hud->quickBarManager->slots) {
            const std::uint8_t* p = At(img, slot->GetComponent<engine::RectTransform>(), 0.04f, 0.5f, scale);
            // The three bytes add up as int, so the sum cannot wrap. Below 200 of a possible 765
            // means an average under 67 a channel.
            EXPECT_LT(p[0] + p[1] + p[2], 200) << slot->gameObject()->name() << " " << Rgb(p);
        }
        // The blue jump button, near its bottom edge below the label.
        const std::uint8_t* jump = At(img, hud->btnJump->GetComponent<engine::RectTransform>(), 0.5f, 0.08f, scale);
        EXPECT_TRUE(jump[2] > 170 && jump[0] < 90) << "jump " << Rgb(jump);

        // The bar's orange fill at its place above the fire, where the world pass put it.
        engine::Camera* cam = engine::Camera::main();
        ASSERT_NE(cam, nullptr);
        std::vector<engine::WorldUiQuad> quads;
        std::vector<engine::WorldText> texts;
        // The quads are collected again from the current draw list with the same camera and
        // height, which gives the bar's place in the world without repeating its layout here.
        engine::CollectWorldCanvases(engine::UiSystem::Current()->drawList(), *cam, size.height, nullptr, quads, texts);
        // This has to be an ASSERT, because the second quad is indexed right after and is taken as
        // the fill.
        ASSERT_GE(quads.size(), 2u) << "the campfire bar is not in the world pass";
        const auto& q = quads[1].corners;
        // The point lies a tenth of the way along the fill from corner 0 towards corner 3, and
        // halfway across towards corner 1. Staying near the start keeps it on the fill even when
        // the bar is short.
        const engine::Vector3 onFill = q[0] + (q[3] - q[0]) * 0.1f + (q[1] - q[0]) * 0.5f;
        const engine::Vector3 s = cam->WorldToScreenPoint(onFill);
        // This holds only for an x strictly between 0 and the width: at 1280, an x of 1300 is 660
        // from the middle and fails. Without it, the clamp below would quietly sample the
        // picture's edge instead.
        EXPECT_LT(std::abs(s.x - size.width * 0.5f), size.width * 0.5f);
        const std::uint8_t* fill = img.Pixel(std::clamp(static_cast<int>(s.x * scale), 0, img.width - 1),
                                             std::clamp(img.height - 1 - static_cast<int>(s.y * scale), 0, img.height - 1));
        // The bounds on green tell the orange fill from the red of the health bar, whose green
        // must be under 80.
        EXPECT_TRUE(fill[0] > 190 && fill[1] > 90 && fill[1] < 190 && fill[2] < 90) << "campfire bar " << Rgb(fill);
        if (!std::getenv("KEEP_SCREENSHOT")) std::filesystem::remove(shot);
    }
}

// Each panel of a run drawn over the scene: its own colour at its button, and the HUD gone from
// behind the ones that cover the whole screen.
TEST_F(GameWindowTest, EachPanelIsDrawnAndTheFullScreenOnesHideTheHud) {
    constexpr int kWidth = 1280, kHeight = 720;
    // The scene starts without a window and is kept for all the cases, so each one has to leave
    // the screen as it found it.
    ASSERT_TRUE(StartGame(25, 3.0));
    UIMainManager* ui = UIMainManager::Instance();
    ASSERT_NE(ui, nullptr);
    InGamePanel* hud = ui->inGamePanel.get();
    ASSERT_TRUE(hud && hud->btnJump);
    // Each channel may be up to 29 away, so a target of 51 accepts 22 to 80. The bytes are
    // promoted to int, so a negative difference does not wrap before abs.
    auto near = [](const std::uint8_t* p, int r, int g, int b) {
        return std::abs(p[0] - r) < 30 && std::abs(p[1] - g) < 30 && std::abs(p[2] - b) < 30;
    };
    // The same point and limits as the HUD test, where the button is known to show, so a false
    // here means that something covers it.
    auto jumpShown = [&](const PixelImage& img, float scale) {
        const std::uint8_t* p = At(img, hud->btnJump->GetComponent<engine::RectTransform>(), 0.5f, 0.08f, scale);
        return p[2] > 170 && p[0] < 90;
    };
    const auto close = [](const std::uint8_t* p) { return p[0] > 110 && p[0] < 170 && p[1] < 90 && p[2] < 90; };

    // The steps are stored as functions so that they run in turn inside the loop; a panel's button
    // in particular is looked up only once the panel is open.
    struct Case {
        const char* name;
        std::function<void()> open, hide;
        std::function<engine::Button*()> button;  // a button of the panel, and its colour
        std::function<bool(const std::uint8_t*)> colour;
        // When this is false nothing is claimed about the HUD, neither that it shows nor that it
        // is hidden.
        bool coversHud;
    };
    const Case cases[] = {
        {"inventory", [&] { ui->inventoryPanel->Open(); }, [&] { ui->inventoryPanel->Close(); },
         [&] { return ui->inventoryPanel->btnClose.get(); }, close, true},
        {"bag", [&] { ui->bagPanel->Open(); }, [&] { ui->bagPanel->Hide(); }, [&] { return ui->bagPanel->btnClose.get(); },
         close, true},
        {"settings", [&] { ui->settingPanel->Open(); }, [&] { ui->settingPanel->Hide(); },
         [&] { return ui->settingPanel->btnClose.get(); }, close, false},
        {"boosters", [&] { ui->boosterPanel->OpenBoosterPanel(); }, [&] { ui->boosterPanel->Hide(); },
         [&] { return ui->boosterPanel->btnClose.get(); }, close, false},
        {"congratulation", [&] { ui->congratPanel->OpenCongratulationPanel(PetType::Puppy, [] {}, 0, 3); },
         [&] { ui->congratPanel->Hide(); },
         [&] {
             CongratulationPanel* c = ui->congratPanel.get();
             // The panel can end up with either button on show, so the choice is made after
             // opening. activeInHierarchy is asked because a button that is itself active still
             // does not show under an inactive parent.
             return c->btnWatchMoreAds && c->btnWatchMoreAds->gameObject()->activeInHierarchy() ? c->btnWatchMoreAds.get()
                                                                                                  : c->btnOk.get();
         },
         [&](const std::uint8_t* p) { return near(p, 51, 140, 77); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        PixelImage img;
        ASSERT_TRUE(Shoot(kWidth, kHeight, 40, c.name, img));
        const float scale = static_cast<float>(img.width) / static_cast<float>(kWidth);
        engine::Button* button = c.button();
        ASSERT_NE(button, nullptr);
        // A tenth of the way up from the bottom edge lies on the button's back, clear of the
        // caption in its middle.
        const std::uint8_t* p = At(img, button->GetComponent<engine::RectTransform>(), 0.5f, 0.1f, scale);
        EXPECT_TRUE(c.colour(p)) << button->gameObject()->name() << " " << Rgb(p);
        if (c.coversHud) {
            EXPECT_FALSE(jumpShown(img, scale)) << "the jump button shows through";
        }
        // The panel gets a second of game time to go away, or it could still be in the next case's
        // picture.
        c.hide();
        RunFor(1.0);
    }

    // The cutscene cover: black over everything, the HUD included.
    ui->cutsceneTransitionPanel->StartTransition();
    PixelImage img;
    ASSERT_TRUE(Shoot(kWidth, kHeight, 60, "cover", img));
    const float scale = static_cast<float>(img.width) / static_cast<float>(kWidth);
    const std::uint8_t* middle = img.Pixel(img.width / 2, img.height / 2);
    // A sum under 30 means an average below 10 a channel, so a cover that is still fading in
    // fails. The centre is far from the jump button, which is checked separately.
    EXPECT_LT(middle[0] + middle[1] + middle[2], 30) << Rgb(middle);
    EXPECT_FALSE(jumpShown(img, scale));
    ui->cutsceneTransitionPanel->FinishTransition(true);
}

// The bench's screens opened by their keys and the Christmas trade through the tree: each drawn
// over the scene with its buttons' colours at their rects.
class BenchWindowTest : public GameWindowTest {
protected:
    // The saved run has to be in the store before StartGame reads it. The base constructors have
    // installed an empty store by now, so these values are not wiped afterwards.
    BenchWindowTest() {
        using engine::PlayerPrefs;
        PlayerPrefs::SetString("st", testsupport::kHardyStats);
        // Logs and bolts for the next bench level, and a crate beside the camp.
        PlayerPrefs::SetString("P_I", R"({"SlotNumber":40,"SlotBonus":0,"Inventory":[{"itemType":2,"itemID":22,"number":14},)"
                                      R"({"itemType":3,"itemID":26,"number":4}],"Weapon":[{"itemType":0,"itemID":0,"number":16}],)"
                                      R"("Contruction":[]})");
        PlayerPrefs::SetString("PdM", "57,300,0,-900,0");
        // Shoot reads this on every call. The colours checked below are those of the tinted
        // sprites, so they would not hold without it.
        gameTints = true;
    }
    void Key(KeyCode key) {
        // The key stays down for one whole step, so a frame sees it pressed before it is released.
        // The half second after it, ten frames of 0.05, lets the screen it opens or closes settle.
        engine::InputInjector::PressKey(key);
        Step();
        engine::InputInjector::ReleaseKey(key);
        RunFor(0.5, 0.05f);
    }
    DebugMenuOptions options;
};

TEST_F(BenchWindowTest, TheCraftScreenTheShopAndTheTradeAreDrawnWhereTheirButtonsAre) {
    constexpr int kWidth = 1280, kHeight = 720;
    ASSERT_TRUE(StartGame(25, 3.0));
    UIMainManager* ui = UIMainManager::Instance();
    InGamePanel* hud = ui->inGamePanel.get();
    PixelImage img;
    // The picture and its scale are shared by the helpers below: shoot refills both, while colour
    // and jumpShown read whichever picture was taken last. Asking for a colour without a new shoot
    // gives the state before the latest key press.
    float scale = 1;
    auto near = [](const std::uint8_t* p, int r, int g, int b) {
        return std::abs(p[0] - r) < 30 && std::abs(p[1] - g) < 30 && std::abs(p[2] - b) < 30;
    };
    auto jumpShown = [&] {
        const std::uint8_t* p = At(img, hud->btnJump->GetComponent<engine::RectTransform>(), 0.5f, 0.08f, scale);
        return p[2] > 170 && p[0] < 90;
    };
    const int closeRgb[] = {140, 56, 51}, actionRgb[] = {51, 140, 77};
    // A button's colour near its bottom edge, below its caption.
    auto colour = [&](engine::Button* button) { return At(img, button->GetComponent<engine::RectTransform>(), 0.5f, 0.1f, scale); };
    auto shoot = [&](const char* tag) {
        if (!Shoot(kWidth, kHeight, 30, tag, img)) return false;
        // The scale is updated along with the picture, since every sample depends on the two
        // matching.
        scale = static_cast<float>(img.width) / static_cast<float>(kWidth);
        return true;
    };

    // C at the bench: the craft button green while the materials are there, grey once built.
    Teleport(hub->craftBench->transform()->position() + engine::Vector3(-1.5f, 0.1f, -1.2f), 0.5);
    Key(KeyCode::C);
    ASSERT_TRUE(ui->craftPanel->IsVisible());
    ASSERT_TRUE(shoot("craft"));
    EXPECT_TRUE(near(colour(ui->craftPanel->CraftBtn.get()), 63, 163, 77)) << Rgb(colour(ui->craftPanel->CraftBtn.get()));
    EXPECT_TRUE(near(colour(ui->craftPanel->closeBtn.get()), closeRgb[0], closeRgb[1], closeRgb[2]));
    EXPECT_FALSE(jumpShown());
    // Return builds with the materials seeded in the constructor. The screen is then brought up
    // again for a second picture, which shows whether the button follows the new state.
    Key(KeyCode::Return);
    RunFor(1.0, 0.05f);
    Key(KeyCode::C);
    ASSERT_TRUE(shoot("craft-built"));
    // The two states cannot be mistaken for each other: green accepts a red channel of 34 to 92,
    // grey one of 111 to 169.
    EXPECT_TRUE(near(colour(ui->craftPanel->CraftBtn.get()), 140, 140, 140)) << Rgb(colour(ui->craftPanel->CraftBtn.get()));
    Key(KeyCode::Escape);
    EXPECT_FALSE(ui->craftPanel->IsVisible());

    // E at the crate: the shop's rows over the scene, the HUD kept.
    Teleport(engine::Vector3(3, 0.1f, -7.6f), 0.5);
    // The buy button only has to be showing here. If the player stood out of the crate's reach,
    // the test would stop at this line and not at a key press that seems to do nothing.
    ASSERT_TRUE(hud->btnBuyAmmo->gameObject()->activeSelf());
    // E loots first: whatever lies at the crate is picked up before the shop opens.
    for (int i = 0; i < 6 && hud->btnLoot->gameObject()->activeSelf(); ++i) Key(KeyCode::E);
    Key(KeyCode::E);
    ASSERT_TRUE(ui->ammoCratePanel->IsVisible());
    ASSERT_TRUE(shoot("shop"));
    EXPECT_TRUE(near(colour(ui->ammoCratePanel->btnClose.get()), closeRgb[0], closeRgb[1], closeRgb[2]));
    // An empty shop must stop the test here, because the first row is indexed next.
    ASSERT_FALSE(ui->ammoCratePanel->spawnedSlots.empty());
    engine::Button* buy = ui->ammoCratePanel->spawnedSlots[0]->btnBuy.get();
    // Only the green channel is compared, with 101 to 179 accepted around 140.
    EXPECT_LT(std::abs(colour(buy)[1] - actionRgb[1]), 40) << Rgb(colour(buy));
    Key(KeyCode::Escape);
    EXPECT_FALSE(ui->ammoCratePanel->IsVisible());

    // The switch on, the tree's trigger opens the trade; a trade shows its popup.
    ASSERT_TRUE(engine::DebugMenu::Press("Christmas_Mode"));
    NoelEventManager* noel = engine::FindObjectOfType<NoelEventManager>();
    ASSERT_NE(noel, nullptr);
    Teleport(noel->transform()->position() + engine::Vector3(1, 0.1f, 1), 0.5);
    // No key is pressed for this one: being moved next to the tree is enough to open the panel.
    ASSERT_TRUE(ui->noelEventPanel->IsVisible());
    ASSERT_TRUE(shoot("trade"));
    EXPECT_TRUE(near(colour(ui->noelEventPanel->Close.get()), closeRgb[0], closeRgb[1], closeRgb[2]));
    TradingNoelSlot* row = ui->noelEventPanel->slots[0].get();
    EXPECT_TRUE(near(colour(row->TraddingBtn.get()), actionRgb[0], actionRgb[1], actionRgb[2]))
        << Rgb(colour(row->TraddingBtn.get()));
    EXPECT_FALSE(jumpShown());
    // The balls go in before the trade, which runs as soon as Trading is called. The row is given
    // a fixed deal first, so the result does not depend on what it was offering.
    hub->PlayerInventory()->AddItemMore(GlobalItemID::Christmast_Ball, IdConverter::GetItemType(GlobalItemID::Christmast_Ball), 10);
    row->SetInfor({1, GlobalItemID::CookedSteak, "", ItemType::Food, 1, 5, 1});
    row->Trading();
    ASSERT_TRUE(ui->traddingSucessPanel->IsVisible());
    // The popup is photographed while the trade panel may still be behind it, so its own close
    // button is the one sampled.
    ASSERT_TRUE(shoot("traded"));
    EXPECT_TRUE(near(colour(ui->traddingSucessPanel->Close.get()), closeRgb[0], closeRgb[1], closeRgb[2]))
        << Rgb(colour(ui->traddingSucessPanel->Close.get()));
}

}  // namespace
#endif
