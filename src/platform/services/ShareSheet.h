#pragma once

#include "platform/Reply.h"

#include <deque>
#include <filesystem>
#include <string>

namespace plink {

class Desktop;
class Sheets;

// Offers a picture to other programs: a sheet shows it, and opens it or its folder. The game is paused while the sheet
// shows, and resumed before it gets the answer.
class ShareSheet {
public:
    ShareSheet(Sheets& sheets, Desktop& desktop) : m_Sheets(sheets), m_Desktop(desktop) {}

    // On a desktop the sheet stands in for every target app.
    bool IsTargetInstalled(const std::string& target) const { return m_HasTargets && !target.empty(); }
    // The answer is false when the player has closed the sheet without sharing.
    void ShareFile(const std::filesystem::path& file, const std::string& title, const std::string& target,
                   Callback<bool> reply = {});

    // For tests: the next share ends like this at once, still with a pause and a resume.
    void ScriptNext(bool shared) { m_Scripted.push_back(shared); }
    void SetTargetsInstalled(bool installed) { m_HasTargets = installed; }

private:
    Sheets& m_Sheets;
    Desktop& m_Desktop;
    bool m_HasTargets = true;
    std::deque<bool> m_Scripted;
};

} // namespace plink
