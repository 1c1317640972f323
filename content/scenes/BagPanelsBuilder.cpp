/*
 * Builds the inventory and bag screens, the congratulation popup and the pet and vehicle row
 * templates as trees of game objects, and wires their widgets into the fields of the panel and
 * slot classes. BuildBagPanels runs the steps: the templates go to the game manager's object pool,
 * then the three panels are made on the canvas. Each panel is stored in a field of the
 * UIMainManager and entered in its PanelRegistry together with the button that closes it. The slot
 * containers and the stat texts of the rows start out empty.
 */
#include "content/scenes/BagPanelsBuilder.h"

#include <string>

#include "content/scenes/TemplateOnce.h"
#include "content/scenes/UiParts.h"
#include "content/scenes/Visuals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/Managers/GameManager.h"
#include "game/ui/Bag/BagInventoryPanel.h"
#include "game/ui/Congratulation/CongratulationPanel.h"
#include "game/ui/Inventory/InventoryPanel.h"
#include "game/ui/Panels/PanelRegistry.h"
#include "game/ui/UIMainManager/UIMainManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {
// Below the settings and the tutorial, above the head-up display; the popup above them all.
constexpr int kInventoryOrder = 32;
constexpr int kBagOrder = 33;
// Well above the other two, so the popup can appear while the bag or the inventory is open.
constexpr int kCongratulationOrder = 48;

const Color kSheet(0.10f, 0.12f, 0.11f, 0.97f);
const Color kCard(0.13f, 0.16f, 0.14f, 0.98f);
const Color kTextColor(0.95f, 0.93f, 0.85f);
const Color kCloseColor(0.55f, 0.22f, 0.20f);
const Color kGoColor(0.20f, 0.55f, 0.30f);
const Color kTabColor(0.25f, 0.32f, 0.45f);
// Fully transparent, for boxes that exist just to place a text.
const Color kClear(0, 0, 0, 0);

// Places a text by wrapping it in an invisible box, since position and size belong to the box. The
// returned pointer is the text; callers that need the box reach it through the hierarchy.
engine::Text* Caption(GameObject* parent, const char* name, Vector2 anchor, Vector2 pos, Vector2 size, const std::string& text,
                      int fontSize, const Color& color = kTextColor,
                      engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    engine::Image* box = Box(parent, name, anchor, pos, size, kClear);
    // Without this the invisible box could catch clicks meant for the button or row beneath it.
    box->SetRaycastTarget(false);
    return Label(box->gameObject(), text, fontSize, color, align);
}

// A full-screen sheet; its content keeps above the banner strip.
GameObject* Sheet(GameObject* panel) {
    // The zero size is a placeholder: Stretch then ties the corners to those of the panel, so the
    // sheet follows the screen size.
    engine::Image* sheet = Box(panel, "Sheet", kCentre, {0, 0}, {0, 0}, kSheet);
    Stretch(sheet->gameObject(), {0, 0}, {1, 1});
    return sheet->gameObject();
}

// A scrolled grid filling `parent` but for the margins; returns the container the slots go in.
engine::Transform* ScrollGrid(GameObject* parent, const char* name, Vector2 cell, float top, float bottom) {
    // Two nested objects do the work: the view is the fixed window that clips, and Content is the
    // part that moves inside it and grows with its slots.
    GameObject* view = GameObject::Create(name, parent->transform());
    // The height shrinks by both margins and the centre shifts by half their difference. With top
    // 80 and bottom 120 the view is 200 shorter than its parent and sits 20 higher, which leaves
    // exactly 80 above and 120 below. The 60 taken from the width leaves 30 on either side.
    engine::RectTransform* viewRect = Stretch(view, {0, 0}, {1, 1}, {-60, -(top + bottom)}, {0, (bottom - top) / 2});
    view->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0.25f));
    view->AddComponent<engine::RectMask2D>();
    GameObject* content = GameObject::Create("Content", view->transform());
    engine::RectTransform* contentRect = Stretch(content, {0, 1}, {1, 1}, {0, 0});
    // Anchored and pivoted at the top edge, the content grows downwards as rows are added. With a
    // centred pivot the first row would move up out of the view.
    contentRect->SetPivot({0.5f, 1});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(cell);
    grid->SetSpacing({10, 10});
    grid->SetPadding({10, 10, 10, 10});
    grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The height follows what the grid asks for, which is what gives the scroll its range. The
    // width stays that of the view, and the grid breaks its rows to fit it.
    content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(viewRect);
    scroll->SetContent(contentRect);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    return content->transform();
}

