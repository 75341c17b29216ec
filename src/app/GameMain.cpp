/*
 * Runs the island game in a window, with the deployment read from the environment.
 */
#include "app/GameScenes.h"
#include "app/Program.h"
#include "platform/Deployment.h"

int main() {
    return plink::RunProgram("Plink Island", plink::Deployment::FromEnvironment(), plink::StartGame);
}
