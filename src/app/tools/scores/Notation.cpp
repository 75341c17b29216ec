/*
 * Turns the words of a score into timed notes. SplitBars cuts a line into bars, and ReadNotes
 * walks through their steps, repeating the bars until the passage is full. For a step it takes off
 * the velocity mark, then reads the names as drums, notes or degrees of the chord that sounds at
 * that moment. Nothing is kept between calls, and a word that cannot be read ends in
 * std::invalid_argument.
 */
#include "Notation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace plink {
namespace {

constexpr int kOctave = 12;
constexpr int kSoft = 58, kPlain = 82, kOnTheBeat = 90, kAccented = 112;

const std::map<std::string_view, int> kDrums{
    {"kick", 36},  {"stick", 37}, {"snare", 38},  {"clap", 39},   {"floor", 41}, {"hat", 42},     {"tom", 45},
    {"open", 46},  {"hitom", 48}, {"crash", 49},  {"tamb", 54},   {"bongo", 60}, {"lobongo", 61}, {"slap", 62},
    {"conga", 63}, {"tumba", 64}, {"shaker", 70}, {"claves", 75}, {"block", 76}, {"loblock", 77}, {"triangle", 81},
};

// A triad has 12 as its seventh, so the degree 7 of a plain C chord is the C above. The roots stay
// 0 here and are set by ReadChord on its copy.
const std::map<std::string_view, Chord> kChordKinds{
    {"", {0, 4, 7, 12}},   {"m", {0, 3, 7, 12}},    {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7, 12}},
};

[[noreturn]] void Reject(std::string_view word, std::string_view expected) {
    throw std::invalid_argument('"' + std::string(word) + "\" is not " + std::string(expected));
}

// Takes a letter of the scale, and a sharp or flat if there is one, off the front of the word.
std::optional<int> TakePitchClass(std::string_view& word, std::string_view scale) {
    // The place of a letter in the scale is its semitone, with spaces for the black keys: in "c d
    // ef g a b" the f is at 5. A word that begins with a space must not match one of those.
    const std::size_t letter = word.empty() || word[0] == ' ' ? scale.npos : scale.find(word[0]);
    if (letter == scale.npos)
        return std::nullopt;
    const int accidental = word.substr(1, 1) == "#" ? 1 : word.substr(1, 1) == "b" ? -1 : 0;
    word.remove_prefix(accidental ? 2 : 1);
    return int(letter) + accidental;
}

// Roots from G up are taken from the octave below, so that an accompaniment stays in one register.
int DegreeKey(std::string_view degree, const Chord& chord, int octave) {
    constexpr int kLowestRoot = 7;
    // In octave 4 an F gives 60 + 5 = 65, but a G gives 60 + 7 - 12 = 55.
    const int root = (octave + 1) * kOctave + chord.root - (chord.root >= kLowestRoot ? kOctave : 0);
    const std::map<std::string_view, int> intervals{
        {"1", 0},
        {"3", chord.third},
        {"5", chord.fifth},
        {"7", chord.seventh},
        {"8", kOctave},
        {"10", kOctave + chord.third},
        {"12", kOctave + chord.fifth},
        {"15", 2 * kOctave},
    };
    if (!intervals.contains(degree))
        Reject(degree, "a note or a chord degree");
    return root + intervals.at(degree);
}

int ReadKey(std::string_view word, const Score::Voice& voice, const std::optional<Chord>& chord) {
    if (voice.drums) {
        if (!kDrums.contains(word))
            Reject(word, "a drum");
        return kDrums.at(word);
    }
    // A note is a letter, perhaps an accidental, and one digit: a4 is (4 + 1) * 12 + 9 = 69. What
    // does not fit is tried as a degree of the chord.
    std::string_view octave = word;
    const std::optional<int> pitchClass = TakePitchClass(octave, "c d ef g a b");
    if (pitchClass && octave.size() == 1 && std::isdigit(octave[0]))
        return (octave[0] - '0' + 1) * kOctave + *pitchClass;
    if (!chord)
        Reject(word, "a note");
    return DegreeKey(word, *chord, voice.octave);
}