// A root without a PanelRegistry is accepted: the entry is dropped and the panel still gets built,
// but the registry's way of closing it is then not available.
void Register(UIMainManager& root, PanelRegistry::Entry entry) {
    if (PanelRegistry* registry = root.GetComponent<PanelRegistry>()) registry->Register(std::move(entry));
}

// Makes the entry for a panel that has the same closing button at all times. The function captures
// a Ref instead of the raw pointer and looks the button up when it is called. The last field stays
// empty; the inventory offer fills in `shown` afterwards.
PanelRegistry::Entry ClosedBy(GameObject* panel, engine::Button* close, bool fullScreen) {
    engine::Ref<engine::Button> button(close);
    return {panel, button, [button]() -> engine::Button* { return button.get(); }, fullScreen, {}};
}

// ---------------------------------------------------------------- rows of the bag

constexpr Vector2 kRow{230, 130};

// What the pet and the vehicle rows share: frame, picture, lock, views, cups and the equipped mark.
template <class Slot>
Slot* RowFrame(const char* name, engine::Image*& picture) {
    // Slot must have the fields assigned below under these names. The picture goes back through
    // the reference because the two slot types keep it in differently named fields, imgPet and
    // imgVehicle, so the caller stores it.
    GameObject* go = GameObject::Create(name);
    Stretch(go, kCentre, kCentre, kRow);
    engine::Image* frame = go->AddComponent<engine::Image>();
    frame->SetColor(Color(0.22f, 0.24f, 0.30f));
    auto* slot = go->AddComponent<Slot>();
    slot->frameSlot = frame;
    slot->slotButton = go->AddComponent<engine::Button>();
    // The equipped mark is 8 larger than the row both ways, 238 by 138 against 230 by 130, so a
    // rim of 4 shows on each side.
    engine::Image* chosen = Box(go, "imgFrameChoose", kCentre, {0, 0}, {kRow.x + 8, kRow.y + 8}, Color(1, 0.85f, 0.2f));
    chosen->SetRaycastTarget(false);
    // Siblings are drawn in order, so the mark has to stay first or it would cover the picture and
    // the texts.
    chosen->transform()->SetAsFirstSibling();
    chosen->gameObject()->SetActive(false);
    slot->imgFrameChoose = chosen->gameObject();
    picture = Box(go, "Picture", {0, 0.5f}, {52, 10}, {84, 84}, Color(0.85f, 0.75f, 0.55f));
    picture->SetRaycastTarget(false);
    slot->txtCup = Caption(go, "Cup", {0, 0}, {52, 16}, {90, 24}, "", 16, Color(1, 0.85f, 0.3f));
    engine::Image* lock = Box(go, "iconLock", kTopRight, {-20, -20}, {30, 30}, Color(0.55f, 0.55f, 0.6f));
    lock->SetRaycastTarget(false);
    Label(lock->gameObject(), "Lock", 10, Color(0.1f, 0.1f, 0.1f));
    slot->iconLock = lock->gameObject();
    slot->txtAds = Caption(go, "txtAds", {1, 0}, {-52, 16}, {90, 24}, "", 18, Color(0.5f, 1, 0.6f));
    return slot;
}

// Adds the attack and health texts to the shared frame, on the right half that RowFrame leaves
// free between the lock and the ads text.
GameObject* BuildPetRow() {
    engine::Image* picture = nullptr;
    auto* slot = RowFrame<SlotPet>("SlotPet", picture);
    slot->imgPet = picture;
    GameObject* go = slot->gameObject();
    slot->atkText = Caption(go, "Atk", {1, 0.5f}, {-60, 22}, {100, 28}, "", 18, Color(1, 0.55f, 0.4f));
    slot->hpText = Caption(go, "Hp", {1, 0.5f}, {-60, -10}, {100, 28}, "", 18, Color(0.5f, 0.9f, 0.5f));
    return go;
}

