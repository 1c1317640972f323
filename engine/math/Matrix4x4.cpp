/*
 * Implements a column-major 4x4 matrix: element access, inversion, decomposition, transforms, and
 * builders for object, view and projection matrices. The accessors check their indices, while the
 * arithmetic mainly indexes m directly. TRS scales the columns of Rotate and adds a translation,
 * LookAt goes through TRS, and WorldToCameraMatrix combines Scale with an inverse. Many builders
 * write only the nonzero cells and rely on a default-constructed matrix being all zeros.
 */
#include "engine/math/Matrix4x4.h"

#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

// Row and column are checked separately because a bad pair can still give a valid offset: row 5,
// column 0 would silently read row 1, column 1.
int CheckedIndex(int row, int column) {
    if (row < 0 || row > 3 || column < 0 || column > 3) throw std::out_of_range("Matrix4x4 index out of range");
    return column * 4 + row;
}

}  // namespace

float& Matrix4x4::operator()(int row, int column) { return m[CheckedIndex(row, column)]; }
float Matrix4x4::operator()(int row, int column) const { return m[CheckedIndex(row, column)]; }

float& Matrix4x4::operator[](int index) {
    if (index < 0 || index > 15) throw std::out_of_range("Matrix4x4 index out of range");
    return m[index];
}
// Borrows the range check of the non-const overload, which writes nothing itself, so casting away
// const changes no data.
float Matrix4x4::operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }

