/*
 * Finds objects by path and taps them, passing a null canvas, object, button or event system on as
 * null or false.
 */
#include "engine/ui/UiFind.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

GameObject* UiFind(const GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    // An empty path means the root itself; the cast is needed because the root comes in const and
    // the result is mutable.
    if (path.empty()) return const_cast<GameObject*>(root);
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

GameObject* UiFind(const Canvas* canvas, std::string_view path) { return canvas ? UiFind(canvas->gameObject(), path) : nullptr; }

bool UiTap(const Canvas* canvas, std::string_view path) {
    GameObject* go = UiFind(canvas, path);
    Button* b = go ? go->GetComponent<Button>() : nullptr;
    return b && b->Tap();
}

GameObject* UiTapScreenPoint(const Vector2& screenPoint) {
    EventSystem* es = EventSystem::current();
    return es ? es->TapScreenPoint(screenPoint) : nullptr;
}

}  // namespace engine
