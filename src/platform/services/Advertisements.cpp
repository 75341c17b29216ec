/*
 * Presents the game's own advertisement as a sheet and replies with how it ended. Show asks
 * IsReady again itself, so a caller need not have done so.
 */
#include "platform/services/Advertisements.h"

#include "platform/device/Device.h"
#include "platform/services/sheets/AdvertisementSheet.h"
#include "platform/services/sheets/Sheets.h"

namespace plink {

// The house advertisement belongs to no provider's account, and serves every placement.
void Advertisements::Initialise(const std::string& /*gameId*/) {
    m_IsInitialised = true;
}

bool Advertisements::IsReady(const std::string& /*placement*/) const {
    // The check for a busy sheet also turns down an advertisement requested while another sheet is
    // up.
    return m_IsInitialised && m_IsAvailable && !m_Sheets.IsBusy() && m_Device.IsInternetReachable();
}

void Advertisements::Show(const std::string& placement, Callback<AdResult> reply) {
    if (!IsReady(placement))
        return m_Sheets.Decline(std::move(reply), AdResult::Failed);
    // Captures the object rather than the length, so the length is read when the sheet is built,
    // and the object must still exist then.
    auto build = [this](SceneObject& root, Callback<AdResult> finish) {
        AdvertisementSheet::Build(root, m_Sheets.Texts(), m_Seconds, std::move(finish));
    };
    m_Sheets.Present(Sheets::ScriptedOr<AdResult>(m_Scripted, build), std::move(reply), AdResult::Failed);
}

} // namespace plink
