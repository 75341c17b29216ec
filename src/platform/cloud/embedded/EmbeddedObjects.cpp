/*
 * Keeps objects as rows of bucket, key and body in a SQLite table. Get and Put are one statement
 * each, while List rebuilds a store's grouped and paged listing by seeking from key to key. Each
 * method asks the shared m_File for the database again and hands over its own deadline.
 */
#include "platform/cloud/embedded/EmbeddedObjects.h"

#include "platform/cloud/ObjectStore.h"

namespace plink {
namespace {

// These sort before and after every character of a safe key.
constexpr char kBeforeAnyKey = ' ';
constexpr char kPastAnyKey = '~';

} // namespace

CloudRead EmbeddedObjects::Get(const BucketAccess& access, const std::string& key, const Deadline& deadline) {
    const auto rows =
        m_File->Use(deadline).Run("SELECT body FROM objects WHERE bucket = ? AND key = ?", {access.bucket, key});
    return rows.empty() ? CloudRead{CloudStatus::Missing} : CloudRead{CloudStatus::Found, AsText(rows[0][0])};
}

void EmbeddedObjects::Put(const BucketAccess& access, const std::string& key, const std::string& text,
                          const Deadline& deadline) {
    m_File->Use(deadline).Run("REPLACE INTO objects VALUES (?, ?, ?)", {access.bucket, key, text});
}

CloudListing EmbeddedObjects::List(const BucketAccess& access, const ListQuery& query, const Deadline& deadline) {
    Sqlite& database = m_File->Use(deadline);
    CloudListing listing{.succeeded = true};
    // Each step finds the first key from here on, so a group costs one step however many keys it has.
    std::string from = std::max(query.prefix, query.marker + kBeforeAnyKey);
    while (true) {
        const auto rows =
            database.Run("SELECT key FROM objects WHERE bucket = ? AND key >= ? AND key < ? ORDER BY key LIMIT 1",
                         {access.bucket, from, query.prefix + kPastAnyKey});
        if (rows.empty())
            return listing;

        const std::string& key = AsText(rows[0][0]);
        // The search starts behind the prefix, so a delimiter inside the prefix makes no group.
        const size_t delimiter = query.delimiter.empty() ? key.npos : key.find(query.delimiter, query.prefix.size());
        const bool isGroup = delimiter != key.npos;
        const std::string entry = isGroup ? key.substr(0, delimiter + query.delimiter.size()) : key;
        // With prefix "a/" and delimiter "/", the key "a/b/c" gives the entry "a/b/", and the next
        // seek from "a/b/~" passes over the rest of that group. A plain key "a/x" continues from
        // "a/x ", which sorts just behind it.
        from = entry + (isGroup ? kPastAnyKey : kBeforeAnyKey);
        // A marker that names a group, such as "a/b/", still finds "a/b/c" first. The group was on
        // the page before, so it is passed over here.
        if (entry <= query.marker)
            continue;
        // The limit is tested only once a further entry is in hand, so truncated is set only when
        // something is left.
        if (std::ssize(listing.keys) + std::ssize(listing.prefixes) == query.limit) {
            listing.truncated = true;
            return listing;
        }
        (isGroup ? listing.prefixes : listing.keys).push_back(entry);
    }
}

} // namespace plink
