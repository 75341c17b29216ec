/*
 * Answers questions about the machine from two sources, the deployment's settings and the desktop.
 * The id is worked out once, in the constructor, and the rest is asked for at each call, so both
 * referenced objects must outlive the device.
 */
#include "platform/device/Device.h"

#include "engine/core/Log.h"
#include "platform/Deployment.h"
#include "platform/cloud/network/Http.h"
#include "platform/device/Crypto.h"
#include "platform/device/Desktop.h"

namespace plink {
namespace {

constexpr size_t kIdBytes = 16;

} // namespace

// The first 16 of the digest's 32 raw bytes are kept, which makes 32 hexadecimal digits.
Device::Device(const Deployment& deployment, Desktop& desktop)
    : m_Deployment(deployment), m_Desktop(desktop),
      m_Id(Crypto::ToHex(Crypto::Sha256(desktop.Fingerprint(deployment.dataFolder)).substr(0, kIdBytes))) {}

// One cloud address of Verified trust is enough to need a route. When neither has it, the desktop
// is told that none is needed.
bool Device::IsInternetReachable() const {
    return m_Desktop.IsOnline(TrustOf(m_Deployment.objectStoreUrl) == AddressTrust::Verified ||
                              TrustOf(m_Deployment.databaseUrl) == AddressTrust::Verified);
}

std::string Device::Language() const {
    return m_Desktop.Language();
}

const std::string& Device::AppVersion() const {
    return m_Deployment.appVersion;
}

const std::filesystem::path& Device::DataFolder() const {
    return m_Deployment.dataFolder;
}

std::filesystem::path Device::PicturesFolder() const {
    return m_Desktop.PicturesFolder(m_Deployment.dataFolder);
}

bool Device::OpenUrl(const std::string& url) {
    if (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:"))
        return m_Desktop.Open(url);
    Log::Warning("[Device] The address to open is not set, or is neither a web page nor a mail address.");
    return false;
}

} // namespace plink
