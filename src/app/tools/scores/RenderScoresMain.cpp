// plink-render-scores SOUND_FONT SCORE_FILE FOLDER
//
// Run by the build. Writes each sound of the score file to FOLDER/NAME.wav, and then an index of them, named after the
// score file, from which the game knows their lengths.

#include "Orchestra.h"
#include "ScoreReader.h"
#include "Sweeps.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace plink {
namespace {

namespace fs = std::filesystem;

// Keeps one Orchestra for each sample rate, since the rate of a synth is fixed when it is made.
// The sound font is thus loaded once for a rate, and not at all for scores without notes.
class Studio {
public:
    explicit Studio(fs::path soundFont) : m_SoundFont(std::move(soundFont)) {}

    Recording Record(const Score& score) {
        Recording recording(score.rate, score.channels);
        // The Orchestra is built only when the rate is new; otherwise the one in the map plays.
        if (!score.notes.empty())
            m_Orchestras.try_emplace(score.rate, m_SoundFont, score.rate).first->second.Play(score, recording);
        PlaySweeps(score, recording);
        // This comes before the wrap, as the filter starts from an offset of 0 and would leave a
        // seam between the end of a finished loop and its beginning.
        recording.RemoveOffset();
        if (score.loopSeconds > 0.0)
            recording.WrapAt(score.loopSeconds);
        else
            recording.TrimTail();
        // The level comes last because the wrap adds samples together and can raise the peaks.
        recording.SetLevel(score.level);
        return recording;
    }

private:
    fs::path m_SoundFont;
    std::map<int, Orchestra> m_Orchestras;
};

void RenderFile(const fs::path& soundFont, const fs::path& scoreFile, const fs::path& folder) {
    fs::create_directories(folder);
    Studio studio(soundFont);
    std::ostringstream index;
    for (const Score& score : ScoreReader::Read(scoreFile)) {
        try {
            const Recording recording = studio.Record(score);
            recording.WriteWave(folder / (score.name + ".wav"));
            index << score.name << ' ' << recording.Frames() << ' ' << score.rate << ' ' << score.channels << '\n';
        } catch (const std::runtime_error& problem) {
            throw std::runtime_error(scoreFile.string() + ": " + score.name + ": " + problem.what());
        }
    }
    // The index is written only once all sounds are, so a failed run leaves no new one. A score
    // file "game.txt" gives "game.index".
    const fs::path indexFile = (folder / scoreFile.filename()).replace_extension(".index");
    if (!(std::ofstream(indexFile) << index.str() << std::flush))
        throw std::runtime_error("cannot write " + indexFile.string());
}

} // namespace
} // namespace plink

int main(int argc, char** argv) {
    try {
        if (argc != 4)
            throw std::runtime_error("usage: plink-render-scores SOUND_FONT SCORE_FILE FOLDER");
        plink::RenderFile(argv[1], argv[2], argv[3]);
        return 0;
    } catch (const std::exception& problem) {
        std::cerr << problem.what() << '\n';
        return 1;
    }
}
