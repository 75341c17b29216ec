/*
 * Reads a score file line by line into a list of scores. ReadLine picks a handler by the first
 * word, and the handler adds to the sound begun last or to the section that is open. Notes outside
 * a section go straight into the sound; lines in a section are kept as words until a form places
 * them in time. Problems are thrown as std::invalid_argument, and Read puts the file and line
 * number in front. Voices must come before the lines that use them, and sections before their
 * form.
 */
#include "ScoreReader.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace plink {
namespace {

void Require(bool condition, const std::string& problem) {
    if (!condition)
        throw std::invalid_argument(problem);
}

// The words of a line after its name: each is a flag, or KEY=NUMBER[,NUMBER...].
class Options {
public:
    explicit Options(std::span<const std::string> words) {
        for (const std::string& word : words) {
            const std::size_t equals = word.find('=');
            // A flag is kept with an empty value. When a key is given twice, the later word wins.
            m_Values[word.substr(0, equals)] = equals == word.npos ? "" : word.substr(equals + 1);
        }
    }

    bool TakeFlag(const std::string& key) { return m_Values.erase(key) > 0; }

    std::string TakeText(const std::string& key) {
        const auto entry = m_Values.extract(key);
        return entry ? entry.mapped() : "";
    }

    // These two leave the value as it is when the key is not given.
    void Take(const std::string& key, std::vector<float>& numbers) {
        if (!m_Values.contains(key))
            return;
        // A list that is given replaces the default points rather than adding to them.
        numbers.clear();
        std::istringstream list(TakeText(key));
        for (std::string text; std::getline(list, text, ',');) {
            const char* end = text.data() + text.size();
            // The whole piece must be used up, so "1.5x" is refused although it begins with a
            // number.
            const auto result = std::from_chars(text.data(), end, numbers.emplace_back());
            Require(result.ec == std::errc() && result.ptr == end, '"' + text + "\" is not a number");
        }
        // An empty value, as in "hz=", gives no pieces at all and is caught here. Callers can
        // therefore count on at least one number.
        Require(!numbers.empty(), key + " needs a value");
    }
    template <class Number>
    void Take(const std::string& key, Number& number) {
        std::vector<float> numbers;
        Take(key, numbers);
        // Only the first number of a list is used. A whole-number option drops the fraction, so
        // 12.7 becomes 12.
        if (!numbers.empty())
            number = Number(numbers.front());
    }

    // The Take methods remove what they read, so whatever is left is a key that nobody asked for.
    // This must be called after the last of them.
    void RequireAllTaken() const {
        if (!m_Values.empty())
            throw std::invalid_argument("unknown option \"" + m_Values.begin()->first + '"');
    }

private:
    std::map<std::string, std::string> m_Values;
};

// A comment begins at a word that begins with "#"; inside a word that is a sharp.
std::vector<std::string> WordsOf(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word && word[0] != '#';)
        words.push_back(word);
    return words;
}

} // namespace

std::vector<Score> ScoreReader::Read(const std::filesystem::path& file) {
    std::ifstream lines(file);
    ScoreReader reader;
    int lineNumber = 0;
    try {
        // Inside the try, so that the message gets the file name too, with 0 as its line.
        Require(lines.is_open(), "cannot be read");
        for (std::string line; std::getline(lines, line);) {
            ++lineNumber;
            if (const std::vector<std::string> words = WordsOf(line); !words.empty())
                reader.ReadLine(words[0], Words(words).subspan(1));
        }
    } catch (const std::invalid_argument& problem) {
        throw std::runtime_error(file.string() + ':' + std::to_string(lineNumber) + ": " + problem.what());
    }
    // A member is not moved out by a plain return, which would copy all the scores.
    return std::move(reader.m_Scores);
}

void ScoreReader::ReadLine(const std::string& keyword, Words words) {
    static const std::map<std::string, Score::Sweep::Wave> kWaves{
        {"sine", Score::Sweep::Wave::Sine}, {"saw", Score::Sweep::Wave::Saw}, {"noise", Score::Sweep::Wave::Noise}};
    static const std::map<std::string, void (ScoreReader::*)(Words)> kStatements{
        {"sound", &ScoreReader::BeginSound}, {"voice", &ScoreReader::AddVoice}, {"section", &ScoreReader::BeginSection},
        {"chords", &ScoreReader::SetChords}, {"form", &ScoreReader::Arrange},   {"loop", &ScoreReader::SetLoop}};

    // The handlers rely on this when they use words[0] and subspan(1).
    Require(!words.empty(), "nothing follows \"" + keyword + '"');
    // The colon is tested first, so a voice may have the same name as a statement.
    if (keyword.ends_with(':'))
        AddLine(keyword.substr(0, keyword.size() - 1), words);
    else if (kWaves.contains(keyword))
        AddSweep(kWaves.at(keyword), words);
    else if (kStatements.contains(keyword))
        (this->*kStatements.at(keyword))(words);
    else
        throw std::invalid_argument("unknown statement \"" + keyword + '"');
}

