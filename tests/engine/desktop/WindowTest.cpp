// Renders a small sample scene in a real window (under Xvfb in CI) and checks the picture.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/desktop/DesktopHost.h"
#include "engine/desktop/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/BlobShadow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
// Base for the tests that draw: they fill the scene of the fixture's app, run it in a window for a
// few frames and judge single pixels of the picture read back.
class WindowTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The skip is in SetUp because GoogleTest then leaves out the test body; in a helper it
        // would return from that helper alone.
        if (!HasDisplay()) GTEST_SKIP() << "no display (the CI runs this under Xvfb)";
    }

    // Gives the object a material of its own, so colouring one leaves the others as they are. The
    // renderer is returned for tests that change its materials later.
    static MeshRenderer* Primitive(const char* name, PrimitiveType type, Vector3 pos, Vector3 scale, Color color) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(pos);
        g->transform()->SetLocalScale(scale);
        g->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Primitive(type));
        auto* r = g->AddComponent<MeshRenderer>();
        auto m = std::make_shared<Material>();
        m->SetColor("_Color", color);
        r->SetSharedMaterial(m);
        return r;
    }

    // Renders `frames` frames of the scene at 640x360 in a window and reads the last one back.
    void Shoot(const std::string& tag, int frames, PixelImage& img) {
        // The process id keeps test processes that run side by side from overwriting each other's
        // picture.
        auto shot = std::filesystem::temp_directory_path() / ("emberwood-" + tag + std::to_string(getpid()) + ".png");
        // A new host for each shot, so a test can change the scene between two calls and have it
        // drawn afresh.
        DesktopHost host;
        DesktopOptions o;
        o.width = 640;
        o.height = 360;
        o.mute = true;
        o.frames = frames;
        o.screenshot = shot.string();
        std::string error;
        ASSERT_TRUE(host.Open(o, error)) << error;
        std::atomic<bool> stop{false};
        ASSERT_EQ(host.Run(app, stop), 0);
        ASSERT_TRUE(ReadPng(shot, img, error)) << error;
        if (!std::getenv("KEEP_SCREENSHOT")) std::filesystem::remove(shot);  // set it to look at the picture
    }

    void BuildSample() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 3, -8});
        cam->transform()->LookAt(Vector3(0, 0.5f, 0));
        cam->AddComponent<Camera>();

        GameObject* sun = GameObject::Create("Sun");
        sun->transform()->SetRotation(Quaternion::Euler(50, -30, 0));
        sun->AddComponent<Light>()->SetType(LightType::Directional);
        GameObject* lamp = GameObject::Create("Lamp");
        lamp->transform()->SetPosition({2, 2, -1});
        auto* point = lamp->AddComponent<Light>();
        point->SetType(LightType::Point);
        point->SetColor(Color(1, 0.6f, 0.2f));
        point->SetRange(6);

        RenderSettings::SetFog(true);
        RenderSettings::SetFogMode(FogMode::Linear);
        // The camera stands about 8.4 from the point it looks at, well before the fog starts, so
        // the sampled colours near there stay free of fog.
        RenderSettings::SetFogStartDistance(20);
        RenderSettings::SetFogEndDistance(80);

        Primitive("Ground", PrimitiveType::Plane, {0, 0, 0}, {4, 1, 4}, Color(0.2f, 0.6f, 0.2f));
        Primitive("Cube", PrimitiveType::Cube, {0, 0.75f, 0}, {1.5f, 1.5f, 1.5f}, Color(0.9f, 0.1f, 0.1f));
        Primitive("Ball", PrimitiveType::Sphere, {-2.5f, 0.5f, 1}, {1, 1, 1}, Color(0.9f, 0.9f, 0.9f));

        GameObject* fx = GameObject::Create("Sparks");
        fx->transform()->SetPosition({2, 0.2f, 0});
        fx->AddComponent<ParticleSystem>()->Play();

        GameObject* canvasGo = GameObject::Create("Canvas");
        canvasGo->AddComponent<RectTransform>();
        canvasGo->AddComponent<Canvas>();
        canvasGo->AddComponent<GraphicRaycaster>();
        GameObject* button = GameObject::Create("Button", canvasGo->transform());
        auto* rt = button->AddComponent<RectTransform>();
        // Both anchors on the bottom right corner make the position an offset from it: centred 80
        // to the left and 50 up, the button spans x 500 to 620 and y 20 to 80 from the bottom of a
        // 640 by 360 screen.
        rt->SetAnchorMin({1, 0});
        rt->SetAnchorMax({1, 0});
        rt->SetSizeDelta({120, 60});
        rt->SetAnchoredPosition({-80, 50});  // bottom right
        button->AddComponent<Image>()->SetColor(Color(1, 0.85f, 0));
        button->AddComponent<Button>();
        GameObject* label = GameObject::Create("Text", button->transform());
        auto* lrt = label->AddComponent<RectTransform>();
        lrt->SetSizeDelta({120, 60});
        auto* text = label->AddComponent<Text>();
        text->SetText("<color=#000000>Fire</color>");
        text->SetFontSize(24);
        text->SetAlignment(TextAnchor::MiddleCenter);
        GameObject* stick = GameObject::Create("Joystick", canvasGo->transform());
        auto* srt = stick->AddComponent<RectTransform>();
        srt->SetAnchorMin({0, 0});
        srt->SetAnchorMax({0, 0});
        srt->SetSizeDelta({140, 140});
        srt->SetAnchoredPosition({110, 110});
        stick->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0.35f));
        stick->AddComponent<Joystick>();
    }
};

