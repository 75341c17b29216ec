/*
 * Turns the line-based text of a clip into an AnimationClip and keeps each loaded clip under its
 * name. Load asks that store first and otherwise hands the text to Parse, which cuts it into lines
 * and words. The first line with words goes to ReadHeading, the later ones to ReadLine, and from
 * there tracks pass down through ReadTrack and ReadKey to ReadNumber. The heading has to come
 * first because key times are checked against the length it gives. A reader that meets bad input
 * throws Malformed, and Parse alone catches it.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/assets/Resources.h"
#include "engine/core/Local.h"

#include <fmt/format.h>

#include <charconv>
#include <map>

namespace plink {
namespace {

using Words = std::vector<std::string_view>;

// Carries only the problem: the readers don't know which line they are on, so Parse adds the
// source and line number when it catches this.
struct Malformed {
    std::string problem;
};

struct LoadedClips {
    // The transparent comparison lets Load look up a string_view without building a string.
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> byName;
};

// Takes the text up to the next separator, and the separator, off its front.
std::string_view TakeUpTo(std::string_view& text, std::string_view separators) {
    const std::string_view taken = text.substr(0, text.find_first_of(separators));
    // Without a separator the whole text is taken and there is none to skip, hence the min: "a,b"
    // loses 2 characters and leaves "b", which then loses 1 and leaves nothing.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

// Runs of separators yield no empty words. The words are views, so the text must outlive them.
Words Split(std::string_view text, std::string_view separators) {
    Words words;
    while (!text.empty())
        if (const std::string_view word = TakeUpTo(text, separators); !word.empty())
            words.push_back(word);
    return words;
}

template <class T = float>
T ReadNumber(std::string_view word) {
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // All of the word must be used, so "1.5x" fails, as does "2.5" read as an int. from_chars
    // accepts "inf" and "nan", which the last test turns away.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
        throw Malformed{fmt::format("\"{}\" is not a number", word)};
    return number;
}

// TIME:X,Y,Z or TIME:ALL, then perhaps :EASING.
Keyframes<Vec3>::Key ReadKey(std::string_view word) {
    const Words fields = Split(word, ":");
    // A wrong number of fields leaves the values empty, so it ends in the same error, and
    // fields[1] is read only when it exists.
    const Words values = fields.size() == 2 || fields.size() == 3 ? Split(fields[1], ",") : Words();
    if (values.size() != 1 && values.size() != 3)
        throw Malformed{fmt::format("\"{}\" is not a key", word)};

    Keyframes<Vec3>::Key key{ReadNumber(fields[0])};
    // One value serves all three axes, since axis % 1 is 0: "0.3:2" gives (2, 2, 2) at 0.3
    // seconds.
    for (int axis = 0; axis < 3; ++axis)
        key.value[axis] = ReadNumber(values[axis % values.size()]);
    if (fields.size() == 3) {
        const std::optional<Ease> ease = EaseNamed(fields[2]);
        if (!ease)
            throw Malformed{fmt::format("unknown easing \"{}\"", fields[2])};
        key.ease = *ease;
    }
    return key;
}

void ReadTrack(AnimationClip& clip, const Words& words,
               AnimationClip& (AnimationClip::*add)(std::string, Keyframes<Vec3>)) {
    if (words.size() < 3)
        throw Malformed{"a track needs a joint and a key"};
    Keyframes<Vec3> keys;
    for (std::size_t i = 2; i < words.size(); ++i) {
        const auto key = ReadKey(words[i]);
        // EndTime is 0 while there are no keys, so this also rejects a negative first time. Equal
        // times pass and make a jump: Evaluate goes on to the later key once that time is reached.
        if (key.time < keys.EndTime() || key.time > clip.Length())
            throw Malformed{"key times must rise from 0 to the clip's length"};
        keys.Append(key);
    }
    // Each joint in the comma-separated list gets its own copy of the keys; "." stands for the
    // animator's own object.
    for (const std::string_view joint : Split(words[1], ","))
        (clip.*add)(joint == "." ? "" : std::string(joint), keys);
}

// Needs at least one word, which Parse ensures by skipping blank lines.
void ReadLine(AnimationClip& clip, const Words& words) {
    if (words[0] == "move")
        ReadTrack(clip, words, &AnimationClip::Move);
    else if (words[0] == "turn")
        ReadTrack(clip, words, &AnimationClip::Turn);
    else if (words[0] == "scale")
        ReadTrack(clip, words, &AnimationClip::Scale);
    else if (words[0] == "event" && (words.size() == 3 || words.size() == 4))
        clip.Fire(ReadNumber(words[1]), std::string(words[2]), words.size() == 4 ? ReadNumber<int>(words[3]) : 0);
    else
        throw Malformed{"expected a track or an event"};
}

AnimationClip ReadHeading(std::string name, const Words& words) {
    if (words.size() != 2 || (words[0] != "once" && words[0] != "loop"))
        throw Malformed{"a clip begins with \"once SECONDS\" or \"loop SECONDS\""};
    AnimationClip clip(std::move(name), ReadNumber(words[1]));
    if (words[0] == "loop")
        clip.Loop();
    return clip;
}

} // namespace

std::optional<AnimationClip> AnimationClip::Parse(std::string name, std::string_view text, std::string_view source) {
    std::optional<AnimationClip> clip;
    int lineNumber = 0;
    try {
        while (!text.empty()) {
            ++lineNumber;
            std::string_view line = TakeUpTo(text, "\n");
            // Drops a comment from "#" on. Counting "\r" as a separator lets lines that end in
            // "\r\n" read the same.
            const Words words = Split(TakeUpTo(line, "#"), " \t\r");
            if (words.empty())
                continue;
            if (clip)
                ReadLine(*clip, words);
            else
                clip = ReadHeading(name, words);
        }
        // Empty text never enters the loop, so it is reported here with line number 0.
        if (!clip)
            throw Malformed{"the clip is missing or empty"};
    } catch (const Malformed& malformed) {
        Resources::ReportMalformed(source, lineNumber, malformed.problem);
        // One bad line discards the whole clip, including the tracks read before it.
        return std::nullopt;
    }
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view name) {
    auto& loaded = Local<LoadedClips>().byName;
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;

    const std::string ownName(name);
    const std::string source = fmt::format("models/clips/{}.clip", name);
    std::optional<AnimationClip> clip = Parse(ownName, Resources::Read(source).value_or(""), source);
    // A failed clip is stored too, as an empty one of length 0, so later calls find it and do not
    // report the error again.
    return loaded[ownName] = std::make_shared<AnimationClip>(std::move(clip).value_or(AnimationClip(ownName, 0.0f)));
}

} // namespace plink
