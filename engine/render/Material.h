#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

// A shader name with named properties. Shared between renderers through std::shared_ptr; a
// renderer's material() hands out its own copy (the copy constructor makes instances).
// Without shader declarations, a property exists once it has been set; a new material has
// "_Color" white.
class Material {
public:
    explicit Material(std::string shaderName = "Standard");
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& shader() const { return shader_; }
    void SetShader(std::string s) { shader_ = std::move(s); }
    // -1: the shader's queue (2000, geometry).
    int renderQueue() const { return renderQueue_ < 0 ? 2000 : renderQueue_; }
    void SetRenderQueue(int q) { renderQueue_ = q; }

    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const;

    // Missing properties read as 0, black, zero vector or "".
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float v);
    void SetFloat(int id, float v);
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const;
    void SetColor(std::string_view name, const Color& c);
    void SetColor(int id, const Color& c);
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& v);
    // Textures are names the desktop renderer resolves.
    std::string GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::string texture);
    Vector2 GetTextureScale(std::string_view name) const;  // (1, 1) unless set
    void SetTextureScale(std::string_view name, const Vector2& scale);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, const Vector2& offset);

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    std::string mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::string t) { SetTexture("_MainTex", std::move(t)); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

    // Takes every property and keyword of other; keeps this material's name and shader.
    void CopyPropertiesFromMaterial(const Material& other);

    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, Vector4, std::less<>>& vectors() const { return vectors_; }
    const std::map<std::string, std::string, std::less<>>& textures() const { return textures_; }

private:
    std::string name_;
    std::string shader_;
    int renderQueue_ = -1;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, std::string, std::less<>> textures_;
    std::map<std::string, Vector4, std::less<>> textureST_;  // scale xy, offset zw
    std::set<std::string, std::less<>> keywords_;
};

}  // namespace engine
