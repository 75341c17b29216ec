#pragma once

#include <filesystem>
#include <string>

namespace plink {

class Desktop;
struct Deployment;

// Facts about the machine that the game runs on, and the way to its browser.
class Device {
public:
    Device(const Deployment& deployment, Desktop& desktop);

    // 32 hexadecimal digits. Each data folder of a machine is a device of its own, and keeps its id when it is emptied.
    const std::string& Id() const { return m_Id; }
    // Whether there is a route to the cloud; not whether it answers.
    bool IsInternetReachable() const;
    // The system's language, such as "en" or "ja".
    std::string Language() const;
    const std::string& AppVersion() const;
    // The app's private folder.
    const std::filesystem::path& DataFolder() const;
    // The user's folder of pictures. It may not exist yet.
    std::filesystem::path PicturesFolder() const;

    // Opens a web page or a "mailto:" address. False for an empty address or any other kind.
    bool OpenUrl(const std::string& url);

private:
    const Deployment& m_Deployment;
    Desktop& m_Desktop;
    std::string m_Id;
};

} // namespace plink
