#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plink {

// The way to a node of the database, one name for each level.
using DatabasePath = std::vector<std::string>;

// True for a non-empty text of letters, digits, "_" and "-". Test every id that comes from outside with this before it
// is joined into an object key or a file name.
bool IsSafeSegment(std::string_view text);
// Safe segments joined by "/", the last with at most one extension: "users/17/uad.txt".
bool IsSafeObjectKey(std::string_view key);
bool IsSafePath(const DatabasePath& path);
// The names with "/" between them.
std::string JoinPath(const DatabasePath& path);

} // namespace plink
