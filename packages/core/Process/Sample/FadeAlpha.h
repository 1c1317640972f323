#pragma once
// What FadeInProcess and FadeOutProcess share. The graphic is any engine object with color()
// and SetColor(Color) (UI images, texts); its colour is kept, only the alpha moves.
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace Ostrel::Core {

// Selects the forms that start from the graphic's alpha at set-up.
struct CurrentAlpha {};

namespace detail {
template <class G>
float AlphaOf(const engine::Ref<G>& graphic, float fallback) {
    return graphic ? graphic->color().a : fallback;
}
template <class G>
void SetAlpha(const engine::Ref<G>& graphic, float alpha) {
    if (!graphic) return;
    engine::Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
}
}  // namespace detail

}  // namespace Ostrel::Core
