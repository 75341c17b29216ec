#pragma once

#include <nlohmann/json.hpp>

// For source files only: the JSON library is slow to compile.
namespace plink {

using Json = nlohmann::ordered_json;

// The database's form: no white space, members in their order. Bytes that are not UTF-8 are replaced.
inline std::string JsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace plink
