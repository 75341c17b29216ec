/*
 * Builds the objects that hold the player's data: the preference store by itself, then the cloud
 * components on one child of the root and the account components on another.
 */
#include "player_data/PlayerDataScene.h"

#include "engine/scene/SceneObject.h"
#include "foundation/utilities/EnumNames.h"
#include "platform/Deployment.h"
#include "platform/Platform.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/cloud/Authentication.h"
#include "player_data/cloud/Connection.h"
#include "player_data/cloud/ItemRescue.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"

namespace plink {

void AddPreferences(SceneObject& root) {
    // An instance that is already there is kept, so a repeated call adds nothing.
    if (!PlayerPreferenceInterface::HasInstance())
        root.AddChild("PlayerPreferenceInterface").Add<PlayerPreferenceInterface>();
}

void AddPlayerData(SceneObject& root) {
    SceneObject& cloud = root.AddChild("Connection");
    Database& database = cloud.Add<Database>();
    Authentication& authentication = cloud.Add<Authentication>();
    Connection& connection = cloud.Add<Connection>();
    // An environment name that matches no eHost value falls back to production.
    connection.env = ParseEnum<eHost>(Platform::Settings().environment).value_or(eHost::PRODUCTION);
    // The connection is handed the two components beside it, which therefore have to be added
    // first.
    connection.m_Database = database;
    connection.m_Auth = authentication;

    SceneObject& account = root.AddChild("UserAccountManager");
    account.Add<UserAccountManager>();
    account.Add<ItemRescue>();
}

} // namespace plink
