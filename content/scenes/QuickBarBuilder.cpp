/*
 * Builds the seven-slot quick bar as a child of the in-game panel and hands it over through that
 * panel's quickBarManager and slotNumber. Each slot is stacked from child images and texts, its
 * SlotCustom receives the parts that change later, and a press goes from the slot's button to
 * SelectItem. The in-game panel has to exist first: without it an error is logged and nothing is
 * created.
 */
#include "content/scenes/QuickBarBuilder.h"

#include <string>

#include "content/scenes/Visuals.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/Item/QuickBarManager.h"
#include "game/ui/UIMainManager/UIMainManager.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// The row runs along the bottom between the stick and the action buttons: its ends keep this far
// from the screen's sides (reference units), so it never reaches either. The slots keep their size
// and share the row's width: touching at a 4:3 screen's 538 units, apart on wider screens.
constexpr float kSlotSize = 70;
// The row is anchored to both side edges, so its width is the screen's minus 2 * 285 = 570. A
// screen 1108 units wide leaves 538, and a slot's share is 538 / 7, about 76.9: just enough for
// the 76-unit selection frame.
constexpr float kSideInset = 285;
constexpr float kRowCentreY = 99;
constexpr int kSlots = 7;

engine::Text* AddText(GameObject* parent, const char* name, const Vector2& anchor, const Vector2& size,
                      const Vector2& position, int fontSize, engine::TextAnchor alignment) {
    GameObject* go = GameObject::Create(name, parent->transform());
    Stretch(go, anchor, anchor, size, position);
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(alignment);
    text->SetColor(Color::white());
    text->SetRaycastTarget(false);
    return text;
}

engine::Image* AddImage(GameObject* parent, const char* name, const Vector2& size, const Color& color) {
    GameObject* go = GameObject::Create(name, parent->transform());
    Stretch(go, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(color);
    // Parts take no raycasts, so a press anywhere on them reaches the slot's own clear image.
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

void BuildQuickBar(UIMainManager* ui) {
    InGamePanel* hud = ui ? ui->inGamePanel.get() : nullptr;
    if (!hud) {
        engine::EngineLog::Error("[QuickBar] no head-up display: the quick bar is not built");
        return;
    }
    GameObject* row = GameObject::Create("QuickBar", hud->transform());
    Stretch(row, {0, 0}, {1, 0}, {-2 * kSideInset, kSlotSize}, {0, kRowCentreY});
    auto* bar = row->AddComponent<Tarnwick::QuickBarManager>();

    for (int i = 0; i < kSlots; ++i) {
        GameObject* slotObject = GameObject::Create("Slot" + std::to_string(i), row->transform());
        // The middle of the slot's share as a fraction of the row's width: slot 0 sits at 0.5 / 7
        // = 0.071, slot 3 at 0.5.
        const Vector2 at{(static_cast<float>(i) + 0.5f) / kSlots, 0.5f};
        Stretch(slotObject, at, at, {kSlotSize, kSlotSize});
        // The press area; drawn clear, the parts below draw the slot.
        slotObject->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0));
        auto* slot = slotObject->AddComponent<Tarnwick::SlotCustom>();
        slot->index = i;
        // Created before Back and so drawn under it: the 6 extra units leave a 3-unit rim around
        // the slot while the frame is active.
        GameObject* frame = AddImage(slotObject, "Select", {kSlotSize + 6, kSlotSize + 6}, Color(1, 0.85f, 0.2f, 1))
                                ->gameObject();
        frame->SetActive(false);
        slot->objSelect = frame;
        AddImage(slotObject, "Back", {kSlotSize, kSlotSize}, Color(0.08f, 0.08f, 0.1f, 0.75f));
        engine::Image* icon = AddImage(slotObject, "Icon", {kSlotSize - 12, kSlotSize - 12}, Color::white());
        icon->SetPreserveAspect(true);
        icon->gameObject()->SetActive(false);
        slot->icon = icon;
        // The label counts from 1 while slot->index counts from 0.
        AddText(slotObject, "Index", {0, 1}, {26, 22}, {14, -12}, 16, engine::TextAnchor::MiddleCenter)
            ->SetText(std::to_string(i + 1));
        slot->txtNum = AddText(slotObject, "Num", {1, 0}, {56, 22}, {-30, 13}, 16, engine::TextAnchor::MiddleRight);
        auto* button = slotObject->AddComponent<engine::Button>();
        // The listener holds a Ref and tests it, so a press after the slot is gone does nothing.
        engine::Ref<Tarnwick::SlotCustom> ref(slot);
        button->onClick.AddListener([ref] {
            if (ref) ref->SelectItem();
        });
        bar->slots.emplace_back(slot);
    }

    hud->quickBarManager = bar;
    hud->slotNumber = AddText(row, "Capacity", {0, 1}, {140, 26}, {70, 16}, 20, engine::TextAnchor::MiddleLeft);
}

}  // namespace content