bool Near(const std::uint8_t* px, int r, int g, int b, int tolerance) {
    return std::abs(px[0] - r) <= tolerance && std::abs(px[1] - g) <= tolerance && std::abs(px[2] - b) <= tolerance;
}
}  // namespace

TEST_F(WindowTest, SampleSceneDrawsSkyPrimitivesAndUi) {
    BuildSample();
    auto shot = std::filesystem::temp_directory_path() / ("emberwood-window-" + std::to_string(getpid()) + ".png");
    DesktopHost host;
    DesktopOptions o;
    o.width = 640;
    o.height = 360;
    o.mute = true;
    o.frames = 5;
    o.screenshot = shot.string();
    std::string error;
    ASSERT_TRUE(host.Open(o, error)) << error;
    std::atomic<bool> stop{false};
    ASSERT_EQ(host.Run(app, stop), 0);

    PixelImage img;
    ASSERT_TRUE(ReadPng(shot, img, error)) << error;
    // The drawable can have more pixels than the 640 by 360 window, so the samples below use
    // fractions of the picture or scale factors.
    ASSERT_EQ(img.width, host.drawableWidth());
    // Sky at the top: blue above red.
    const std::uint8_t* sky = img.Pixel(img.width / 2, 4);
    EXPECT_GT(sky[2], sky[0]) << "sky " << int(sky[0]) << "," << int(sky[1]) << "," << int(sky[2]);
    // The red cube in the middle of the view.
    const std::uint8_t* cube = img.Pixel(img.width / 2, img.height / 2);
    EXPECT_GT(cube[0], cube[1] + 40) << "cube " << int(cube[0]) << "," << int(cube[1]) << "," << int(cube[2]);
    EXPECT_GT(cube[0], cube[2] + 40);
    // Green ground near the bottom middle.
    const std::uint8_t* ground = img.Pixel(img.width / 2, img.height * 9 / 10);
    EXPECT_GT(ground[1], ground[0]) << "ground " << int(ground[0]) << "," << int(ground[1]) << "," << int(ground[2]);
    // The yellow button's corner (away from its label), bottom right.
    float sx = static_cast<float>(img.width) / 640.0f, sy = static_cast<float>(img.height) / 360.0f;
    // Point (510, 332) counted from the top is 10 inside the button's left edge and 8 above its
    // lower edge, where the centred label doesn't reach.
    const std::uint8_t* button = img.Pixel(static_cast<int>((640 - 80 - 50) * sx), static_cast<int>((360 - 50 + 22) * sy));
    // 0.85 of 255 is 216.75, hence 217 for green.
    EXPECT_TRUE(Near(button, 255, 217, 0, 40)) << "button " << int(button[0]) << "," << int(button[1]) << "," << int(button[2]);
    if (!std::getenv("KEEP_SCREENSHOT")) std::filesystem::remove(shot);  // set it to look at the picture
}

