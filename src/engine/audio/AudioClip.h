#pragma once

#include <string>
#include <vector>

namespace plink {

// Names a sound that a score in assets/sounds defines, such as "ui_click". An empty one stands for "none". Naming a
// sound costs nothing: its samples are read when a device first plays it.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string name) : m_Name(std::move(name)) {}

    // The shipped clips whose names begin with the prefix, in alphabetical order.
    static std::vector<AudioClip> List(std::string_view prefix);

    const std::string& Name() const { return m_Name; }
    // Seconds at pitch 1; 0 for a clip that is not shipped.
    float Length() const;

    explicit operator bool() const { return !m_Name.empty(); }
    bool operator==(const AudioClip&) const = default;

private:
    std::string m_Name;
};

using AudioClips = std::vector<AudioClip>;

// One of the list, drawn uniformly; none from an empty list.
AudioClip DrawClip(const AudioClips& clips);

} // namespace plink