void ScoreReader::BeginSound(Words words) {
    constexpr double kBarSecondsAtOneBeatAMinute = 240.0;
    Score& score = m_Scores.emplace_back();
    score.name = words[0];
    // Timing, sections and the length of the form belong to one sound. The pointer to the open
    // section must go together with the sections.
    m_Timing = {};
    m_Sections.clear();
    m_Section = nullptr;
    m_FormSeconds = 0.0;

    Options options(words.subspan(1));
    double tempo = kBarSecondsAtOneBeatAMinute;
    options.Take("tempo", tempo);
    // A bar is four beats of 60 / tempo seconds: a tempo of 120 gives 240 / 120 = 2 seconds.
    // Without a tempo a bar lasts 1 second, and a "bar" option read afterwards overrides both.
    m_Timing.barSeconds = kBarSecondsAtOneBeatAMinute / tempo;
    options.Take("bar", m_Timing.barSeconds);
    options.Take("swing", m_Timing.swing);
    options.Take("rate", score.rate);
    options.Take("level", score.level);
    options.Take("reverb", score.reverb);
    score.channels = options.TakeFlag("stereo") ? 2 : 1;
    options.RequireAllTaken();
    Require(tempo > 0.0 && m_Timing.barSeconds > 0.0 && score.rate > 0, "tempo, bar and rate must be above 0");
}

void ScoreReader::AddVoice(Words words) {
    // The place in this list is the voice number in the notes and the channel on which the
    // Orchestra plays them.
    Score::Voice& voice = Sound().voices.emplace_back();
    voice.name = words[0];
    Options options(words.subspan(1));
    voice.drums = options.TakeFlag("drums");
    options.Take("program", voice.program);
    options.Take("volume", voice.volume);
    options.Take("pan", voice.pan);
    options.Take("octave", voice.octave);
    options.Take("gate", voice.gate);
    options.RequireAllTaken();
}

void ScoreReader::AddSweep(Score::Sweep::Wave wave, Words words) {
    Score::Sweep& sweep = Sound().sweeps.emplace_back();
    sweep.wave = wave;
    Options options(words);
    options.Take("at", sweep.starts);
    options.Take("length", sweep.seconds);
    options.Take("hz", sweep.hertz);
    options.Take("gain", sweep.gain);
    options.Take("band", sweep.band);
    options.Take("q", sweep.sharpness);
    options.Take("decay", sweep.decaySeconds);
    options.RequireAllTaken();
    Require(std::ranges::min(sweep.starts) >= 0.0f && sweep.seconds > 0.0f && sweep.sharpness > 0.0f,
            "at must not be below 0, and length and q must be above it");
}

void ScoreReader::BeginSection(Words words) {
    Options options(words.subspan(1));
    const std::string model = options.TakeText("like");
    // A section made like another begins with a copy of its chords and lines, and later changes do
    // not reach the model. Otherwise it has no bars until its chords are given.
    Section section = model.empty() ? Section{m_Timing, {}} : SectionNamed(model);
    options.RequireAllTaken();
    m_Section = &(m_Sections[words[0]] = std::move(section));
}

void ScoreReader::SetChords(Words words) {
    Require(m_Section, "chords belong in a section");
    Passage& passage = m_Section->passage;
    passage.chords = SplitBars(words);
    // The chords set the length of the section. Lines copied from a model are read again by the
    // form, so their chord degrees follow the new chords.
    passage.barCount = int(passage.chords.size());
    // The results are dropped: this only makes a bad chord fail on its own line, since the passage
    // keeps the words.
    for (const auto& bar : passage.chords)
        std::ranges::for_each(bar, ReadChord);
}

void ScoreReader::AddLine(const std::string& voice, Words words) {
    const Bars bars = SplitBars(words);
    if (!m_Section) {
        // Outside a section a line starts at the beginning of the sound and is as long as its own
        // bars. There are no chords, so degrees are refused.
        Passage passage = m_Timing;
        passage.barCount = int(bars.size());
        std::ranges::copy(NotesOf(voice, bars, passage), std::back_inserter(Sound().notes));
        return;
    }
    Require(m_Section->passage.barCount > 0, "a section begins with its chords");
    // Read now and again by the form, so that a slip is reported on its own line.
    NotesOf(voice, bars, m_Section->passage);
    // A second line for a voice replaces the first, which is how a section can differ from its
    // model.
    m_Section->lines[voice] = bars;
}

void ScoreReader::Arrange(Words words) {
    for (const std::string& name : words) {
        const Section& section = SectionNamed(name);
        for (const auto& [voice, bars] : section.lines) {
            for (Score::Note note : NotesOf(voice, bars, section.passage)) {
                // Lines of a section start together, so the form moves on only after the last of
                // them. With four bars of 2 seconds in A, "form A A" starts the second A at 8
                // seconds. The sum carries over to a further form line of the same sound.
                note.start += m_FormSeconds;
                Sound().notes.push_back(note);
            }
        }
        m_FormSeconds += section.passage.barCount * section.passage.barSeconds;
    }
}

void ScoreReader::SetLoop(Words words) {
    Options options(words);
    // This takes the form as long as it is by now, so the loop must follow it. A "length"
    // overrides it.
    Sound().loopSeconds = options.TakeFlag("form") ? m_FormSeconds : 0.0;
    options.Take("length", Sound().loopSeconds);
    options.RequireAllTaken();
    Require(Sound().loopSeconds > 0.0, "the loop has no length");
}

Score& ScoreReader::Sound() {
    Require(!m_Scores.empty(), "no sound has begun");
    return m_Scores.back();
}

const ScoreReader::Section& ScoreReader::SectionNamed(const std::string& name) const {
    Require(m_Sections.contains(name), "unknown section \"" + name + '"');
    return m_Sections.at(name);
}

std::vector<Score::Note> ScoreReader::NotesOf(const std::string& voice, const Bars& bars, const Passage& passage) {
    const std::vector<Score::Voice>& voices = Sound().voices;
    // If two voices share a name, the first is found.
    const auto found = std::ranges::find(voices, voice, &Score::Voice::name);
    Require(found != voices.end(), "unknown voice \"" + voice + '"');
    return ReadNotes(bars, passage, *found, int(found - voices.begin()));
}

} // namespace plink
