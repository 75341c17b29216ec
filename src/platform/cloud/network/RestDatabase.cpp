#include "platform/cloud/network/RestDatabase.h"

#include "platform/cloud/network/Http.h"

#include <nlohmann/json.hpp>

namespace plink {
namespace {

constexpr const char* kMethods[] = {"PUT", "PATCH", "POST"};

nlohmann::json Parse(const std::string& body) {
    nlohmann::json value = nlohmann::json::parse(body, nullptr, false);
    if (value.is_discarded())
        throw std::runtime_error("malformed answer");
    return value;
}

// The value as the database keeps it: without nulls, and without objects that are left empty.
nlohmann::json Stored(nlohmann::json value) {
    if (value.is_object()) {
        for (nlohmann::json& child : value)
            child = Stored(std::move(child));
        std::erase_if(value.get_ref<nlohmann::json::object_t&>(),
                      [](const auto& member) { return member.second.is_null(); });
        if (value.empty())
            value = nullptr;
    }
    return value;
}

} // namespace

CloudRead RestDatabase::Get(const DatabasePath& path, const Deadline& deadline) {
    // An absent node is a successful "null". A 404 means that the database itself was not found.
    std::string body = Send(path, {}, deadline);
    return Parse(body).is_null() ? CloudRead{CloudStatus::Missing} : CloudRead{CloudStatus::Found, std::move(body)};
}

std::string RestDatabase::Write(DatabaseVerb verb, const DatabasePath& path, const std::string& json,
                                const Deadline& deadline) {
    const HttpRequest request{
        .method = kMethods[static_cast<int>(verb)], .body = json, .contentType = kJsonContentType};
    // Anything but JSON, such as a network's login page, did not come from the database. A set and an update are
    // answered with the value written, and anything else is some other server's answer.
    const nlohmann::json answer = Parse(Send(path, request, deadline));
    if (verb != DatabaseVerb::Push) {
        if (Stored(answer) != Stored(Parse(json)))
            throw std::runtime_error("the database did not acknowledge the write");
        return {};
    }
    const auto key = answer.find("name");
    if (key == answer.end() || !key->is_string() || !IsSafeSegment(key->get<std::string>()))
        throw std::runtime_error("malformed answer");
    return *key;
}

std::string RestDatabase::Send(const DatabasePath& path, HttpRequest request, const Deadline& deadline) {
    request.url = JoinUrl(m_Url, JoinPath(path) + ".json?" + EncodeForm({{"auth", m_Accounts.Token(deadline)}}));
    return Exchange(request, deadline).TakeWholeBody();
}

} // namespace plink
