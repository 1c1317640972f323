#pragma once

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// 4x4 float matrix, column-major: element (row r, column c) is m[c * 4 + r], so `m` can go to OpenGL as is.
// Column vectors: M * v, and A * B applies B first.
//
// Camera conventions: objects (cameras included) look down +Z in world space. Perspective() and Ortho()
// are the OpenGL ones (right-handed view space looking down -Z, clip z in [-1, 1]), so a camera's view
// matrix flips Z: WorldToCameraMatrix(cameraLocalToWorld) = Scale(1, 1, -1) * cameraLocalToWorld.inverse().
struct Matrix4x4 {
    float m[16] = {};

    // All zeros.
    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    }

    // Throw std::out_of_range for rows/columns outside 0..3 or indices outside 0..15.
    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    // Column-major index: row + column * 4.
    float& operator[](int index);
    float operator[](int index) const;

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);
    // The translation column.
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    // Zero matrix when singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;
    // Rotation part of a TRS matrix (scale removed; a mirrored matrix puts the flip into lossyScale().x).
    Quaternion rotation() const;
    // Lengths of the basis columns; x is negative for a mirrored matrix.
    Vector3 lossyScale() const;

    Vector3 MultiplyPoint(const Vector3& point) const;     // with perspective divide
    Vector3 MultiplyPoint3x4(const Vector3& point) const;  // affine: ignores the bottom row
    Vector3 MultiplyVector(const Vector3& vector) const;   // rotation/scale only
    void SetTRS(const Vector3& pos, const Quaternion& q, const Vector3& s) { *this = TRS(pos, q, s); }
    std::string ToString() const;

    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& q, const Vector3& s);
    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& v);
    static Matrix4x4 Inverse(const Matrix4x4& mat) { return mat.inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& mat) { return mat.transpose(); }
    static float Determinant(const Matrix4x4& mat) { return mat.determinant(); }
    // OpenGL projection (see above). Degenerate arguments (aspect 0, near == far, fov 0) give identity.
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear, float zFar);
    // Object-to-world matrix of an object at from whose +Z faces to (identity rotation when from == to).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up = Vector3::up());
    // View matrix for the OpenGL projections from a camera's object-to-world matrix.
    static Matrix4x4 WorldToCameraMatrix(const Matrix4x4& cameraLocalToWorld);
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);
// Column-wise approximate equality, like the vectors.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

}  // namespace engine
