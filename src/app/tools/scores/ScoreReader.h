#pragma once

#include "Notation.h"

#include <filesystem>
#include <map>

namespace plink {

// Reads a score file, line by line, into the sounds that it defines.
class ScoreReader {
public:
    // Throws std::runtime_error, as "file:line: problem", on a file that is missing or malformed.
    static std::vector<Score> Read(const std::filesystem::path& file);

private:
    using Words = std::span<const std::string>;

    struct Section {
        Passage passage;
        // By voice.
        std::map<std::string, Bars> lines;
    };

    void ReadLine(const std::string& keyword, Words words);
    void BeginSound(Words words);
    void AddVoice(Words words);
    void AddSweep(Score::Sweep::Wave wave, Words words);
    void BeginSection(Words words);
    void SetChords(Words words);
    void AddLine(const std::string& voice, Words words);
    void Arrange(Words words);
    void SetLoop(Words words);

    Score& Sound();
    const Section& SectionNamed(const std::string& name) const;
    std::vector<Score::Note> NotesOf(const std::string& voice, const Bars& bars, const Passage& passage);

    std::vector<Score> m_Scores;
    // The rest describes the last of them.
    Passage m_Timing;
    std::map<std::string, Section> m_Sections;
    Section* m_Section = nullptr;
    double m_FormSeconds = 0.0;
};

} // namespace plink
