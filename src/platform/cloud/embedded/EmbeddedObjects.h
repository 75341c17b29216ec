#pragma once

#include "platform/cloud/CloudBackend.h"
#include "platform/cloud/embedded/EmbeddedFile.h"

namespace plink {

// The embedded cloud's object store. A bucket exists as soon as it is named, and asks for no key.
class EmbeddedObjects : public ObjectBackend {
public:
    explicit EmbeddedObjects(std::shared_ptr<EmbeddedFile> file) : m_File(std::move(file)) {}

    CloudRead Get(const BucketAccess& access, const std::string& key, const Deadline& deadline) override;
    void Put(const BucketAccess& access, const std::string& key, const std::string& text,
             const Deadline& deadline) override;
    CloudListing List(const BucketAccess& access, const ListQuery& query, const Deadline& deadline) override;

private:
    std::shared_ptr<EmbeddedFile> m_File;
};

} // namespace plink
