#pragma once
// What UI components tell the UI system when a value it lays out or draws from changes, so it
// lays out only the canvases that changed.

namespace engine {

class Component;

// Something the layout reads changed on c's object: its canvas is laid out again.
void MarkLayoutChanged(const Component* c);
// Only what the draw list holds changed (groups, sorting): the list is built again.
void MarkDrawChanged();

template <class T, class V>
void SetLayoutValue(const Component* c, T& field, const V& value) {
    if (field == value) return;
    field = value;
    MarkLayoutChanged(c);
}
template <class T, class V>
void SetDrawValue(T& field, const V& value) {
    if (field == value) return;
    field = value;
    MarkDrawChanged();
}

}  // namespace engine