// Like the pet row, but the second stat is a small icon with its number beside it, both kept in
// slot fields so that the attribute shown can vary from vehicle to vehicle.
GameObject* BuildVehicleRow() {
    engine::Image* picture = nullptr;
    auto* slot = RowFrame<SlotVehicle>("SlotVehicle", picture);
    slot->imgVehicle = picture;
    GameObject* go = slot->gameObject();
    slot->textSpeed = Caption(go, "Speed", {1, 0.5f}, {-60, 22}, {100, 28}, "", 18, Color(0.5f, 0.8f, 1));
    slot->Icon = Box(go, "AttributeIcon", {1, 0.5f}, {-100, -10}, {20, 20}, Color(1, 0.55f, 0.4f));
    slot->Icon->SetRaycastTarget(false);
    slot->attribute = Caption(go, "Attribute", {1, 0.5f}, {-50, -10}, {80, 28}, "", 18, Color(1, 0.55f, 0.4f));
    return go;
}

// Needs the GameManager to exist already: without one it returns quietly and the pool's two row
// templates stay unset. The row builders are passed to Once as functions, so Once decides when
// they run.
void AuthorRowTemplates() {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    if (!gm) return;
    gm->objectPool.petSlot = Once("Slot_Pet", [] { return BuildPetRow(); });
    gm->objectPool.slotVehicle = Once("Slot_Vehicle", [] { return BuildVehicleRow(); });
}

// A title bar along the top of a full-screen sheet: the title on the left, Close on the right.
engine::Button* TopBar(GameObject* sheet, const std::string& title) {
    Caption(sheet, "Title", kTopLeft, {150, -40}, {260, 50}, title, 28, kTextColor, engine::TextAnchor::MiddleLeft);
    return MakeButton(sheet, "btnClose", "Close [Esc]", kTopRight, {-110, -40}, {180, 56}, kCloseColor);
}

// ---------------------------------------------------------------- inventory

void BuildInventory(UIMainManager& root, GameObject* canvas) {
    auto* panel = MakePanel<InventoryPanel>(canvas, "InventoryPanel", kInventoryOrder, true);
    GameObject* sheet = Sheet(panel->gameObject());
    panel->btnClose = TopBar(sheet, "Inventory");
    panel->textSlot = Caption(sheet, "textSlot", kTop, {-60, -40}, {200, 50}, "(0/0)", 26);
    panel->plusSlot = MakeButton(sheet, "plusSlot", "+ Space", kTop, {110, -40}, {130, 56}, kGoColor);
    // The bar's buttons are 56 high and centred 40 below the top edge, so they end at 68; starting
    // the grid at 80 keeps 12 clear. The bottom margin keeps the slots 10 above the banner strip.
    panel->_slotParent = ScrollGrid(sheet, "Slots", {96, 96}, 80, kBannerStrip + 10);

    // The offer is a card inside the panel, so Esc reaches it before the panel.
    GameObject* offer = GameObject::Create("UnlockBackpack", panel->gameObject()->transform());
    Stretch(offer, {0, 0}, {1, 1});
    engine::Image* shade = Box(offer, "Shade", kCentre, {0, 0}, {0, 0}, Color(0, 0, 0, 0.6f));
    Stretch(shade->gameObject(), {0, 0}, {1, 1});
    // Raised by half the banner strip, the card is centred in the space left above it. A strip of
    // 100 would lift it by 50.
    GameObject* card = Box(offer, "Card", kCentre, {0, kBannerStrip / 2}, {480, 320}, kCard)->gameObject();
    Caption(card, "Text", kTop, {0, -50}, {440, 60}, "Watch a video for 2 more spaces.", 24);
    panel->before = Caption(card, "before", kCentre, {-90, 20}, {160, 50}, "", 28);
    Caption(card, "Arrow", kCentre, {0, 20}, {40, 50}, ">", 28);
    panel->after = Caption(card, "after", kCentre, {90, 20}, {160, 50}, "", 28, Color(0.5f, 1, 0.6f));
    panel->btnUnlock = MakeButton(card, "btnUnlock", "Watch video", {0.5f, 0}, {110, 50}, {190, 60}, kGoColor);
    panel->CloseUnlockBackPack = MakeButton(card, "CloseUnlockBackPack", "Close [Esc]", {0.5f, 0}, {-110, 50}, {190, 60},
                                            kCloseColor);
    // Hidden once its children are in place; the panel receives the card through UnlockBackpack
    // and can show it from there.
    offer->SetActive(false);
    panel->UnlockBackpack = offer;

    root.inventoryPanel = panel;
    Register(root, ClosedBy(panel->gameObject(), panel->btnClose.get(), true));
    // The offer gets an entry of its own, with its own closing button, and is not marked as full
    // screen because it is a card on top of the panel.
    PanelRegistry::Entry offerEntry = ClosedBy(offer, panel->CloseUnlockBackPack.get(), false);
    engine::Ref<InventoryPanel> owner(panel);
    engine::Ref<GameObject> offerRef(offer);
    // The card being active is not enough: it counts as shown only while the inventory panel is
    // visible too. Otherwise a card left active in a hidden panel could take Esc from whatever is
    // really on screen. Both Refs are tested before they are used.
    offerEntry.shown = [owner, offerRef] { return owner && offerRef && offerRef->activeInHierarchy() && owner->IsVisible(); };
    Register(root, std::move(offerEntry));
}

