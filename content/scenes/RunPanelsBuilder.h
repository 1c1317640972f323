#pragma once
// The panels of a run the UI root opens over the head-up display: the tutorial, and the panel
// registry's Esc and auto-close bindings for them.
class UIMainManager;

namespace engine {
class GameObject;
}

namespace content {
// After the top bar (Esc falls back to its settings button).
void BuildRunPanels(UIMainManager& root, engine::GameObject* canvas);
}  // namespace content
