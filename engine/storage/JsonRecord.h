#pragma once
// Plain records as the engine's JSON: an object of the record's public fields by name.
//
//   struct Reward { int coins = 0; Kind kind = Kind::Wood; std::vector<Item> items; };
//   ENGINE_JSON_RECORD(Reward, coins, kind, items)   // in Reward's namespace
//
// Reading is strict about types, where nlohmann would convert silently: an integer field takes
// only a whole number that fits it, a bool only true/false, text only a string, a nested record
// only an object. Enumerations are their integer values. A member missing from the text keeps
// the field's current value; unknown members are ignored. Problems throw JsonReadError naming
// the member's path ("items[2].count"); JsonUtility turns that into a logged error.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class JsonReadError : public std::runtime_error {
public:
    JsonReadError(std::string path, const std::string& problem)
        : std::runtime_error(problem), path_(std::move(path)) {}
    // Where in the text, e.g. "items[2].count"; empty for the top level.
    const std::string& path() const { return path_; }
    std::string Describe() const { return path_.empty() ? what() : "member '" + path_ + "': " + what(); }

    // Adds an enclosing member or index to the path while the error travels up.
    JsonReadError Within(const std::string& outer) const {
        std::string p = outer;
        if (!path_.empty()) {
            if (path_.front() != '[') p += '.';
            p += path_;
        }
        return JsonReadError(std::move(p), what());
    }

private:
    std::string path_;
};

namespace json_detail {

// Found by argument-dependent lookup when ENGINE_JSON_RECORD declared the type.
template <class T>
concept Record = requires(T& r, const T& c) {
    EngineJsonVisit(r, [](const char*, auto&) {});
    EngineJsonVisit(c, [](const char*, const auto&) {});
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Everything below works on nlohmann::json and on nlohmann::ordered_json (the engine writes the
// latter, so that members come out in declaration order).
const char* KindOf(nlohmann::json::value_t type);
[[noreturn]] void Mismatch(const char* expected, nlohmann::json::value_t got);
// A float written as the shortest decimal that reads back as the same float ("0.1", not
// "0.100000001490116").
double ShortestDouble(float f);

template <class J, class T>
void Write(J& j, const T& v);
template <class J, class T>
void Read(const J& j, T& out);

template <class J, class T>
void WriteRecord(J& j, const T& record) {
    j = J::object();
    EngineJsonVisit(record, [&j](const char* name, const auto& field) { Write(j[name], field); });
}

template <class J, class T>
void ReadRecord(const J& j, T& record) {
    if (!j.is_object()) Mismatch("an object", j.type());
    EngineJsonVisit(record, [&j](const char* name, auto& field) {
        auto it = j.find(name);
        if (it == j.end()) return;
        try {
            Read(*it, field);
        } catch (const JsonReadError& e) {
            throw e.Within(name);
        }
    });
}

template <class J, class T>
void Write(J& j, const T& v) {
    if constexpr (std::is_enum_v<T>) {
        j = static_cast<std::underlying_type_t<T>>(v);
    } else if constexpr (std::is_same_v<T, float>) {
        j = ShortestDouble(v);
    } else if constexpr (Record<T>) {
        WriteRecord(j, v);
    } else if constexpr (IsVector<T>::value) {
        j = J::array();
        for (const auto& e : v) {
            if constexpr (std::is_same_v<typename T::value_type, bool>)
                j.push_back(static_cast<bool>(e));
            else
                Write(j.emplace_back(), e);
        }
    } else {
        j = v;
    }
}

template <class J, class T>
void Read(const J& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Mismatch("true or false", j.type());
        out = j.template get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        Read(j, raw);
        out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        if (j.is_number_unsigned()) {
            auto v = j.template get<std::uint64_t>();
            if (!std::in_range<T>(v)) throw JsonReadError({}, "the number " + j.dump() + " does not fit");
            out = static_cast<T>(v);
        } else if (j.is_number_integer()) {
            auto v = j.template get<std::int64_t>();
            if (!std::in_range<T>(v)) throw JsonReadError({}, "the number " + j.dump() + " does not fit");
            out = static_cast<T>(v);
        } else if (j.is_number_float()) {
            // 3.0 is a whole number some writers produce; 3.5 is not one.
            const double d = j.template get<double>();
            const double hi = std::ldexp(1.0, std::numeric_limits<T>::digits);  // exact, unlike max()
            const double lo = std::is_signed_v<T> ? -hi : 0.0;
            if (!(d >= lo && d < hi && std::trunc(d) == d))
                throw JsonReadError({}, "expected a whole number that fits, got " + j.dump());
            out = static_cast<T>(d);
        } else {
            Mismatch("a whole number", j.type());
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) Mismatch("a number", j.type());
        double d = j.template get<double>();
        if (std::is_same_v<T, float> && (d > std::numeric_limits<float>::max() || d < -std::numeric_limits<float>::max()))
            throw JsonReadError({}, "the number " + j.dump() + " does not fit a float");
        out = static_cast<T>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) Mismatch("a string", j.type());
        out = j.template get_ref<const std::string&>();
    } else if constexpr (Record<T>) {
        ReadRecord(j, out);
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) Mismatch("an array", j.type());
        // Elements start from their defaults: a list is replaced, not merged.
        T result;
        result.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type element{};
            try {
                Read(j[i], element);
            } catch (const JsonReadError& e) {
                throw e.Within("[" + std::to_string(i) + "]");
            }
            result.push_back(std::move(element));
        }
        out = std::move(result);
    } else {
        // Anything else nlohmann knows (maps, arrays...), with its own checks.
        try {
            j.get_to(out);
        } catch (const nlohmann::json::exception& e) {  // the base of every nlohmann exception
            throw JsonReadError({}, e.what());
        }
    }
}

}  // namespace json_detail
}  // namespace engine

