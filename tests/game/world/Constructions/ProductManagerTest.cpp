/*
 * Checks how the product manager turns placed pieces and crafted counts into saved text and back.
 * The first test calls the static parse and format functions alone. The others go through a
 * manager in a scene, where loading takes constructions from the pool and changes are written to
 * the preference keys "PdM" and "mQty". The fixture registers templates for three constructions
 * and records the objects they create, so a test can compare the scene with the stored records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Item/ContructionID.h"
#include "game/world/Constructions/ProductManager.h"
#include "tests/game/core/GameCoreFixture.h"

namespace {

using engine::PlayerPrefs;
using engine::Vector3;

// Every construction taken from the pool, by name, position and yaw.
struct Spawned {
    std::string name;
    Vector3 position;
    float yaw;
};

class ProductManagerTest : public coretest::GameCoreTest {
protected:
    ProductManagerTest() {
        gm = MakeGameManager();
        MakePoolManager();
        // The third value is the crafting limit: two beds and three torches. A product without a
        // row here, such as the oil drill, takes the path that logs a warning.
        gm->data.rawContructionData.rawContructions = {{ProductID::Bed_1, "", 2}, {ProductID::Torch, "", 3}};
        auto& list = gm->objectPool.contruction;
        // ContructionID::None is used as the list size. Slots left null, such as the one for
        // Bed_2, stand for constructions that cannot be rebuilt.
        list.assign(static_cast<std::size_t>(ContructionID::None), nullptr);
        for (ContructionID c : {ContructionID::Bed_1, ContructionID::Torch, ContructionID::Farm_Plot}) {
            const std::string name = std::string("Test_") + ToString(c);
            list[static_cast<std::size_t>(c)] = engine::Resources::RegisterPrefab(name, [name, this] {
                auto* go = engine::GameObject::Create(name);
                // The factory notes every object it makes, since the manager offers the test no
                // list of scene objects.
                spawnedObjects.push_back(go);
                return go;
            });
        }
        products = engine::GameObject::Create("Products")->AddComponent<ProductManager>();
    }
    // Leaves out destroyed and inactive objects, so the result holds what stands in the scene now,
    // in the order of creation.
    std::vector<Spawned> Taken() const {
        std::vector<Spawned> out;
        for (const auto& r : spawnedObjects)
            if (engine::GameObject* go = r.get(); go && go->activeInHierarchy())
                out.push_back({go->name(), go->transform()->position(), go->transform()->eulerAngles().y});
        return out;
    }
    engine::MemoryPreferencesStore& Store() const {
        // The cast reaches the flush counter and is valid only while the memory store is the one
        // installed.
        return static_cast<engine::MemoryPreferencesStore&>(PlayerPrefs::Store());
    }

    Tarnwick::GameManager* gm = nullptr;
    ProductManager* products = nullptr;
    std::vector<engine::Ref<engine::GameObject>> spawnedObjects;
};

TEST_F(ProductManagerTest, SavedListsRoundTripAndBadPiecesAreSkipped) {
    struct Case {
        const char* text;
        std::vector<int> ids;
        const char* warning;  // null: none
    };
    // A piece is five numbers: id, x, y, z and yaw, the last four in hundredths. A list whose
    // length is no multiple of five is dropped whole, as the seven parts are here. One unreadable
    // field drops just its own piece, and the warning gives the index where that piece begins. An
    // id is cut to its low byte: 261 - 256 = 5.
    const Case cases[] = {
        {"", {}, nullptr},
        {"5,1234,50,-321,9000", {5}, nullptr},
        {"5,1,2,3,4,15,7", {}, "parts.Length=7, saveStr=5,1,2,3,4,15,7"},
        {"5,1,2,3,4,15,1,x,3,4", {5}, "Invalid data at index 5, skip"},
        {"5,1,2,3,4,,1,2,3,4", {5}, "Invalid data at index 5, skip"},
        {"14,1,2,3,4,15,1,2,3,4", {15}, "Invalid data at index 0, skip"},  // a log wall
        {"70,1,2,3,4", {}, "Invalid data at index 0, skip"},
        {"261,1,2,3,4", {5}, nullptr},  // the low byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        logs.Clear();
        std::vector<int> ids;
        for (const ProductPos& p : ProductManager::ParseProducts(c.text)) ids.push_back(static_cast<int>(p.productID));
        EXPECT_EQ(ids, c.ids);
        if (c.warning)
            EXPECT_TRUE(logs.Contains(engine::LogType::Warning, c.warning)) << logs.All();
        else
            EXPECT_EQ(logs.Count(engine::LogType::Warning), 0) << logs.All();
    }
    const auto bed = ProductManager::ParseProducts("5,1234,50,-321,9000")[0];
    EXPECT_FLOAT_EQ(bed.pos.x, 12.34f);
    EXPECT_FLOAT_EQ(bed.pos.z, -3.21f);
    EXPECT_FLOAT_EQ(bed.rotY, 90.0f);
    // Truncation toward zero, and a far coordinate held inside the int range.
    EXPECT_EQ(ProductManager::FormatProducts({{ProductID::Bed_1, {12.345f, 0.5f, -3.219f}, 90.0f}}), "5,1234,50,-321,9000");
    EXPECT_EQ(ProductManager::FormatProducts({{ProductID::Torch, {-1.239f, 0, 1e30f}, 359.999f}}), "15,-123,0,2147483647,35999");

    struct Pairs {
        const char* text;
        const char* kept;
    };
    // A pair with an unreadable half is dropped, and so is a last id without a count: "5,x,7,2,9"
    // keeps just 7,2. A negative count becomes 0, and the order of the pairs is kept.
    for (const Pairs& p : {Pairs{"5,x,7,2,9", "7,2"}, Pairs{"3,-4", "3,0"}, Pairs{"", ""}, Pairs{"5,1,15,1,11,1", "5,1,15,1,11,1"}}) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(ProductManager::FormatQuantities(ProductManager::ParseQuantities(p.text)), p.kept);
    }
}

TEST_F(ProductManagerTest, LoadingRebuildsUprightAndKeepsWhatItCannotRebuild) {
    // Four pieces: a bed at (3, 0, 5) turned by 90 degrees, a farm plot, a Bed_2 without a
    // template, and one with an unreadable id.
    PlayerPrefs::SetString("PdM", "5,300,0,500,9000,11,-800,0,-800,0,6,100,0,100,0,x,1,2,3,4");
    PlayerPrefs::SetString("mQty", "5,1,11,1");
    products->LoadData();
    const auto taken = Taken();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].name, "Test_Bed_1");
    EXPECT_TRUE(Vector3::Distance(taken[0].position, {3, 0, 5}) < 1e-4f);
    EXPECT_NEAR(taken[0].yaw, 90.0f, 1e-3f);
    EXPECT_EQ(taken[1].name, "Test_Farm_Plot");
    // Bed_2 has no template: logged, and its record is written back with the others.
    EXPECT_TRUE(logs.Contains("could not be rebuilt"));
    // Three records but two objects: the piece that could not be rebuilt stays in the list so that
    // saving does not lose it. The unreadable one never became a record.
    EXPECT_EQ(products->products.size(), 3u);
    products->SaveData();
    EXPECT_EQ(PlayerPrefs::GetString("PdM"), "5,300,0,500,9000,11,-800,0,-800,0,6,100,0,100,0");
    EXPECT_EQ(PlayerPrefs::GetString("mQty"), "5,1,11,1");
}

TEST_F(ProductManagerTest, ChangesSaveBothKeysInOneFlush) {
    products->LoadData();
    // Taken after loading, so the next check counts the flushes of the registration alone.
    const int flushes = Store().flushCount();
    products->RegisterProduct(ProductID::Torch, {1.239f, 0, -2}, engine::Quaternion::Euler(0, -90, 0));
    EXPECT_EQ(Store().flushCount(), flushes + 1);
    // The yaw of -90 is stored as 270 degrees, hence 27000, and 1.239 is cut to 123.
    EXPECT_EQ(PlayerPrefs::GetString("PdM"), "15,123,0,-200,27000");
    EXPECT_EQ(PlayerPrefs::GetString("mQty"), "");
    EXPECT_TRUE(PlayerPrefs::HasKey("mQty"));
    products->RegisterProduct(ProductID::Torch, {1.2395f, 0, -2}, engine::Quaternion::identity());
    products->RegisterProduct(ProductID::Bed_1, {1.239f, 0, -2}, engine::Quaternion::identity());
    // Both torches lie within the tolerance; the bed is another id.
    products->RemoveProduct(ProductID::Torch, {1.239f, 0, -2}, 0.001f);
    EXPECT_EQ(PlayerPrefs::GetString("PdM"), "5,123,0,-200,0");
    products->RemoveProduct(ProductID::Bed_1, {1.239f, 0, -2}, 0.001f);
    // Removing the last piece deletes the key.
    EXPECT_FALSE(PlayerPrefs::HasKey("PdM"));

    // Counts: never below 0; a never-crafted product gets a 0 pair; no row allows crafting.
    products->RemoveQty(ProductID::Bed_1);
    EXPECT_EQ(PlayerPrefs::GetString("mQty"), "");
    // True means that another one may be crafted. With a limit of 2, the counts 0 and 1 give true
    // and the count 2 gives false.
    EXPECT_TRUE(products->MaxQuanty(ProductID::Bed_1));
    products->AddQty(ProductID::Bed_1);
    EXPECT_TRUE(products->MaxQuanty(ProductID::Bed_1));
    products->AddQty(ProductID::Bed_1);
    EXPECT_FALSE(products->MaxQuanty(ProductID::Bed_1));
    products->RemoveQty(ProductID::Bed_1);
    // The torch was never crafted, and asking about it is enough to add its 0 pair, as the saved
    // text at the end shows.
    EXPECT_TRUE(products->MaxQuanty(ProductID::Torch));
    logs.Clear();
    EXPECT_TRUE(products->MaxQuanty(ProductID::Oil_Drill));
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "no construction row"));
    products->SaveData();
    // One bed is left after two additions and one removal. The torch and the drill appear with 0
    // because they were asked about above.
    EXPECT_EQ(PlayerPrefs::GetString("mQty"), "5,1,15,0,20,0");
}

}  // namespace
