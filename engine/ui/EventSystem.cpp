/*
 * Turns touches or the mouse into pointer events on UI objects. Each frame Process refreshes the
 * canvases, finds or creates a Pointer for each touch or for the mouse, and hands it to Update,
 * which raycasts and then drives Hover, Press, dragging and Release. The pointer list is the state
 * kept between frames: an entry remembers its targets and the chain of objects it hovers over.
 * Handlers get a PointerEventData copied from the entry, so changing it does not steer the system.
 * TapScreenPoint runs the same Update on a temporary pointer.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// Differs from the mouse's -1 so that Update ends the tap with Exit, which sends the exit events
// for everything the tap entered.
constexpr int kSyntheticPointer = -2;

// The object itself or its nearest parent with an active, enabled component implementing H.
template <class H>
GameObject* HandlerObject(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        GameObject* g = t->gameObject();
        for (const auto& c : g->components())
            if (c->isActiveAndEnabled() && ComponentCast<H>(c.get())) return g;
    }
    return nullptr;
}

// Calls every active, enabled H on the object; handlers may destroy or disable each other.
template <class H, class F>
void Execute(GameObject* go, F&& f) {
    if (!go) return;
    // Collected before any call, because a handler that changes the component list would break a
    // loop running over it. The second loop checks each one again just before calling it.
    std::vector<Ref<Component>> found;
    for (const auto& c : go->components())
        if (c->isActiveAndEnabled() && ComponentCast<H>(c.get())) found.emplace_back(c.get());
    for (const Ref<Component>& r : found)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) f(*ComponentCast<H>(c));
}
}  // namespace

EventSystem::EventSystem(Application& app) : app_(app) {
    // Made first so that its hook is in place before ours runs; adding a hook while the frame's
    // FrameStart hooks run would run ours twice.
    app_.GetSubsystem<InputSystem>();
    hook_ = app_.AddHook(Phase::FrameStart, [this] { Process(); }, 0);
}

EventSystem::~EventSystem() { app_.RemoveHook(hook_); }

EventSystem* EventSystem::current() {
    Application* app = Application::Current();
    return app ? &app->GetSubsystem<EventSystem>() : nullptr;
}

EventSystem::Pointer* EventSystem::Find(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

// Adding an entry can move the whole vector, so a reference from an earlier Get must not be used
// after this call.
EventSystem::Pointer& EventSystem::Get(int id) {
    if (Pointer* p = Find(id)) return *p;
    Pointer p;
    p.id = id;
    pointers_.push_back(p);
    return pointers_.back();
}

// Reads the hit stored by the last Update and casts no new ray. An unknown id gives false, as does
// a finger already lifted, since Process drops its entry.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const Pointer& p : pointers_)
        if (p.id == pointerId) return static_cast<bool>(p.current);
    return false;
}

GameObject* EventSystem::RaycastTop(const Vector2& screenPoint) {
    UiSystem& ui = app_.GetSubsystem<UiSystem>();
    ui.UpdateCanvases();
    return ui.RaycastTop(screenPoint);
}

PointerEventData EventSystem::Data(const Pointer& p) const {
    PointerEventData d;
    // Handlers see the synthetic tap as the mouse.
    d.pointerId = p.id < -1 ? -1 : p.id;
    d.position = p.position;
    d.delta = p.delta;
    d.pressPosition = p.pressPosition;
    d.clickCount = 1;
    d.dragging = p.dragging;
    d.eligibleForClick = p.eligibleForClick;
    d.pointerCurrentRaycast = p.current.get();
    d.pointerEnter = p.hovered.empty() ? nullptr : p.hovered.front().get();
    d.pointerPress = p.press.get();
    d.pointerDrag = p.drag.get();
    return d;
}

void EventSystem::Process() {
    UiSystem& ui = app_.GetSubsystem<UiSystem>();
    ui.UpdateCanvases();
    // Entries still unmarked after the input loop belong to pointers that are gone.
    for (Pointer& p : pointers_) p.seen = false;
    const std::vector<Touch>& touches = Input::touches();
    if (!touches.empty()) {
        for (const Touch& t : touches) {
            Pointer& p = Get(t.fingerId);
            p.seen = true;
            const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            Update(p, t.position, t.phase == TouchPhase::Began, ended, t.phase == TouchPhase::Canceled);
        }
    } else if (Input::mousePresent()) {
        Pointer& p = Get(-1);
        p.seen = true;
        const Vector3 m = Input::mousePosition();
        Update(p, {m.x, m.y}, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), false);
    }
    // Pointers that went away without ending (focus loss, the mouse when touches start).
    for (Pointer& p : pointers_)
        if (!p.seen) {
            // Released as cancelled: the up and end-drag events are sent, but no click.
            if (p.down) Release(p, true);
            Exit(p);
        }
    // Lifted fingers go, while the mouse entry stays without a button held, so that its hover
    // chain carries over to the next frame.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.seen || (p.id >= 0 && !p.down); });
}

void EventSystem::Update(Pointer& p, const Vector2& position, bool pressed, bool released, bool cancel) {
    // Must come before the position is overwritten. A pointer that is not held reports no
    // movement.
    p.delta = p.down ? position - p.position : Vector2::zero();
    p.position = position;
    GameObject* hit = app_.GetSubsystem<UiSystem>().RaycastTop(position);
    p.current = hit;
    if (pressed && !p.down) {
        // Hovering comes first so that an object gets its enter event before its down event.
        Hover(p, hit);
        Press(p);
    } else if (p.down) {
        // Measured from the press point, not from the last frame: moves of 6 and then 5 pixels the
        // same way make 11 and pass a threshold of 10.
        if (p.drag && !p.dragging && (position - p.pressPosition).magnitude() >= pixelDragThreshold) {
            p.dragging = true;
            PointerEventData d = Data(p);
            Execute<IBeginDragHandler>(p.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
            // Dragging something other than what was pressed takes the press (and its click) away.
            if (p.press != p.drag) {
                Execute<IPointerUpHandler>(p.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
                p.eligibleForClick = false;
                p.press.Reset();
            }
        }
        if (p.dragging && p.delta.sqrMagnitude() > 0.0f) {
            // Built anew, as the step above may have cleared the press.
            PointerEventData d = Data(p);
            Execute<IDragHandler>(p.drag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
        }
        Hover(p, hit);
    } else {
        Hover(p, hit);
    }
    // Not an else branch: a button pressed and released within one frame goes through Press above
    // and Release here, and can still click.
    if (released && p.down) {
        Release(p, cancel);
        if (p.id != -1) Exit(p);  // a finger leaves the screen; the mouse stays where it is
    }
}

void EventSystem::Press(Pointer& p) {
    p.down = true;
    p.dragging = false;
    p.eligibleForClick = true;
    p.pressPosition = p.position;
    p.delta = Vector2::zero();
    GameObject* hit = p.current.get();
    GameObject* downGo = HandlerObject<IPointerDownHandler>(hit);
    p.click = HandlerObject<IPointerClickHandler>(hit);
    // Without a down handler the click object counts as pressed, and Release sends its up event
    // there. An object that handles only the up event is not chosen.
    p.press = downGo ? downGo : p.click.get();
    p.drag = HandlerObject<IDragHandler>(hit);
    PointerEventData d = Data(p);
    Execute<IPointerDownHandler>(downGo, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

void EventSystem::Release(Pointer& p, bool cancel) {
    PointerEventData d = Data(p);
    Execute<IPointerUpHandler>(p.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Looked up after the up handlers have run, so a click handler they disabled no longer counts.
    // The click needs the same object as at the press, though the pointer may have moved to
    // another child of it.
    GameObject* under = HandlerObject<IPointerClickHandler>(p.current.get());
    if (!cancel && p.eligibleForClick && p.click && under == p.click.get()) {
        lastClicked_ = under;
        Execute<IPointerClickHandler>(under, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (p.dragging) Execute<IEndDragHandler>(p.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    p.down = p.dragging = p.eligibleForClick = false;
    p.press.Reset();
    p.click.Reset();
    p.drag.Reset();
}

void EventSystem::Hover(Pointer& p, GameObject* hit) {
    // The pointer resting over the same objects (most frames) enters and exits nothing.
    {
        std::size_t i = 0;
        Transform* t = hit ? hit->transform() : nullptr;
        // Walks the parents and the stored chain in step; only when both end together is the chain
        // unchanged.
        for (; t && i < p.hovered.size() && p.hovered[i].get() == t->gameObject(); t = t->parent()) ++i;
        if (!t && i == p.hovered.size()) return;
    }
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) chain.emplace_back(t->gameObject());
    const std::vector<Ref<GameObject>> old = p.hovered;
    // Stored before the events go out, so that pointerEnter already names the new object. Moving
    // from child B to its sibling C exits B and enters C, while their shared parent gets neither
    // event. Exits run from the deepest object upwards, enters from the root down.
    p.hovered = chain;
    PointerEventData d = Data(p);
    for (const Ref<GameObject>& o : old)
        if (o && std::find(chain.begin(), chain.end(), o) == chain.end())
            Execute<IPointerExitHandler>(o.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (*it && std::find(old.begin(), old.end(), *it) == old.end())
            Execute<IPointerEnterHandler>(it->get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::Exit(Pointer& p) {
    Hover(p, nullptr);
    p.current.Reset();
}

GameObject* EventSystem::TapScreenPoint(const Vector2& screenPoint) {
    app_.GetSubsystem<UiSystem>().UpdateCanvases();
    Pointer p;
    p.id = kSyntheticPointer;
    // Cleared so that a tap that clicks nothing returns null and not the object of an earlier
    // click.
    lastClicked_ = nullptr;
    Update(p, screenPoint, true, false, false);
    Update(p, screenPoint, false, true, false);
    return lastClicked_;
}

}  // namespace engine