// The F1 panel opens wide enough for its own lines at the game's large font.
TEST_F(WindowTest, TheDebugPanelFitsItsLines) {
    DesktopHost host;
    DesktopOptions o;
    o.width = 1280;
    o.height = 720;
    o.mute = true;
    o.frames = 6;
    std::string error;
    ASSERT_TRUE(host.Open(o, error)) << error;
    host.SetDebugPanelVisible(true);
    std::atomic<bool> stop{false};
    ASSERT_EQ(host.Run(app, stop), 0);
    // Without this a panel that drew no lines would pass the width check below.
    ASSERT_GT(host.debugLinesWidth(), 0.0f);
    EXPECT_GE(host.debugPanelWidth() + 0.5f, host.debugLinesWidth());
}

// A sprite whose material holds "_Arc2" draws as that many degrees of a ring, clockwise from the
// top; a blob shadow shrinks with its object's scale and vanishes at 0.
TEST_F(WindowTest, FillRingDrawsItsSectorAndBlobFollowsItsScale) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 6, 0});
    cam->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // looking down, +X to the right
    cam->AddComponent<Camera>()->SetBackgroundColor(Color::black());
    // With no skybox the black background is what uncovered pixels show, so low values mean
    // nothing was drawn there.
    RenderSettings::SetSkybox(nullptr);
    GameObject* ringGo = GameObject::Create("Ring");
    ringGo->transform()->SetPosition({-1.2f, 0, 0});
    ringGo->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // lying on the ground, facing up
    auto* ring = ringGo->AddComponent<SpriteRenderer>();
    // Size 2 is an outer radius of 1: the ring spans x from -2.2 to -0.2 and the blob from 0.5 to
    // 2.5, so they don't overlap.
    ring->SetSize({2, 2});
    ring->SetColor(Color(1, 0, 0));
    ring->SetSharedMaterial(std::make_shared<Material>("Sprites/Ring"));
    // Set after the ring material is assigned; earlier, the value would go to the material being
    // replaced.
    ring->material()->SetFloat("_Arc2", 180);
    GameObject* blobGo = GameObject::Create("Blob");
    blobGo->transform()->SetPosition({1.5f, 0, 0});
    auto* blob = blobGo->AddComponent<BlobShadow>();
    blob->SetSize(2);
    blob->SetColor(Color(0, 1, 0));
    blob->SetOpacity(1);

    auto shoot = [&](const char* tag, PixelImage& img) { Shoot(std::string("ring-") + tag, 3, img); };
    // Screen position of a world point in the shot.
    auto at = [&](const PixelImage& img, Vector3 p) {
        // Viewport points run from 0 to 1 with y up while picture rows count down, so y = 0.75 is
        // read a quarter of the way from the top.
        Vector3 sp = Camera::main()->WorldToViewportPoint(p);
        return img.Pixel(static_cast<int>(sp.x * img.width), static_cast<int>((1 - sp.y) * img.height));
    };
    // That is 0.89, so the two samples lie at x = -0.31 and x = -2.09.
    const float mid = (1 + 0.78f) * 0.5f;  // halfway across the band
    PixelImage img;
    shoot("a", img);
    // These pointers reach into img, so they must be used before the next shot fills it again.
    const std::uint8_t* right = at(img, {-1.2f + mid, 0, 0});
    const std::uint8_t* left = at(img, {-1.2f - mid, 0, 0});
    const std::uint8_t* centre = at(img, {-1.2f, 0, 0});
    EXPECT_GT(right[0], 150) << "right half of the ring " << int(right[0]);
    EXPECT_LT(left[0], 60) << "left half stays empty " << int(left[0]);
    EXPECT_LT(centre[0], 60) << "the hole " << int(centre[0]);
    // 0.6 from the centre is inside the blob's radius of 1 at full scale but outside the 0.2 left
    // after scaling by 0.2.
    const std::uint8_t* blobEdge = at(img, {1.5f + 0.6f, 0, 0});
    EXPECT_GT(blobEdge[1], 60) << "blob at full scale " << int(blobEdge[1]);

    ring->material()->SetFloat("_Arc2", 0);
    blobGo->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
    shoot("b", img);
    EXPECT_LT(at(img, {-1.2f + mid, 0, 0})[0], 60) << "an empty ring draws nothing";
    EXPECT_LT(at(img, {1.5f + 0.6f, 0, 0})[1], 30) << "the shrunk blob no longer reaches";
    EXPECT_GT(at(img, {1.5f, 0, 0})[1], 60) << "but its centre is still drawn";
}

