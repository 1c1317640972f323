#pragma once
#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture (by name) with its own texture coordinates.
class RawImage : public Graphic {
public:
    const std::string& texture() const { return texture_; }
    void SetTexture(const std::string& v) { texture_ = v; }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& v) { uvRect_ = v; }

private:
    std::string texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
