/*
 * Stores shader properties by name in one map per value type, with texture scale and offset packed
 * together in a further map and keywords in a set. Getters return a default for a missing name and
 * never create an entry; setters overwrite or insert. The id overloads translate the id through
 * Shader::PropertyName and then go through the name overloads, so both ways reach the same entry.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace engine {

Material::Material(std::string shaderName) : shader_(std::move(shaderName)) { colors_["_Color"] = Color::white(); }

// The maps are independent, so one name may hold both a float and a colour. A texture scale or
// offset alone does not make a property exist.
bool Material::HasProperty(std::string_view n) const {
    return floats_.contains(n) || colors_.contains(n) || vectors_.contains(n) || textures_.contains(n);
}
bool Material::HasProperty(int id) const { return HasProperty(Shader::PropertyName(id)); }

float Material::GetFloat(std::string_view n) const {
    auto it = floats_.find(n);
    return it == floats_.end() ? 0.0f : it->second;
}
float Material::GetFloat(int id) const { return GetFloat(Shader::PropertyName(id)); }
void Material::SetFloat(std::string_view n, float v) {
    // The maps compare string_view keys directly, so a std::string is built only when a new entry
    // is inserted. The other setters follow the same pattern.
    if (auto it = floats_.find(n); it != floats_.end())
        it->second = v;
    else
        floats_.emplace(std::string(n), v);
}
void Material::SetFloat(int id, float v) {
    const std::string& n = Shader::PropertyName(id);
    // An id whose name comes back empty is ignored, so no entry is stored under an empty name.
    if (!n.empty()) SetFloat(n, v);
}

Color Material::GetColor(std::string_view n) const {
    auto it = colors_.find(n);
    return it == colors_.end() ? Color::black() : it->second;
}
Color Material::GetColor(int id) const { return GetColor(Shader::PropertyName(id)); }
void Material::SetColor(std::string_view n, const Color& c) {
    if (auto it = colors_.find(n); it != colors_.end())
        it->second = c;
    else
        colors_.emplace(std::string(n), c);
}
void Material::SetColor(int id, const Color& c) {
    const std::string& n = Shader::PropertyName(id);
    if (!n.empty()) SetColor(n, c);
}

Vector4 Material::GetVector(std::string_view n) const {
    auto it = vectors_.find(n);
    return it == vectors_.end() ? Vector4::zero() : it->second;
}
void Material::SetVector(std::string_view n, const Vector4& v) {
    if (auto it = vectors_.find(n); it != vectors_.end())
        it->second = v;
    else
        vectors_.emplace(std::string(n), v);
}

std::string Material::GetTexture(std::string_view n) const {
    auto it = textures_.find(n);
    return it == textures_.end() ? std::string() : it->second;
}
void Material::SetTexture(std::string_view n, std::string texture) {
    if (auto it = textures_.find(n); it != textures_.end())
        it->second = std::move(texture);
    else
        textures_.emplace(std::string(n), std::move(texture));
}

Vector2 Material::GetTextureScale(std::string_view n) const {
    auto it = textureST_.find(n);
    return it == textureST_.end() ? Vector2::one() : Vector2(it->second.x, it->second.y);
}
void Material::SetTextureScale(std::string_view n, const Vector2& scale) {
    auto it = textureST_.find(n);
    // A new entry starts at scale (1, 1) and offset (0, 0), so setting one half leaves the other
    // at its default. Setting only an offset of (0.5, 0) stores (1, 1, 0.5, 0).
    if (it == textureST_.end()) it = textureST_.emplace(std::string(n), Vector4(1, 1, 0, 0)).first;
    it->second.x = scale.x;
    it->second.y = scale.y;
}
Vector2 Material::GetTextureOffset(std::string_view n) const {
    auto it = textureST_.find(n);
    return it == textureST_.end() ? Vector2::zero() : Vector2(it->second.z, it->second.w);
}
void Material::SetTextureOffset(std::string_view n, const Vector2& offset) {
    auto it = textureST_.find(n);
    if (it == textureST_.end()) it = textureST_.emplace(std::string(n), Vector4(1, 1, 0, 0)).first;
    it->second.z = offset.x;
    it->second.w = offset.y;
}

void Material::EnableKeyword(std::string_view k) {
    if (!keywords_.contains(k)) keywords_.emplace(k);
}
void Material::DisableKeyword(std::string_view k) {
    // Erasing through the iterator avoids building a std::string for the key; an absent keyword is
    // no error.
    if (auto it = keywords_.find(k); it != keywords_.end()) keywords_.erase(it);
}
bool Material::IsKeywordEnabled(std::string_view k) const { return keywords_.contains(k); }

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // The assignment below overwrites every member, so the name and shader are saved first and put
    // back after it. The render queue and the texture scales and offsets do come from the other
    // material.
    std::string keepName = name_, keepShader = shader_;
    *this = other;
    name_ = std::move(keepName);
    shader_ = std::move(keepShader);
}

}  // namespace engine
