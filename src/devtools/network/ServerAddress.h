#pragma once

#include <string>

namespace plink {

// The address of a script on a server whose own address may or may not end in "/".
inline std::string ScriptAddress(const std::string& server, std::string_view script) {
    return server + (server.ends_with('/') ? "" : "/") + std::string(script);
}

} // namespace plink
