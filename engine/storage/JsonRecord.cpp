/*
 * Words the error for a JSON value of the wrong type, and widens floats to doubles that keep their
 * short decimal form.
 */
#include "engine/storage/JsonRecord.h"

#include <charconv>
#include <cmath>

namespace engine::json_detail {

const char* KindOf(nlohmann::json::value_t type) {
    switch (type) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "an integer";
        case nlohmann::json::value_t::number_float: return "a number";
        default: return "an unsupported value";
    }
}

// Always throws. Expecting "an integer" and getting a string gives "expected an integer, got a
// string".
void Mismatch(const char* expected, nlohmann::json::value_t got) {
    throw JsonReadError({}, std::string("expected ") + expected + ", got " + KindOf(got));
}

double ShortestDouble(float f) {
    if (!std::isfinite(f)) return static_cast<double>(f);
    // A plain cast turns 0.1f into 0.10000000149011612. The shortest text that reads back as the
    // same float is "0.1", and parsing that gives the double 0.1.
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
    double d = 0;
    std::from_chars(buf, end, d);
    return d;
}

}  // namespace engine::json_detail
