/*
 * Checks that the two map texture switchers change the shared materials of the renderers below a
 * section and put the remembered values back. Each test builds materials with a known texture and
 * colour, has the component remember them, sets a configured texture and material, then switches
 * and restores. The first test covers MapTextureSwitcher, which looks its data up by renderer. The
 * second covers the remote variant, which also keeps its records in lists. Because the materials
 * are shared, results are read from the material itself and not from a renderer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"
#include "tools/Render/MapTextureSwitcher.h"
#include "tools/Render/MapTextureSwitcherRemote.h"

namespace {

using engine::Color;
using engine::GameObject;

class MapTextureSwitcherTest : public testsupport::EngineTest {
protected:
    engine::MeshRenderer* Renderer(GameObject* parent, const char* name, std::shared_ptr<engine::Material> m) {
        auto* r = GameObject::Create(name, parent->transform())->AddComponent<engine::MeshRenderer>();
        r->SetSharedMaterial(std::move(m));
        return r;
    }
    static std::shared_ptr<engine::Material> Textured(const char* texture, const Color& c) {
        auto m = std::make_shared<engine::Material>();
        // An empty name leaves `_BaseMap` unset, which is how a test gets a material without a
        // base texture.
        if (*texture) m->SetTexture("_BaseMap", texture);
        m->SetColor("_BaseColor", c);
        return m;
    }
};

TEST_F(MapTextureSwitcherTest, SwitchesSharedMaterialsAndRestoresWhatItRemembered) {
    GameObject* section = GameObject::Create("Section");
    auto* switcher = section->AddComponent<MapTextureSwitcher>();
    auto rock = Textured("rock", Color(0.5f, 0.5f, 0.5f));
    auto bare = Textured("", Color(0.1f, 0.2f, 0.3f));
    engine::MeshRenderer* a = Renderer(section, "A", rock);
    engine::MeshRenderer* b = Renderer(section, "B", rock);  // shares A's material
    engine::MeshRenderer* c = Renderer(section, "C", bare);
    // C is inactive from here on, yet its material is expected to change below, so the switch has
    // to reach inactive children.
    c->gameObject()->SetActive(false);

    // Restoring before a switch and switching without a configuration must each warn and leave the
    // state alone.
    switcher->RestoreOriginal();
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "Materials have not been switched yet."));
    switcher->ChangeTextureDefault();
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "Please assign Config Texture and Config Material!"));
    EXPECT_FALSE(switcher->isSwitched);

    switcher->OnValidate();
    // The two entries are A and B. Records are kept per renderer, so sharing one material does not
    // merge them.
    EXPECT_EQ(switcher->originalMaterials.size(), 2u) << "a material without a base texture is not remembered";
    EXPECT_EQ(switcher->originalMaterials.Find(b)->texture, "rock");

    switcher->configTexture = "snow";
    switcher->configMaterial = Textured("snow", Color(1, 1, 1));
    // The record for C has no texture but its own blue. The switch is expected to fill in the
    // configured texture and keep that colour.
    switcher->changeMaterials.Set(c, {"", Color(0, 0, 1)});
    switcher->ChangeTextureDefault();
    EXPECT_TRUE(switcher->isSwitched);
    EXPECT_EQ(rock->GetTexture("_BaseMap"), "snow");
    EXPECT_EQ(bare->GetTexture("_BaseMap"), "snow") << "still receives the configured texture";
    EXPECT_EQ(bare->GetColor("_BaseColor"), Color(0, 0, 1));
    // No change record was set for A or B, so their material is expected in the configured white.
    EXPECT_EQ(rock->GetColor("_BaseColor"), Color(1, 1, 1));

    switcher->RestoreOriginal();
    EXPECT_EQ(rock->GetTexture("_BaseMap"), "rock");
    EXPECT_EQ(rock->GetColor("_BaseColor"), Color(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(switcher->isSwitched);
    (void)a;
}

TEST_F(MapTextureSwitcherTest, TheRemoteKeepsPairsCopiesThemAndALaterPairWins) {
    GameObject* section = GameObject::Create("Section");
    auto* remote = section->AddComponent<MapTextureSwitcherRemote>();
    auto grass = Textured("grass", Color(0, 1, 0));
    engine::MeshRenderer* a = Renderer(section, "A", grass);
    remote->CacheOriginalMaterials();
    ASSERT_EQ(remote->originalMaterialsList.size(), 1u);
    remote->CopyOriginalToChangeMaterials();
    ASSERT_EQ(remote->changeMaterialsList.size(), 1u);
    // If both lists pointed at one record, painting the change red below would also overwrite the
    // remembered green, and the restore at the end would bring back red.
    EXPECT_NE(remote->changeMaterialsList[0].data, remote->originalMaterialsList[0].data) << "a new record";
    remote->changeMaterialsList[0].data->color = Color(1, 0, 0);
    // The list now holds red and then blue for the same renderer. After the sync the dictionary
    // answers blue, but the switch below is expected to give red, because it pairs the lists by
    // index. The two ways of looking up a record therefore differ once a renderer appears twice.
    remote->changeMaterialsList.push_back({a, std::make_shared<MaterialData>(MaterialData{"", Color(0, 0, 1)})});
    remote->SyncListToDictionary();
    EXPECT_EQ(remote->changeMaterials.Find(a)->color, Color(0, 0, 1)) << "the later pair for a renderer wins";

    remote->configTexture = "sand";
    remote->configMaterial = Textured("sand", Color(1, 1, 1));
    remote->ChangeTextureDefault();
    EXPECT_EQ(grass->GetTexture("_BaseMap"), "sand");
    EXPECT_EQ(grass->GetColor("_BaseColor"), Color(1, 0, 0)) << "index 0 of both lists";
    remote->RestoreOriginal();
    EXPECT_EQ(grass->GetTexture("_BaseMap"), "grass");
    EXPECT_EQ(grass->GetColor("_BaseColor"), Color(0, 1, 0));
}

}  // namespace
