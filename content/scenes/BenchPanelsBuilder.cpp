/*
 * Builds four UI panels in code: the recipe screen, the ammunition shop, the trade offers and the
 * popup that shows what a trade gave. Each builder makes the panel, puts a card on it, fills the
 * panel's fields with the new widgets, stores the panel in the UIMainManager and hands its close
 * button to the PanelRegistry. Recipe slots, ammunition rows and their costs are prepared here as
 * prefabs, while material rows and trade offers are created outright. The root needs its
 * PanelRegistry and info panel before BuildBenchPanels runs, and the game data must be loaded if
 * the craft screen is to be sized from it.
 */
#include "content/scenes/BenchPanelsBuilder.h"

#include <algorithm>
#include <map>
#include <string>

#include "content/scenes/TemplateOnce.h"
#include "content/scenes/UiParts.h"
#include "content/scenes/Visuals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/Managers/GameManager.h"
#include "game/ui/AmmoCrate/AmmoBuySlot.h"
#include "game/ui/AmmoCrate/AmmoCost.h"
#include "game/ui/Craft/CraftSlot.h"
#include "game/ui/Craft/RequireMatSlot.h"
#include "game/ui/NoelEvent/TradingNoelSlot.h"
#include "game/ui/Panels/PanelRegistry.h"
#include "game/ui/UIMainManager/UIMainManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {
// Above the boosters, below the hunger popup, the tutorial and the settings.
constexpr int kCraftOrder = 31;
constexpr int kShopOrder = 32;
constexpr int kTradingOrder = 33;
// One above the trades, since the result popup is a panel of its own that has to lie over them.
constexpr int kTradeSuccessOrder = 34;

const Color kCard(0.13f, 0.16f, 0.14f, 0.96f);
const Color kRow(0.20f, 0.24f, 0.22f);
const Color kTextColor(0.95f, 0.93f, 0.85f);
const Color kClose(0.55f, 0.22f, 0.20f);
const Color kAction(0.20f, 0.55f, 0.30f);
// Five cells and the four gaps between them take 5 * 96 + 4 * 8 = 512 units, which fits the 560
// left in the recipe list. Check that sum before changing the columns, the cell or the gap.
constexpr int kCraftColumns = 5;
constexpr float kCraftCell = 96, kCraftGap = 8, kLevelLabel = 30;

// A box that takes no pointer input. Decoration laid over a button must be made this way, or it
// would catch the clicks meant for the button beneath; whatever is to be clicked is made with Box
// or MakeButton instead.
engine::Image* Plain(GameObject* parent, const char* name, Vector2 anchor, Vector2 pos, Vector2 size, const Color& color) {
    engine::Image* image = Box(parent, name, anchor, pos, size, color);
    image->SetRaycastTarget(false);
    return image;
}

// The label sits on a fully transparent Plain box, so the box gives it place and size without
// showing or catching clicks.
engine::Text* TextBox(GameObject* parent, const char* name, Vector2 anchor, Vector2 pos, Vector2 size,
                      const std::string& text, int fontSize, const Color& color,
                      engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    return Label(Plain(parent, name, anchor, pos, size, Color(0, 0, 0, 0))->gameObject(), text, fontSize, color, align);
}

// A shade over the screen with a card in the middle, above the banner strip.
GameObject* Card(GameObject* panel, Vector2 size, float shade) {
    // The zero size counts for nothing once Stretch sets the anchors to the corners. The raycast
    // target is not switched off as Plain does, so the shade can stop clicks from reaching what
    // lies behind the panel.
    engine::Image* back = Box(panel, "Shade", kCentre, {0, 0}, {0, 0}, Color(0, 0, 0, shade));
    Stretch(back->gameObject(), {0, 0}, {1, 1});
    // Raised by half the strip's height, which centres the card in the space left above the strip.
    return Box(panel, "Card", kCentre, {0, kBannerStrip / 2}, size, kCard)->gameObject();
}

// Without a registry on the root, or without a panel, this returns silently: the panel still
// exists but has no entry for Esc. It must therefore run after the registry was added and the
// close button was made.
void Register(UIMainManager& root, Ostrel::UI::BaseUI* panel, engine::Button* close, bool fullScreen) {
    PanelRegistry* registry = root.GetComponent<PanelRegistry>();
    if (!registry || !panel) return;
    // Esc closes them; none pauses, so an unattended run leaves them be.
    registry->Register({panel->gameObject(), engine::Ref<engine::Button>(close), {}, fullScreen, {}});
}

