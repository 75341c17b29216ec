#pragma once

#include "platform/Reply.h"

#include <deque>
#include <string>

namespace plink {

class Device;
class Sheets;

enum class AdResult { Failed, Skipped, Finished };

// Rewarded advertisements: a few seconds of the game's own advertisement, with a button to skip it. The game is paused
// while one shows, and resumed before it gets the result.
class Advertisements {
public:
    static constexpr float kSeconds = 6.0f;

    Advertisements(Sheets& sheets, const Device& device) : m_Sheets(sheets), m_Device(device) {}

    void Initialise(const std::string& gameId);
    // True once initialised, while the device is online and no sheet covers the game.
    bool IsReady(const std::string& placement) const;
    // Fails when no advertisement is ready.
    void Show(const std::string& placement, Callback<AdResult> reply);

    // For tests: the next advertisement ends like this at once, still with a pause and a resume.
    void ScriptNext(AdResult result) { m_Scripted.push_back(result); }
    // For tests: whether there is any advertisement to show.
    void SetAvailable(bool available) { m_IsAvailable = available; }
    // For tests: how long the advertisements shown from now on play, as a provider's may run longer than ours.
    void SetLength(float seconds) { m_Seconds = seconds; }

private:
    Sheets& m_Sheets;
    const Device& m_Device;
    bool m_IsInitialised = false;
    bool m_IsAvailable = true;
    float m_Seconds = kSeconds;
    std::deque<AdResult> m_Scripted;
};

} // namespace plink
