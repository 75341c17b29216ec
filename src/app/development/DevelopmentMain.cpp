#include "app/Program.h"
#include "app/development/Development.h"
#include "platform/Deployment.h"

int main() {
    plink::Deployment deployment = plink::Deployment::FromEnvironment();
    deployment.environment = "DEVELOPMENT";
    // A change of environment wipes the save that it finds, so this program never shares the player's folder.
    if (!deployment.dataFolder.empty())
        deployment.dataFolder /= "development";
    return plink::RunProgram("Plink Island (development: F2 opens the tools)", deployment, plink::StartDevelopment);
}
