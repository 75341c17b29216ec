#include "app/Program.h"
#include "app/admin/AdminScenes.h"
#include "platform/Deployment.h"

int main() {
    plink::Deployment deployment = plink::Deployment::FromEnvironment();
    // A folder of its own, since a running game locks the one that it uses.
    if (!deployment.dataFolder.empty())
        deployment.dataFolder = (deployment.dataFolder / "").parent_path() += "-admin";
    return plink::RunProgram("Plink Island Admin", deployment, plink::StartAdminConsole);
}
