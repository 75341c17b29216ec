#pragma once

namespace plink {

// Registers the admin console's panels and loads its one scene.
void StartAdminConsole();

} // namespace plink