std::optional<Chord> ChordAt(const Passage& passage, int bar, double share) {
    if (passage.chords.empty())
        return std::nullopt;
    // The share must be below 1 to keep the index inside the bar. With two chords in a bar, 0.25
    // gives the first and 0.5 the second.
    const auto& chords = passage.chords[bar % passage.chords.size()];
    return ReadChord(chords[std::size_t(share * double(chords.size()))]);
}

// Stretches the first half of each of the bar's four beats.
double TimeOf(const Passage& passage, int bar, double share) {
    constexpr int kBeats = 4;
    double beat = 0.0;
    const double withinBeat = std::modf(share * kBeats, &beat);
    // The delay grows up to the middle of the beat and is gone by its end, so the beats themselves
    // stay in place. With a swing of 0.5 and bars of 2 seconds, the eighth at share 0.125 comes at
    // 0.375 seconds instead of 0.25.
    const double lateness = passage.swing * std::min(withinBeat, 1.0 - withinBeat);
    return (bar + (beat + withinBeat + lateness) / kBeats) * passage.barSeconds;
}

int TakeVelocity(std::string& word, bool onTheBeat) {
    const char mark = word.back();
    if (mark != '!' && mark != '?')
        return onTheBeat ? kOnTheBeat : kPlain;
    word.pop_back();
    return mark == '!' ? kAccented : kSoft;
}

} // namespace

Bars SplitBars(std::span<const std::string> words) {
    Bars bars(1);
    for (const std::string& word : words) {
        if (word == "|")
            bars.emplace_back();
        else
            bars.back().push_back(word);
    }
    // A bar of five or seven steps is far more often a slip than a wish.
    constexpr std::size_t kFinestGrid = 96;
    // The test for an empty bar comes first, as a remainder by 0 is undefined. A doubled or
    // trailing "|" leaves such a bar.
    for (std::size_t i = 0; i < bars.size(); ++i)
        if (bars[i].empty() || kFinestGrid % bars[i].size() != 0)
            throw std::invalid_argument("bar " + std::to_string(i + 1) + " has " + std::to_string(bars[i].size()) +
                                        " steps");
    return bars;
}

Chord ReadChord(std::string_view word) {
    std::string_view kind = word;
    const std::optional<int> root = TakePitchClass(kind, "C D EF G A B");
    if (!root || !kChordKinds.contains(kind))
        Reject(word, "a chord");
    Chord chord = kChordKinds.at(kind);
    chord.root = *root;
    return chord;
}

std::vector<Score::Note> ReadNotes(const Bars& bars, const Passage& passage, const Score::Voice& voice,
                                   int voiceIndex) {
    if (passage.barCount % bars.size() != 0)
        throw std::invalid_argument(std::to_string(bars.size()) + " bars do not fill the section");

    std::vector<Score::Note> notes;
    // Notes from this index on are still held. A "-" leaves it alone, so they grow longer, even
    // across a bar line; a "." or new notes move it to the end.
    std::size_t firstHeld = 0;
    for (int bar = 0; bar < passage.barCount; ++bar) {
        const std::vector<std::string>& steps = bars[bar % bars.size()];
        for (std::size_t step = 0; step < steps.size(); ++step) {
            const double share = double(step) / double(steps.size());
            std::string word = steps[step];
            if (word != "-")
                firstHeld = notes.size();
            if (word != "-" && word != ".") {
                // The mark must go before the names are split at "+", so it holds for the whole
                // step. Of eight steps, 0, 2, 4 and 6 are on the beat.
                const int velocity = TakeVelocity(word, step * 4 % steps.size() == 0);
                std::istringstream together(word);
                for (std::string name; std::getline(together, name, '+');)
                    notes.push_back({voiceIndex, ReadKey(name, voice, ChordAt(passage, bar, share)), velocity,
                                     TimeOf(passage, bar, share), 0.0});
            }
            const double end = TimeOf(passage, bar, double(step + 1) / double(steps.size()));
            // The length is worked out afresh from the start of the note, so the gate shortens the
            // whole held note and not just its last step.
            for (std::size_t i = firstHeld; i < notes.size(); ++i)
                notes[i].seconds = (end - notes[i].start) * voice.gate;
        }
    }
    return notes;
}

} // namespace plink
