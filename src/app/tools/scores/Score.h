#pragma once

#include <string>
#include <vector>

namespace plink {

// One sound as a score file describes it; assets/sounds/README.md gives the notation. Times are in seconds.
struct Score {
    // An instrument of the sound font and its place in the mix.
    struct Voice {
        std::string name;
        // A General MIDI program from 0, or a drum kit.
        int program = 0;
        bool drums = false;
        int volume = 100;
        float pan = 0.0f;
        // Where notes that are written as chord degrees lie.
        int octave = 4;
        // The share of its step for which a note is held.
        float gate = 0.95f;
    };

    struct Note {
        int voice;
        int key;
        int velocity;
        double start;
        double seconds;
    };

    // A synthesised tone or noise. Each list is a set of points spread evenly over its length.
    struct Sweep {
        enum class Wave { Sine, Saw, Noise };

        Wave wave = Wave::Sine;
        std::vector<float> starts{0.0f};
        float seconds = 1.0f;
        std::vector<float> hertz{440.0f};
        std::vector<float> gain{1.0f};
        // The centre of a band-pass filter; none when empty.
        std::vector<float> band;
        float sharpness = 1.0f;
        // The time in which it dies away to a third; 0 for never.
        float decaySeconds = 0.0f;
    };

    std::string name;
    int rate = 32000;
    int channels = 1;
    // For a loop, its length. What rings on past the end is laid over its beginning.
    double loopSeconds = 0.0;
    // The loudness of its loudest moment, in decibels below full scale.
    float level = -20.0f;
    float reverb = 0.15f;
    std::vector<Voice> voices;
    std::vector<Note> notes;
    std::vector<Sweep> sweeps;
};

} // namespace plink
