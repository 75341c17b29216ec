#pragma once

namespace plink {

// Season s has the themes 2s - 1 and 2s.
enum class SeasonTheme {
    NONE,
    FESTIVE,
    JOYFUL,
    FORTUNE,
    JADE,
    AZURE,
    VERDANT,
    GLAZED,
    SUGARED,
    FIESTA,
    CIRQUE,
    SUNNY,
    TROPICAL,
    COUNT
};

} // namespace plink
