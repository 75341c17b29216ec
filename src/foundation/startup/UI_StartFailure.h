#pragma once

#include "engine/scene/Component.h"

namespace plink {

struct Deployment;
struct StartProblem;

// The screen that stands in place of the game when the game cannot start, as when its data folder is read-only or in
// use by another copy. It says why in plain words, in the player's language where the stored preferences still tell it
// and in English where they do not, and closing it quits.
class UI_StartFailure : public Component {
public:
    // Loads a scene of its own in place of every other.
    static void Show(const StartProblem& problem, const Deployment& deployment);

    void Quit();
};

} // namespace plink