// ------------------------------------------------------------------ craft screen

const engine::Prefab* CraftSlotTemplate() {
    // The lambda builds the slot under the key "craftSlot"; callers get the prefab, not a live
    // object.
    return Once("craftSlot", [] {
        GameObject* go = GameObject::Create("craftSlot");
        Stretch(go, kCentre, kCentre, {kCraftCell, kCraftCell});
        go->AddComponent<engine::Image>()->SetColor(kRow);
        auto* slot = go->AddComponent<CraftSlot>();
        // The button shares the object with the background image, so the whole cell is clickable;
        // the children are Plain and let the pointer through.
        slot->button = go->AddComponent<engine::Button>();
        slot->Icon = Plain(go, "Icon", kCentre, {0, 10}, {60, 60}, Color::white());
        slot->caption = TextBox(go, "Name", {0.5f, 0}, {0, 13}, {kCraftCell - 4, 24}, "", 12, kTextColor);
        // Made after the icon and the name so that it lies over both, with the lock text made next
        // to stay readable on top of it. Both are left active in the template, so a new slot looks
        // locked until its state is set.
        slot->Dark = Plain(go, "Dark", kCentre, {0, 0}, {kCraftCell, kCraftCell}, Color(0, 0, 0, 0.55f))->gameObject();
        slot->Lock = TextBox(go, "Lock", kCentre, {0, 10}, {kCraftCell, 30}, "Locked", 15, Color(1, 0.4f, 0.35f))->gameObject();
        slot->_select = Plain(go, "Select", {0.5f, 1}, {0, -3}, {kCraftCell, 6}, Color(1, 0.85f, 0.2f))->gameObject();
        slot->_select->SetActive(false);
        return go;
    });
}

// Places one material line by its centre, y units from the top of the block; x = 150 is half the
// width of 300, so the row starts at the block's left edge.
RequireMatSlot* MaterialRow(GameObject* block, int index, float y) {
    engine::Image* back = Plain(block, ("Material" + std::to_string(index)).c_str(), {0, 1}, {150, y}, {300, 44}, kRow);
    GameObject* go = back->gameObject();
    auto* row = go->AddComponent<RequireMatSlot>();
    // Zero-based and equal to the row's place in the panel's requireMat, because the caller
    // appends the rows in the same order.
    row->Index = index;
    row->icon = Plain(go, "Icon", {0, 0.5f}, {24, 0}, {36, 36}, Color::white());
    row->qty = TextBox(go, "Qty", {0, 0.5f}, {110, 0}, {120, 36}, "0/0", 20, Color::white());
    // Made with Box because this one has to receive clicks.
    engine::Image* info = Box(go, "Info", {1, 0.5f}, {-26, 0}, {40, 36}, Color(0.30f, 0.34f, 0.45f));
    row->showToolTipsBtn = info->gameObject()->AddComponent<engine::Button>();
    Label(info->gameObject(), "?", 20, Color::white());
    // Over the list to the left, while asked for.
    engine::Image* tip = Plain(go, "Tooltip", {0, 0.5f}, {-160, 0}, {300, 60}, Color(0.05f, 0.05f, 0.05f, 0.92f));
    // Centred 160 left of the row's edge and 300 wide, the tip spans -310 to -10 and so leaves the
    // row itself uncovered.
    row->Tooltip = tip->gameObject();
    row->toolTip_Text = Label(tip->gameObject(), "", 16, kTextColor);
    row->Tooltip->SetActive(false);
    return row;
}

