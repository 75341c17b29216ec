#pragma once

#include "platform/Reply.h"
#include "platform/cloud/CloudAnswers.h"
#include "platform/cloud/CloudNames.h"

namespace plink {

class CloudRequests;
enum class DatabaseVerb;

// The cloud's database: one tree of JSON, read and written by path. Values travel as JSON text, so a stored text comes
// back in quotes, and members come back in any order. Nulls and empty objects are not stored. Requests are carried out
// in the order made, and a write is sent even if its owner is gone. A request fails while nobody is signed in, and
// when a name in its path or its JSON is not a safe segment.
class JsonDatabase {
public:
    explicit JsonDatabase(CloudRequests& requests) : m_Requests(requests) {}

    void Get(const DatabasePath& path, Reply<CloudRead> reply);
    // Replaces the whole node; "null" removes it.
    void Set(const DatabasePath& path, std::string json, Reply<CloudWrite> reply = {});
    // Replaces the children that the JSON object names, all or none, and leaves the others.
    void Update(const DatabasePath& path, std::string jsonObject, Reply<CloudWrite> reply = {});
    // Adds a child under a new key, which sorts after the earlier ones.
    void Push(const DatabasePath& path, std::string json, Reply<CloudWrite> reply = {});

private:
    void Write(DatabaseVerb verb, const DatabasePath& path, std::string json, Reply<CloudWrite> reply);

    CloudRequests& m_Requests;
};

} // namespace plink
