#pragma once

#include <map>
#include <string>
#include <string_view>

namespace plink {

// One rendered sound: 16-bit samples in sounds/NAME.wav.
struct Sound {
    std::string name;
    int frames = 0;
    int rate = 0;
    int channels = 0;

    double Seconds() const { return double(frames) / rate; }
    // Empty, with an error, when the file does not hold what the index says.
    std::string ReadSamples() const;
};

// What the build has rendered from the scores, read from the small index that it leaves for each. The lengths are known
// here without touching any samples.
class SoundLibrary {
public:
    using Sounds = std::map<std::string, Sound, std::less<>>;

    SoundLibrary();

    // Null for a name that is not shipped.
    const Sound* Find(std::string_view name) const;
    const Sounds& All() const { return m_Sounds; }

private:
    void ReadIndex(const std::string& index);

    Sounds m_Sounds;
};

} // namespace plink
