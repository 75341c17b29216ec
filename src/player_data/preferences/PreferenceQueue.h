#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plink {

// The cached preferences' way to and from the device. Reads go to the device at once; writes wait here until Flush.
// The two credentials are kept in the protected storage, everything else in the plain preference store. A queued key
// is not copied: its text must last until the next Flush or DeleteAll.
class PreferenceQueue {
public:
    static constexpr std::string_view kAccessTokenKey = "FBAccessToken";
    static constexpr std::string_view kCloudAuthIdKey = "cloud_auth_id";

    static int Read(std::string_view key, int fallback);
    static float Read(std::string_view key, float fallback);
    static std::string Read(std::string_view key, const std::string& fallback);

    void Write(std::string_view key, int value) { m_Ints.emplace_back(key, value); }
    void Write(std::string_view key, float value) { m_Floats.emplace_back(key, value); }
    void Write(std::string_view key, const std::string& value) { m_Texts.emplace_back(key, value); }
    // Beats every write of the same key in the same batch, whatever their order.
    void Delete(std::string_view key) { m_Deletions.push_back(key); }

    void Flush();
    // Drops what is queued and empties the device's store at once.
    void DeleteAll();

private:
    void Clear();

    std::vector<std::pair<std::string_view, int>> m_Ints;
    std::vector<std::pair<std::string_view, std::string>> m_Texts;
    std::vector<std::pair<std::string_view, float>> m_Floats;
    std::vector<std::string_view> m_Deletions;
};

} // namespace plink
