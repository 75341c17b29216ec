/*
 * Checks names against a short list of ASCII characters before they become object keys or database
 * paths, and joins path names with slashes.
 */
#include "platform/cloud/CloudNames.h"

#include <algorithm>

namespace plink {

bool IsSafeSegment(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// Allows one dot, in the last segment only: "users/17/uad.txt" passes, while "a.b/c", "a/../b",
// "a//b" and "a.b.c" do not.
bool IsSafeObjectKey(std::string_view key) {
    for (size_t slash = key.find('/'); slash != key.npos; slash = key.find('/')) {
        if (!IsSafeSegment(key.substr(0, slash)))
            return false;
        key.remove_prefix(slash + 1);
    }
    const size_t dot = key.find('.');
    return IsSafeSegment(key.substr(0, dot)) && (dot == key.npos || IsSafeSegment(key.substr(dot + 1)));
}

bool IsSafePath(const DatabasePath& path) {
    return !path.empty() && std::ranges::all_of(path, IsSafeSegment);
}

// Checks nothing itself: {"LIV", "UDID"} simply gives "LIV/UDID".
std::string JoinPath(const DatabasePath& path) {
    std::string joined;
    for (const std::string& name : path)
        joined += (joined.empty() ? "" : "/") + name;
    return joined;
}

} // namespace plink