// An outline whose fill tests "always" shows its rim through a wall in front; one that tests
// "less or equal" does not.
TEST_F(WindowTest, AnAlwaysOutlineShowsThroughAWallAndAVisibleOneDoesNot) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -6});
    cam->AddComponent<Camera>()->SetBackgroundColor(Color::black());
    RenderSettings::SetSkybox(nullptr);
    RenderSettings::SetFog(false);
    Primitive("Wall", PrimitiveType::Cube, {0, 0, 0}, {4, 4, 0.2f}, Color(1, 1, 1));
    MeshRenderer* hidden = Primitive("Hidden", PrimitiveType::Cube, {0, 0, 2}, {1, 1, 1}, Color(1, 0, 0));
    auto mask = std::make_shared<Material>("OutlineMask");
    mask->SetName("OutlineMask (Instance)");
    auto fill = std::make_shared<Material>("OutlineFill");
    fill->SetName("OutlineFill (Instance)");
    fill->SetColor("_OutlineColor", Color(0, 1, 0));
    fill->SetFloat("_OutlineWidth", 30);
    // The cube keeps its own material first and the mask comes before the fill, which it has to
    // keep off the body.
    hidden->SetSharedMaterials({hidden->sharedMaterial(), mask, fill});

    auto shoot = [&](float fillTest, PixelImage& img) {
        // The mask tests the same way in both shots; just the fill changes, 8 for "always" and 4
        // for "less or equal".
        mask->SetFloat("_ZTest", 8);
        fill->SetFloat("_ZTest", fillTest);
        Shoot("outline-", 3, img);
    };
    // Beside the hidden cube, where its inflated side face lies.
    auto rim = [&](const PixelImage& img) {
        // The cube's side ends at x = 0.5, so 0.8 is outside the body. Seen from z = -6 the line
        // to it crosses the wall's middle at 0.8 * 6 / 8 = 0.6, well within the wall's half width
        // of 2.
        Vector3 sp = Camera::main()->WorldToViewportPoint(Vector3(0.8f, 0, 2.0f));
        return img.Pixel(static_cast<int>(sp.x * img.width), static_cast<int>((1 - sp.y) * img.height));
    };
    PixelImage img;
    shoot(8, img);
    const std::uint8_t* through = rim(img);
    EXPECT_GT(through[1], 150) << "rim " << int(through[0]) << "," << int(through[1]) << "," << int(through[2]);
    // A white wall is bright in green too; the low red is what tells the rim from it.
    EXPECT_LT(through[0], 100);
    // The unlit grey wall: no green where the body itself is masked, nor over a visible-only rim.
    auto grey = [](const std::uint8_t* px) { return std::abs(px[1] - px[0]) < 25 && px[0] > 20; };
    const std::uint8_t* centre = img.Pixel(img.width / 2, img.height / 2);
    EXPECT_TRUE(grey(centre)) << "centre " << int(centre[0]) << "," << int(centre[1]) << "," << int(centre[2]);

    shoot(4, img);
    // The rim is farther away than the wall, so its depth test fails and the wall stays grey here.
    const std::uint8_t* behind = rim(img);
    EXPECT_TRUE(grey(behind)) << "behind " << int(behind[0]) << "," << int(behind[1]) << "," << int(behind[2]);
}

