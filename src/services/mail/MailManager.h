#pragma once

#include "foundation/Singleton.h"

namespace plink {

// The player's inbox.
class MailManager : public Singleton<MailManager> {
public:
    void CheckMailUpdate();

private:
    void Initialise() override { ReportDuplicate(); }
};

} // namespace plink
