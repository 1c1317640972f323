#pragma once
// The inventory and bag screens, the congratulation popup and the pet and vehicle row templates.
class UIMainManager;

namespace engine {
class GameObject;
}

namespace content {
void BuildBagPanels(UIMainManager& root, engine::GameObject* canvas);
}  // namespace content