// A night beam on dark ground: it brightens the ground ahead, and ten far lamps registered before
// it do not push it out of the eight lights the shader takes.
TEST_F(WindowTest, ABeamLightsTheGroundAheadAtNightPastFarLamps) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 4, -9});
    cam->transform()->LookAt(Vector3(0, 0, 0));
    cam->AddComponent<Camera>()->SetBackgroundColor(Color::black());
    RenderSettings::SetSkybox(nullptr);
    RenderSettings::SetFog(false);
    RenderSettings::SetAmbientLight(Color(0.05f, 0.05f, 0.08f));
    GameObject* moon = GameObject::Create("Sun");
    moon->transform()->SetRotation(Quaternion::Euler(50, -30, 0));
    auto* sun = moon->AddComponent<Light>();
    sun->SetType(LightType::Directional);
    sun->SetIntensity(0.05f);
    for (int i = 0; i < 10; ++i) {
        GameObject* lamp = GameObject::Create("Lamp");
        // The lamps stand at x from -45 to 45 and z = 60 with a range of 3, so none reaches the
        // origin. A choice of lights by order of creation would still fill eight places with them
        // before the beam.
        lamp->transform()->SetPosition({-45.0f + 10.0f * static_cast<float>(i), 1, 60});
        auto* point = lamp->AddComponent<Light>();
        point->SetType(LightType::Point);
        point->SetIntensity(300);
        point->SetRange(3);
    }
    GameObject* hand = GameObject::Create("Beam");
    hand->transform()->SetPosition({0, 1.2f, -5});
    // Tilted 20 degrees down from a height of 1.2, the beam's axis meets the ground about 3.3
    // ahead, at z = -1.7. The origin is seen 13.5 degrees down, 6.5 off the axis, within the half
    // angle of 22.5, and about 5.1 away, within the range of 18.
    hand->transform()->SetRotation(Quaternion::Euler(20, 0, 0));
    auto* beam = hand->AddComponent<Light>();
    beam->SetType(LightType::Spot);
    beam->SetIntensity(1800);
    beam->SetRange(18);
    beam->SetSpotAngle(45);
    Primitive("Ground", PrimitiveType::Plane, {0, 0, 0}, {4, 1, 4}, Color(0.6f, 0.6f, 0.6f));

    auto ground = [&](const PixelImage& img) {
        Vector3 sp = Camera::main()->WorldToViewportPoint(Vector3(0, 0, 0));
        const std::uint8_t* px = img.Pixel(static_cast<int>(sp.x * img.width), static_cast<int>((1 - sp.y) * img.height));
        // The bytes are promoted to int, so the sum can reach 765 without wrapping.
        return px[0] + px[1] + px[2];
    };
    PixelImage img;
    Shoot("beam-on", 3, img);
    const int lit = ground(img);
    // Switching off the light alone keeps the rest of the scene equal, so the difference between
    // the shots comes from the beam.
    beam->SetEnabled(false);
    Shoot("beam-off", 3, img);
    const int dark = ground(img);
    EXPECT_GT(lit, dark + 90) << "lit " << lit << " dark " << dark;
}