// ---------------------------------------------------------------- bag

void BuildBag(UIMainManager& root, GameObject* canvas) {
    auto* panel = MakePanel<BagInventoryPanel>(canvas, "BagInventoryPanel", kBagOrder, true);
    GameObject* sheet = Sheet(panel->gameObject());
    panel->btnClose = TopBar(sheet, "Bag");
    // One line of the table per tab. The pointers lead to the panel's own fields, so a single loop
    // can fill four differently named buttons and slot containers.
    struct Tab {
        const char* name;
        const char* label;
        engine::Ref<engine::Button>* button;
        engine::Ref<engine::Transform>* parent;
        Vector2 cell;
    };
    // The order here is both the order of the buttons from left to right and the index in
    // panel->tabs: weapons 0, vehicles 1, pets 2, builds 3. Code that picks a tab by index depends
    // on it.
    const Tab tabs[] = {
        {"WeaponTab", "Weapons", &panel->btnOpenWeaponTab, &panel->slotParent, {96, 96}},
        {"VehicleTab", "Vehicles", &panel->btnOpenVehicleTab, &panel->vehicleSlotParent, kRow},
        {"PetTab", "Pets", &panel->btnOpenPetTab, &panel->petSlotParent, kRow},
        {"ContructionTab", "Builds", &panel->btnOpenContructTab, &panel->contructionSlotParent, {96, 96}},
    };
    // Four buttons 160 wide at a step of 170 have their centres at -255, -85, 85 and 255, so the
    // row is centred with gaps of 10.
    float x = -255;
    for (const Tab& tab : tabs) {
        *tab.button = MakeButton(sheet, (std::string("btn") + tab.name).c_str(), tab.label, kTop, {x, -40}, {160, 56}, kTabColor);
        x += 170;
        GameObject* page = GameObject::Create(tab.name, sheet->transform());
        Stretch(page, {0, 0}, {1, 1});
        *tab.parent = ScrollGrid(page, "Slots", tab.cell, 80, kBannerStrip + 10);
        page->SetActive(panel->tabs.empty());  // the weapon tab shows first
        // Added after the SetActive above, which takes an empty list as the sign of the first
        // page. In the other order no page would start out visible.
        panel->tabs.emplace_back(page);
    }
    root.bagPanel = panel;
    Register(root, ClosedBy(panel->gameObject(), panel->btnClose.get(), true));
}

// ---------------------------------------------------------------- congratulation

