/*
 * Fills a table of sounds from the index files once, when the library is made, and reads the
 * samples themselves only on request.
 */
#include "engine/audio/SoundLibrary.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstdint>
#include <sstream>

namespace plink {

std::string Sound::ReadSamples() const {
    constexpr std::size_t kWaveHeaderBytes = 44;
    const std::string file = fmt::format("sounds/{}.wav", name);
    std::string bytes = Resources::Read(file).value_or("");
    // A missing file reads as empty and fails here too. For 1000 stereo frames the size must be 44
    // + 2 * 1000 * 2 = 4044 bytes.
    if (bytes.size() != kWaveHeaderBytes + sizeof(std::int16_t) * frames * channels) {
        Log::Error(fmt::format("{}: missing or of the wrong length", file));
        return {};
    }
    bytes.erase(0, kWaveHeaderBytes);
    return bytes;
}

SoundLibrary::SoundLibrary() {
    for (const std::string& name : Resources::List("sounds/"))
        if (name.ends_with(".index"))
            ReadIndex(name);
}

void SoundLibrary::ReadIndex(const std::string& index) {
    std::istringstream lines(Resources::Require(index));
    Sound sound;
    int line = 1;
    for (; lines >> sound.name >> sound.frames >> sound.rate >> sound.channels; ++line) {
        // Sounds in the table thus have a length above zero, which Seconds and the wrapping of
        // loops divide by.
        if (sound.frames <= 0 || sound.rate <= 0 || (sound.channels != 1 && sound.channels != 2))
            break;
        // Names are shared by all index files; the first sound of a name stays.
        if (!m_Sounds.emplace(sound.name, sound).second)
            Resources::ReportMalformed(index, line, fmt::format("a second sound is named \"{}\"", sound.name));
    }
    if (!lines.eof())
        Resources::ReportMalformed(index, line, "expected a name, frames, a rate and channels");
}

const Sound* SoundLibrary::Find(std::string_view name) const {
    // The pointer stays good for the library's life, as map entries do not move.
    const auto found = m_Sounds.find(name);
    return found == m_Sounds.end() ? nullptr : &found->second;
}

} // namespace plink