// Works without a GameManager too: the slot template is then not handed out, every level gets one
// blank row of space and the detail column gets three material rows.
void BuildCraftPanel(UIMainManager& root, GameObject* canvas) {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    if (gm) gm->objectPool.craftSlot = CraftSlotTemplate();
    auto* panel = MakePanel<CraftPanel>(canvas, "CraftPanel", kCraftOrder, true);
    // The width is shared as 20 + 580 + 20 + 400 + 20 between the list and the detail column. Of
    // the height, 56 goes to the title and 420 to the columns, which leaves 64 at the bottom for
    // the buttons.
    GameObject* card = Card(panel->gameObject(), {1040, 540}, 0.6f);
    TextBox(card, "Title", kTop, {0, -26}, {300, 40}, "Crafting bench", 24, Color::white());

    // The list: a scroll view of one section per bench level, each a label over a grid.
    engine::Image* view = Box(card, "Recipes", {0, 1}, {20 + 290, -56 - 210}, {580, 420}, Color(0, 0, 0, 0.25f));
    // Clips the sections that reach beyond the view; positions such as 20 + 290 are a margin plus
    // half the size, as boxes are placed by their centre.
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = GameObject::Create("Content", view->transform());
    engine::RectTransform* contentRect = Stretch(content, {0, 1}, {1, 1}, {0, 0}, {0, 0});
    // With the pivot on the top edge the content grows downwards when its height is set, and the
    // first level stays at the top.
    contentRect->SetPivot({0.5f, 1});
    scroll->SetContent(contentRect);
    panel->scroll = scroll;
    // Recipes per bench level, counted first because the height of each section depends on it.
    std::map<int, int> perLevel;
    if (gm)
        for (const RawProduct& p : gm->data.rawProductData.rawProducts) ++perLevel[p.craftLevel];
    // The running lower edge of what has been laid out, measured from the content's top, so it
    // goes ever more negative.
    float y = 0;
    for (int level = 1; level <= CraftPanel::kLevels; ++level) {
        const std::size_t i = static_cast<std::size_t>(level - 1);
        engine::Text* label = TextBox(content, ("LevelText" + std::to_string(level)).c_str(), {0, 1},
                                      {20 + 200, y - kLevelLabel / 2}, {400, kLevelLabel},
                                      "Bench level " + std::to_string(level), 18, Color::white(), engine::TextAnchor::MiddleLeft);
        panel->LevelText[i] = label;
        y -= kLevelLabel;
        // Rounds up: 7 recipes give (7 + 4) / 5 = 2 rows. A level without recipes gives 0 and is
        // raised to 1, which keeps a visible gap under its label.
        const int rows = std::max(1, (perLevel[level] + kCraftColumns - 1) / kCraftColumns);
        // Counts a gap for every row, the last included, so 2 rows take 208 and end 8 above the
        // next label.
        const float height = rows * (kCraftCell + kCraftGap);
        GameObject* grid = GameObject::Create("Level" + std::to_string(level), content->transform());
        // Placed by its centre, half a height below y. With 7 recipes in level 1 the label uses 0
        // to -30, the grid is centred at -30 - 104 = -134, and level 2 starts at -238.
        engine::RectTransform* gridRect = Stretch(grid, {0, 1}, {1, 1}, {-20, height}, {0, y - height / 2});
        (void)gridRect;
        auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
        layout->SetCellSize({kCraftCell, kCraftCell});
        layout->SetSpacing({kCraftGap, kCraftGap});
        layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        layout->SetConstraintCount(kCraftColumns);
        // Parent for the slots of this level; levels count from 1, the array from 0.
        panel->_content[i] = grid->transform();
        y -= height;
    }
    // The full height is known only after the last section. y is negative, so -y is the height the
    // scroll view has to cover.
    contentRect->SetSizeDelta({0, -y});

    // The detail column.
    GameObject* detail = Plain(card, "Detail", {1, 1}, {-20 - 200, -56 - 210}, {400, 420}, Color(0, 0, 0, 0.25f))->gameObject();
    panel->productIcon = Plain(detail, "ProductIcon", {0, 1}, {60, -55}, {90, 90}, Color::white());
    panel->productName = TextBox(detail, "ProductName", {0, 1}, {260, -30}, {270, 36}, "", 22, Color::white(),
                                 engine::TextAnchor::MiddleLeft);
    panel->productDesc = TextBox(detail, "ProductDesc", {0, 1}, {260, -75}, {270, 50}, "", 15, kTextColor,
                                 engine::TextAnchor::UpperLeft);
    GameObject* block = GameObject::Create("MatRq", detail->transform());
    // Full size less 20 by 130, moved down by 55: the block begins 120 below the column's top,
    // clear of the description that ends at 100, and stops 10 above the bottom.
    Stretch(block, {0, 0}, {1, 1}, {-20, -130}, {0, -55});
    panel->MatRq = block;
    // As many rows as the longest recipe needs.
    std::size_t longest = 3;
    if (gm) {
        // The running count per product is compared at each entry, so a product's materials may be
        // scattered through the list. Three rows remain the minimum.
        std::map<ProductID, std::size_t> counts;
        for (const RawRequiredMaterial& m : gm->data.rawRequireMatData.rawRequiredMaterials)
            longest = std::max(longest, ++counts[m.productID]);
    }
    // Rows are 44 high at a pitch of 50, so five of them end at 248 within the 290 of the block.
    for (std::size_t i = 0; i < longest; ++i)
        panel->requireMat.emplace_back(MaterialRow(block, static_cast<int>(i), -26.0f - 50.0f * static_cast<float>(i)));
    // Made after the material rows so that the message appears over them; hidden until there is
    // something to report.
    panel->Alert = TextBox(detail, "Alert", kCentre, {0, 0}, {380, 40}, "", 20, Color(1, 0.4f, 0.35f));
    panel->Alert->gameObject()->SetActive(false);

    panel->CraftBtn = MakeButton(card, "CraftBtn", "Craft [Return]", {1, 0}, {-20 - 110, 34}, {200, 48}, Color::white(), 18);
    panel->closeBtn = MakeButton(card, "closeBtn", "Close [Esc]", {0, 0}, {20 + 100, 34}, {200, 48}, kClose, 18);
    root.craftPanel = panel;
    Register(root, panel, panel->closeBtn.get(), true);
}