void BuildCongratulation(UIMainManager& root, GameObject* canvas) {
    auto* panel = MakePanel<CongratulationPanel>(canvas, "CongratulationPanel", kCongratulationOrder, true);
    GameObject* go = panel->gameObject();
    engine::Image* shade = Box(go, "Shade", kCentre, {0, 0}, {0, 0}, Color(0, 0, 0, 0.6f));
    Stretch(shade->gameObject(), {0, 0}, {1, 1});
    GameObject* card = Box(go, "Card", kCentre, {0, kBannerStrip / 2}, {520, 440}, kCard)->gameObject();
    panel->rewardIcon = Box(card, "rewardIcon", kTop, {0, -90}, {120, 120}, Color(0.85f, 0.75f, 0.55f));
    panel->rewardIcon->SetRaycastTarget(false);
    engine::Image* lock = Box(panel->rewardIcon->gameObject(), "Lock", kCentre, {0, 0}, {60, 60}, Color(0.3f, 0.3f, 0.35f, 0.9f));
    lock->SetRaycastTarget(false);
    Label(lock->gameObject(), "Locked", 14, Color::white());
    // A canvas group covers the lock and its label together, so the two can be faded with one
    // value.
    panel->lockImageCanvasGroup = lock->gameObject()->AddComponent<engine::CanvasGroup>();
    panel->progressText_Text = Caption(card, "progressText", kCentre, {0, 30}, {460, 44}, "", 24);

    engine::Image* holder = Box(card, "progressBarHolder", kCentre, {0, -30}, {400, 40}, Color(0.05f, 0.05f, 0.06f));
    holder->SetRaycastTarget(false);
    panel->progressBarHolder = holder->gameObject();
    // The bar is stretched over the whole holder and uncovered by its fill amount, not resized: at
    // 0.25 it shows 100 of the holder's 400.
    engine::Image* fill = Box(holder->gameObject(), "Fill", kCentre, {0, 0}, {0, 0}, Color(0.3f, 0.85f, 0.4f));
    Stretch(fill->gameObject(), {0, 0}, {1, 1});
    fill->SetRaycastTarget(false);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillOrigin(0);
    fill->SetFillAmount(0);
    panel->adsRewardProgressImage = fill;
    panel->progressText_ProgressBar = Label(holder->gameObject(), "", 20, Color::white());

    panel->btnWatchMoreAds = MakeButton(card, "btnWatchMoreAds", "", {0.5f, 0}, {110, 50}, {200, 60}, kGoColor, 18);
    // MakeButton returns just the button, so its text is looked up among the children. The label
    // starts empty and is set through this field.
    panel->watchMoreAdsBtnText = panel->btnWatchMoreAds->GetComponentInChildren<engine::Text>();
    // OK takes the same place and size as the watch button and starts hidden. Whoever shows one
    // has to hide the other, or they overlap.
    panel->btnOk = MakeButton(card, "btnOk", "OK", {0.5f, 0}, {110, 50}, {200, 60}, kGoColor, 20);
    panel->btnOk->gameObject()->SetActive(false);
    engine::Button* close = MakeButton(card, "btnClose", "Close [Esc]", {0.5f, 0}, {-110, 50}, {200, 60}, kCloseColor);
    engine::Ref<CongratulationPanel> self(panel);
    // The listener holds a Ref and tests it, so a click does not reach a panel that has been
    // destroyed.
    close->onClick.AddListener([self] {
        if (self) self->CloseCongratulationPanel();
    });
    root.congratPanel = panel;
    engine::Ref<engine::Button> closeRef(close);
    // ClosedBy does not fit here because the closing button changes with the popup's state. While
    // OK is active the answer is OK; otherwise it is Close if the panel still wants more videos,
    // and null if not. Null means that at this moment nothing may close the popup from outside.
    Register(root, {go, closeRef,
                    [self, closeRef]() -> engine::Button* {
                        if (!self) return nullptr;
                        // Wait for the unlock to finish: OK then closes it.
                        if (self->btnOk && self->btnOk->gameObject()->activeInHierarchy()) return self->btnOk.get();
                        return self->WantsMore() ? closeRef.get() : nullptr;
                    },
                    false, {}});
}
}  // namespace

// The canvas and the root must exist, and the root should already carry its PanelRegistry, since
// the panels are registered as they are built. The templates do not depend on the panels, but the
// game manager must be there before this call for them to be stored.
void BuildBagPanels(UIMainManager& root, GameObject* canvas) {
    AuthorRowTemplates();
    BuildInventory(root, canvas);
    BuildBag(root, canvas);
    BuildCongratulation(root, canvas);
}

}  // namespace content
