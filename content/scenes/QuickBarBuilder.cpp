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

// Sized to sit between the movement stick and the action buttons on a 1280-wide screen.
constexpr float kSlotSize = 74;
constexpr float kSpacing = 6;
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
    const float width = kSlots * kSlotSize + (kSlots - 1) * kSpacing;
    GameObject* row = GameObject::Create("QuickBar", hud->transform());
    Stretch(row, {0.5f, 0}, {0.5f, 0}, {width, kSlotSize}, {4, kSlotSize / 2 + 66});
    auto* bar = row->AddComponent<Tarnwick::QuickBarManager>();

    for (int i = 0; i < kSlots; ++i) {
        GameObject* slotObject = GameObject::Create("Slot" + std::to_string(i), row->transform());
        const float x = -width / 2 + kSlotSize / 2 + i * (kSlotSize + kSpacing);
        Stretch(slotObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {kSlotSize, kSlotSize}, {x, 0});
        // The press area; drawn clear, the parts below draw the slot.
        slotObject->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0));
        auto* slot = slotObject->AddComponent<Tarnwick::SlotCustom>();
        slot->index = i;
        GameObject* frame = AddImage(slotObject, "Select", {kSlotSize + 8, kSlotSize + 8}, Color(1, 0.85f, 0.2f, 1))
                                ->gameObject();
        frame->SetActive(false);
        slot->objSelect = frame;
        AddImage(slotObject, "Back", {kSlotSize, kSlotSize}, Color(0.08f, 0.08f, 0.1f, 0.75f));
        engine::Image* icon = AddImage(slotObject, "Icon", {kSlotSize - 22, kSlotSize - 22}, Color::white());
        icon->SetPreserveAspect(true);
        icon->gameObject()->SetActive(false);
        slot->icon = icon;
        AddText(slotObject, "Index", {0, 1}, {26, 22}, {14, -12}, 16, engine::TextAnchor::MiddleCenter)
            ->SetText(std::to_string(i + 1));
        slot->txtNum = AddText(slotObject, "Num", {1, 0}, {56, 22}, {-30, 13}, 16, engine::TextAnchor::MiddleRight);
        auto* button = slotObject->AddComponent<engine::Button>();
        engine::Ref<Tarnwick::SlotCustom> ref(slot);
        button->onClick.AddListener([ref] {
            if (ref) ref->SelectItem();
        });
        bar->slots.emplace_back(slot);
    }

    hud->quickBarManager = bar;
    hud->slotNumber = AddText(row, "Capacity", {0, 1}, {140, 30}, {70, 20}, 22, engine::TextAnchor::MiddleLeft);
}

}  // namespace content
