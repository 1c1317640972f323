/*
 * A key and a value, both owned and replaceable.
 */
#pragma once
#include <cstdint>
#include <utility>

namespace Ostrel::Core {

template <class T1, class T2>
class Pair {
public:
    Pair() = default;
    // Arguments come by value and are moved in, so temporaries need no copy.
    Pair(T1 key, T2 value) : _key(std::move(key)), _value(std::move(value)) {}

    const T1& Key() const { return _key; }
    void SetKey(T1 key) { _key = std::move(key); }
    const T2& Value() const { return _value; }
    void SetValue(T2 value) { _value = std::move(value); }

private:
    // The braces make default-built numbers zero.
    T1 _key{};
    T2 _value{};
};

}  // namespace Ostrel::Core