// ------------------------------------------------------------------ ammunition shop

const engine::Prefab* AmmoCostTemplate() {
    return Once("AmmoCost", [] {
        GameObject* go = GameObject::Create("AmmoCost");
        Stretch(go, kCentre, kCentre, {110, 44});
        auto* cost = go->AddComponent<AmmoCost>();
        cost->itemIcon = Plain(go, "Icon", {0, 0.5f}, {18, 0}, {32, 32}, Color::white());
        cost->requiredAmountText = TextBox(go, "Amount", {0, 0.5f}, {74, 0}, {76, 40}, "0/0", 18, Color::white());
        return go;
    });
}

const engine::Prefab* AmmoRowTemplate() {
    return Once("AmmoBuySlot", [] {
        GameObject* go = GameObject::Create("AmmoBuySlot");
        Stretch(go, kCentre, kCentre, {640, 70});
        go->AddComponent<engine::Image>()->SetColor(kRow);
        auto* slot = go->AddComponent<AmmoBuySlot>();
        // Fetched while the row template is being built, so every copy of the row already knows
        // which prefab to fill its cost holder with.
        slot->ammoCostPrefab = AmmoCostTemplate();
        slot->ammoIcon = Plain(go, "Icon", {0, 0.5f}, {36, 0}, {52, 52}, Color::white());
        slot->txtAmmoTypeName = TextBox(go, "Name", {0, 0.5f}, {150, 0}, {150, 60}, "", 18, kTextColor,
                                        engine::TextAnchor::MiddleLeft);
        GameObject* holder = GameObject::Create("Costs", go->transform());
        Stretch(holder, {0, 0.5f}, {0, 0.5f}, {340, 50}, {400, 0});
        auto* row = holder->AddComponent<engine::HorizontalLayoutGroup>();
        row->SetSpacing(6);
        // The layout only positions the costs; control and expansion are off so that they keep
        // their own 110 by 44.
        row->SetChildControlWidth(false);
        row->SetChildControlHeight(false);
        row->SetChildForceExpandWidth(false);
        row->SetChildForceExpandHeight(false);
        row->SetChildAlignment(engine::TextAnchor::MiddleLeft);
        slot->ammoCostHolder = holder->transform();
        slot->btnBuy = MakeButton(go, "btnBuy", "Buy", {1, 0.5f}, {-62, 0}, {108, 54}, kAction, 17);
        return go;
    });
}

// Leaves the shop without rows: the panel receives the holder and the row prefab and needs both to
// fill itself.
void BuildShop(UIMainManager& root, GameObject* canvas) {
    auto* panel = MakePanel<AmmoCratePanel>(canvas, "AmmoCratePanel", kShopOrder, true);
    // A light shade: the head-up display shows through; it covers the quick bar, so its keys wait.
    GameObject* card = Card(panel->gameObject(), {700, 520}, 0.3f);
    TextBox(card, "Title", kTop, {0, -26}, {300, 40}, "Ammunition", 24, Color::white());
    GameObject* holder = GameObject::Create("Rows", card->transform());
    // Leaves 60 free above for the title and 80 below, where the close button reaches up to 61.
    Stretch(holder, {0, 0}, {1, 1}, {-40, -140}, {0, 10});
    auto* column = holder->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(8);
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    panel->slotHolder = holder->transform();
    panel->ammoBuySlotPrefab = AmmoRowTemplate();
    panel->btnClose = MakeButton(card, "btnClose", "Close [Esc]", {0.5f, 0}, {0, 36}, {200, 50}, kClose, 18);
    root.ammoCratePanel = panel;
    Register(root, panel, panel->btnClose.get(), false);
}

// ------------------------------------------------------------------ Christmas trading

