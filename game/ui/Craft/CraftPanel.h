#pragma once
// The craft screen at the bench: every product in sections by the bench level it needs, the
// selected product with its materials, and the craft button for its three families (bench levels,
// constructions, weapons and bags). It takes the screen from the head-up display while shown; the
// world runs on. Keys: Up and Down pick the row, Return crafts.
#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/Data/Raw/RawProduct.h"
#include "game/core/Data/Raw/RawRequiredMaterial.h"
#include "game/ui/Craft/CraftSlot.h"
#include "game/ui/Craft/RequireMatSlot.h"
#include "game/ui/InGamePanel/HudKeys.h"
#include "packages/ui/BaseUI.h"

class Craft_Bench;

class CraftPanel : public Ostrel::UI::BaseUI {
public:
    static constexpr int kLevels = 5;

    std::vector<engine::Ref<CraftSlot>> allSlot;
    // One container per bench level.
    std::array<engine::Ref<engine::Transform>, kLevels> _content;
    engine::Ref<engine::Image> productIcon;
    engine::Ref<engine::Text> productName;
    engine::Ref<engine::Text> productDesc;
    std::vector<engine::Ref<RequireMatSlot>> requireMat;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> CraftBtn;
    std::vector<RawRequiredMaterial> curentMat;
    ProductID currentProductID = ProductID::Crafting_Bench_1;
    engine::Color LockColor = engine::Color(1, 0, 0, 1);
    engine::Color UnLockColor = engine::Color(1, 1, 1, 1);
    engine::Ref<engine::GameObject> MatRq;
    engine::Ref<engine::Text> Alert;
    std::array<engine::Ref<engine::Text>, kLevels> LevelText;
    // The list's scroll view, for the keys.
    engine::Ref<engine::ScrollRect> scroll;

    virtual void SetInfor();
    void Init();
    void SelectSlot(ProductID id);
    void ShowProductDetail(const RawProduct& product);
    bool PassLevel() const;
    bool EnoughMaterial() const;
    bool CanUpgradeCraftBench() const;
    bool MaxQuantity() const;
    static bool IsCraftingBench(ProductID id) { return static_cast<int>(id) < 5; }
    bool CheckCanCraft() const;
    void Craft();
    void ShowToolTip(int index);
    void HideAllToolTips();
    void HidePanel();
    void UpdateState();
    // The row of the selected product, if any.
    CraftSlot* SelectedSlot() const;
    // Up (-1) or Down (+1) through the rows as they are shown, scrolling the row into view.
    void MoveSelection(int step);

    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;
    void OnDestroy() override;

private:
    static Craft_Bench* Bench();
    static int BenchLevel();
    const RawProduct* CurrentProduct() const;
    void FillMaterials();
    void SetCraftSprite();
    void ScrollIntoView(CraftSlot* slot);
    std::vector<CraftSlot*> RowsShown() const;

    HudKeys keys_;
    bool bound_ = false;
};
