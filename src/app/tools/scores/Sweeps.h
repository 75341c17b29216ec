#pragma once

#include "Recording.h"
#include "Score.h"

namespace plink {

// Mixes the score's synthesised tones and noises into the recording, the same in every build.
void PlaySweeps(const Score& score, Recording& recording);

} // namespace plink