// Field lists of any length up to 256: the usual __VA_OPT__ recursion.
#define ENGINE_JSON_PARENS ()
#define ENGINE_JSON_EXPAND(...) ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND4(...) ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND3(...) ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND2(...) ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND1(...) __VA_ARGS__
#define ENGINE_JSON_FOR_EACH(macro, ...) __VA_OPT__(ENGINE_JSON_EXPAND(ENGINE_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ENGINE_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(ENGINE_JSON_FOR_EACH_AGAIN ENGINE_JSON_PARENS(macro, __VA_ARGS__))
#define ENGINE_JSON_FOR_EACH_AGAIN() ENGINE_JSON_FOR_EACH_STEP
#define ENGINE_JSON_VISIT_FIELD(field) engine_json_visit(#field, engine_json_record.field);

// Declares a record's fields for JsonUtility, in the record's namespace. Also gives nlohmann's
// to_json/from_json, so a record can sit inside other nlohmann values.
#define ENGINE_JSON_RECORD(Type, ...)                                                                \
    template <class EngineJsonF>                                                                     \
    inline void EngineJsonVisit(Type& engine_json_record, EngineJsonF&& engine_json_visit) {         \
        ENGINE_JSON_FOR_EACH(ENGINE_JSON_VISIT_FIELD, __VA_ARGS__)                                   \
    }                                                                                                \
    template <class EngineJsonF>                                                                     \
    inline void EngineJsonVisit(const Type& engine_json_record, EngineJsonF&& engine_json_visit) {   \
        ENGINE_JSON_FOR_EACH(ENGINE_JSON_VISIT_FIELD, __VA_ARGS__)                                   \
    }                                                                                                \
    inline void to_json(nlohmann::json& j, const Type& v) { ::engine::json_detail::WriteRecord(j, v); } \
    inline void to_json(nlohmann::ordered_json& j, const Type& v) { ::engine::json_detail::WriteRecord(j, v); } \
    inline void from_json(const nlohmann::json& j, Type& v) { ::engine::json_detail::ReadRecord(j, v); } \
    inline void from_json(const nlohmann::ordered_json& j, Type& v) { ::engine::json_detail::ReadRecord(j, v); }
