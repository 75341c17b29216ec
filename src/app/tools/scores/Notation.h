#pragma once

#include "Score.h"

#include <span>
#include <stdexcept>
#include <string_view>

namespace plink {

struct Chord {
    // Semitones above C, and the third, fifth and seventh above that.
    int root = 0, third = 4, fifth = 7, seventh = 12;
};

// Bars of words. The words of a bar share its time equally.
using Bars = std::vector<std::vector<std::string>>;

// Where and how a line of bars is played.
struct Passage {
    int barCount = 0;
    double barSeconds = 1.0;
    // How late the off-beat eighths come, as a share of an eighth.
    float swing = 0.0f;
    Bars chords;
};

// These throw std::invalid_argument on a word that they cannot read.
Bars SplitBars(std::span<const std::string> words);
Chord ReadChord(std::string_view word);
// The bars are repeated to fill the passage. Times count from its start.
std::vector<Score::Note> ReadNotes(const Bars& bars, const Passage& passage, const Score::Voice& voice, int voiceIndex);

} // namespace plink