Vector4 Matrix4x4::GetColumn(int index) const {
    // A column is four consecutive floats. Passing row 0 validates index and yields its first
    // offset.
    const int b = CheckedIndex(0, index);
    return {m[b], m[b + 1], m[b + 2], m[b + 3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
    // Neighbours within a row are four floats apart.
    const int r = CheckedIndex(index, 0);
    return {m[r], m[r + 4], m[r + 8], m[r + 12]};
}

void Matrix4x4::SetColumn(int index, const Vector4& c) {
    const int b = CheckedIndex(0, index);
    m[b] = c.x;
    m[b + 1] = c.y;
    m[b + 2] = c.z;
    m[b + 3] = c.w;
}

void Matrix4x4::SetRow(int index, const Vector4& r) {
    const int b = CheckedIndex(index, 0);
    m[b] = r.x;
    m[b + 4] = r.y;
    m[b + 8] = r.z;
    m[b + 12] = r.w;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Minors are taken in double because the subtractions below cancel heavily in float.
    auto a = [this](int r, int c) { return static_cast<double>(m[c * 4 + r]); };
    // Laplace expansion by 2x2 minors of the top and bottom row pairs.
    const double s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    // s0 to s5 come from rows 0 and 1, c0 to c5 from rows 2 and 3. s(i) and c(5 - i) use
    // complementary columns: s0 takes 0 and 1, c5 takes 2 and 3. The determinant and the cofactors
    // below depend on this pairing.
    const double s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    const double s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    const double s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    const double s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    const double s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    const double c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    const double c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    const double c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    const double c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    const double c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    const double c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    const double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Only an exact zero or a non-finite determinant counts as singular; a nearly singular matrix
    // is still inverted and may give huge entries.
    if (det == 0.0 || !std::isfinite(det)) return zero();
    const double k = 1.0 / det;

    Matrix4x4 r;
    // Each entry is a transposed cofactor times k. For Scale(2, 2, 2) det is 8 and entry (0, 0) is
    // 2 * 2 / 8 = 0.5.
    auto set = [&r](int row, int col, double v) { r.m[col * 4 + row] = static_cast<float>(v); };
    set(0, 0, (a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3) * k);
    set(0, 1, (-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3) * k);
    set(0, 2, (a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3) * k);
    set(0, 3, (-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3) * k);
    set(1, 0, (-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1) * k);
    set(1, 1, (a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1) * k);
    set(1, 2, (-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1) * k);
    set(1, 3, (a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1) * k);
    set(2, 0, (a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0) * k);
    set(2, 1, (-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0) * k);
    set(2, 2, (a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0) * k);
    set(2, 3, (-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0) * k);
    set(3, 0, (-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0) * k);
    set(3, 1, (a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0) * k);
    set(3, 2, (-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0) * k);
    set(3, 3, (a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0) * k);
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    // A separate result is needed, since writing in place would overwrite elements not yet read.
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r.m[row * 4 + col] = m[col * 4 + row];
    return r;
}

float Matrix4x4::determinant() const {
    // Same expansion as inverse(), so sign or index changes belong in both. The result is narrowed
    // to float: a uniform scale of 1e-16 has determinant 1e-48, which becomes 0 here although
    // inverse() still succeeds in double.
    auto a = [this](int r, int c) { return static_cast<double>(m[c * 4 + r]); };
    const double s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    const double s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    const double s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    const double s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    const double s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    const double s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    const double c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    const double c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    const double c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    const double c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    const double c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    const double c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    return static_cast<float>(s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0);
}

bool Matrix4x4::isIdentity() const {
    // Compares exactly, unlike operator==, so a product that is identity only up to rounding gives
    // false.
    const Matrix4x4 id = identity();
    for (int i = 0; i < 16; ++i)
        if (m[i] != id.m[i]) return false;
    return true;
}

Quaternion Matrix4x4::rotation() const {
    // Forward and up columns fix the rotation; a mirrored x column is left to lossyScale().
    const Vector3 forward{m[8], m[9], m[10]};
    const Vector3 up{m[4], m[5], m[6]};
    return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::lossyScale() const {
    const Vector3 c0{m[0], m[1], m[2]};
    const Vector3 c1{m[4], m[5], m[6]};
    const Vector3 c2{m[8], m[9], m[10]};
    // The triple product is negative when the basis is mirrored. It can't tell which axis was
    // flipped: Scale(2, -3, 4) reads back as (-2, 3, 4), and two negative scales read back as
    // positive.
    const float det3 = Vector3::Dot(Vector3::Cross(c0, c1), c2);
    const float sx = c0.magnitude();
    return {det3 < 0.0f ? -sx : sx, c1.magnitude(), c2.magnitude()};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    const float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    const float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
    // w is 1 for affine matrices and -z for Perspective(). Points behind the camera have negative
    // w and are divided all the same.
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    // A point at infinity (w == 0) stays undivided rather than turning into inf/NaN.
    if (w == 0.0f) return {x, y, z};
    return {x / w, y / w, z / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out the translation column, so directions turn and stretch but don't shift. The result is
// not renormalized.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

std::string Matrix4x4::ToString() const {
    std::string s;
    // Large enough for any floats: four values of at most 46 characters plus separators need under
    // 200 bytes.
    char buf[256];
    for (int r = 0; r < 4; ++r) {
        std::snprintf(buf, sizeof buf, "%.5f\t%.5f\t%.5f\t%.5f\n", static_cast<double>(m[r]),
                      static_cast<double>(m[4 + r]), static_cast<double>(m[8 + r]), static_cast<double>(m[12 + r]));
        s += buf;
    }
    return s;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& q, const Vector3& s) {
    // Scaling the columns equals multiplying by Scale(s) on the right, so points are scaled, then
    // rotated, then moved. With no rotation, s.x = 2 and pos.x = 5, x = 1 becomes 7.
    Matrix4x4 r = Rotate(q);
    for (int i = 0; i < 3; ++i) {
        r.m[i] *= s.x;
        r.m[4 + i] *= s.y;
        r.m[8 + i] *= s.z;
    }
    r.m[12] = pos.x;
    r.m[13] = pos.y;
    r.m[14] = pos.z;
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    Matrix4x4 r = identity();
    r.m[12] = v.x;
    r.m[13] = v.y;
    r.m[14] = v.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    // Expects a unit quaternion, as nothing is normalized here; another length would distort the
    // matrix. A quarter turn about y has yy = wy = 1, so column 2 becomes (1, 0, 0) and +Z turns
    // to +X.
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 r;
    r.m[0] = 1.0f - (yy + zz);
    r.m[1] = xy + wz;
    r.m[2] = xz - wy;
    r.m[4] = xy - wz;
    r.m[5] = 1.0f - (xx + zz);
    r.m[6] = yz + wx;
    r.m[8] = xz + wy;
    r.m[9] = yz - wx;
    r.m[10] = 1.0f - (xx + yy);
    r.m[15] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    Matrix4x4 r;
    r.m[0] = v.x;
    r.m[5] = v.y;
    r.m[10] = v.z;
    r.m[15] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    // fovDeg is the full vertical angle: 90 gives tanHalf 1 and f 1. Only x is divided by aspect,
    // which is therefore width over height.
    const float tanHalf = std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    if (aspect == 0.0f || zNear == zFar || tanHalf == 0.0f || !std::isfinite(tanHalf)) return identity();
    const float f = 1.0f / tanHalf;
    Matrix4x4 r;
    r.m[0] = f / aspect;
    r.m[5] = f;
    // With zNear 1 and zFar 3 this is -2 and m[14] is -3. View z = -1 gives -1 / 1 = -1, and z =
    // -3 gives 3 / 3 = 1.
    r.m[10] = (zFar + zNear) / (zNear - zFar);
    // Puts -z into w, so the later divide shrinks distant points.
    r.m[11] = -1.0f;
    r.m[14] = 2.0f * zFar * zNear / (zNear - zFar);
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    if (left == right || bottom == top || zNear == zFar) return identity();
    Matrix4x4 r;
    // Each axis is scaled to a width of 2, then shifted by m[12] to m[14] so the box is centred on
    // 0. w stays 1, so size doesn't change with depth.
    r.m[0] = 2.0f / (right - left);
    r.m[5] = 2.0f / (top - bottom);
    r.m[10] = -2.0f / (zFar - zNear);
    r.m[12] = -(right + left) / (right - left);
    r.m[13] = -(top + bottom) / (top - bottom);
    r.m[14] = -(zFar + zNear) / (zFar - zNear);
    r.m[15] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar) {
    if (left == right || bottom == top || zNear == zFar) return identity();
    Matrix4x4 r;
    r.m[0] = 2.0f * zNear / (right - left);
    r.m[5] = 2.0f * zNear / (top - bottom);
    // Shifts an off-centre window. When left = -right and bottom = -top both terms are 0 and the
    // matrix has the same form as Perspective().
    r.m[8] = (right + left) / (right - left);
    r.m[9] = (top + bottom) / (top - bottom);
    r.m[10] = -(zFar + zNear) / (zFar - zNear);
    r.m[11] = -1.0f;
    r.m[14] = -2.0f * zFar * zNear / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    // This places an object and is not a view matrix; pass it to WorldToCameraMatrix for that.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 Matrix4x4::WorldToCameraMatrix(const Matrix4x4& cameraLocalToWorld) {
    // The flip is on the left, so it acts after the inverse: a point 5 units ahead of an unscaled
    // camera ends at z = -5. A singular camera matrix gives an all-zero view.
    return Scale({1.0f, 1.0f, -1.0f}) * cameraLocalToWorld.inverse();
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            // Row of a times column of b. Results go to r, so assigning the product back to an
            // operand is fine.
            for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[c * 4 + k];
            r.m[c * 4 + row] = sum;
        }
    return r;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    const float* m = a.m;
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w, m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c)
        if (a.GetColumn(c) != b.GetColumn(c)) return false;
    return true;
}

}  // namespace engine