TradingNoelSlot* TradeRow(GameObject* card, int index) {
    // Four offers to a line: index 5 is column 1, row 1 and lands at (-125, -110). Two lines fit
    // the card; a ninth offer would be centred at -300, below the card's edge at -270.
    const int column = index % 4, row = index / 4;
    const Vector2 at{-375.0f + 250.0f * static_cast<float>(column), 80.0f - 190.0f * static_cast<float>(row)};
    engine::Image* back = Plain(card, ("Offer" + std::to_string(index + 1)).c_str(), kCentre, at, {236, 176}, kRow);
    GameObject* go = back->gameObject();
    auto* slot = go->AddComponent<TradingNoelSlot>();
    slot->Icon = Plain(go, "Icon", {0.5f, 1}, {-50, -44}, {64, 64}, Color::white());
    slot->Qty_text = TextBox(go, "Qty", {0.5f, 1}, {50, -30}, {110, 30}, "", 20, Color::white());
    slot->ballNumber = TextBox(go, "Price", {0.5f, 1}, {50, -62}, {110, 30}, "", 20, Color::white());
    // The number in the label is index + 1, the same as in the object's name, so slot 0 reads
    // "Trade [1]".
    slot->TraddingBtn = MakeButton(go, "TraddingBtn", "Trade [" + std::to_string(index + 1) + "]", {0.5f, 0}, {0, 34},
                                   {200, 48}, kAction, 17);
    return slot;
}

void BuildTrading(UIMainManager& root, GameObject* canvas) {
    auto* panel = MakePanel<NoelEventPanel>(canvas, "NoelEventPanel", kTradingOrder, true);
    GameObject* card = Card(panel->gameObject(), {1040, 540}, 0.6f);
    // The title and the warning share one place, so the panel keeps hold of both and must hide one
    // to show the other. The warning starts hidden.
    panel->Title = TextBox(card, "Title", kTop, {-300, -28}, {360, 40}, "Christmas trades", 24, Color::white())->gameObject();
    panel->Warning_txt = TextBox(card, "Warning", kTop, {-300, -28}, {420, 40}, "", 18, Color(1, 0.4f, 0.35f));
    panel->Warning_txt->gameObject()->SetActive(false);
    panel->IconDetail = Plain(card, "BallIcon", kTop, {130, -28}, {32, 32}, Color::white());
    panel->IconDetail->SetSprite("icon_item_Christmast_Ball");
    panel->itemNumber = TextBox(card, "Balls", kTop, {190, -28}, {80, 40}, "0", 22, Color(1, 0.85f, 0.2f));
    panel->Timer = TextBox(card, "Timer", kTop, {390, -28}, {220, 40}, "", 18, kTextColor);
    // The array index decides both the position on the card and the number shown on the button.
    for (int i = 0; i < NoelEventPanel::kSlots; ++i) panel->slots[static_cast<std::size_t>(i)] = TradeRow(card, i);
    panel->Close = MakeButton(card, "Close", "Close [Esc]", {0.5f, 0}, {0, 34}, {200, 48}, kClose, 18);
    root.noelEventPanel = panel;
    Register(root, panel, panel->Close.get(), true);

    // A separate panel with its own close button and registry entry, so it can be closed while the
    // trades stay open.
    auto* success = MakePanel<TraddingSucessPanel>(canvas, "TraddingSucessPanel", kTradeSuccessOrder, true);
    GameObject* popup = Card(success->gameObject(), {380, 280}, 0.3f);
    TextBox(popup, "Title", kTop, {0, -30}, {300, 40}, "You received", 22, Color::white());
    success->icon = Plain(popup, "Icon", kCentre, {0, 10}, {90, 90}, Color::white());
    success->Close = MakeButton(popup, "Close", "Close [Esc]", {0.5f, 0}, {0, 36}, {200, 48}, kClose, 18);
    root.traddingSucessPanel = success;
    Register(root, success, success->Close.get(), false);
}
}  // namespace

void BuildBenchPanels(UIMainManager& root, GameObject* canvas) {
    BuildCraftPanel(root, canvas);
    BuildShop(root, canvas);
    BuildTrading(root, canvas);
    // Skipped without an info panel, which leaves CountDown unset.
    if (InfoPanel* info = root.infoPanel.get()) {
        // Under the top bar's clock; empty while the Christmas event is off.
        info->CountDown = TextBox(info->gameObject(), "CountDown", {0.5f, 0}, {0, -16}, {360, 26}, "", 17, Color::white());
    }
}

}  // namespace content
