#pragma once
// What UI components tell the UI system when a value it lays out or draws from changes, so it
// lays out only the canvases that changed.

namespace engine {

class Component;

// Something the layout reads changed on c's object: its canvas is laid out again.
void MarkLayoutChanged(const Component* c);
// Only what the draw list holds changed (sorting): the list is built again.
void MarkDrawChanged();
// Only a canvas group's fade or flags changed: the list keeps its items and works out their
// alphas and flags again.
void MarkGroupChanged();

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
template <class T, class V>
void SetGroupValue(T& field, const V& value) {
    if (field == value) return;
    field = value;
    MarkGroupChanged();
}

}  // namespace engine
