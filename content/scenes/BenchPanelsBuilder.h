#pragma once
// The screens of the crafting bench, the ammunition crate and the Christmas spot, with their row
// templates, their Esc closes and the top bar's Christmas countdown.
class UIMainManager;

namespace engine {
class GameObject;
}

namespace content {
void BuildBenchPanels(UIMainManager& root, engine::GameObject* canvas);
}  // namespace content
