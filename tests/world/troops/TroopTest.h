/*
 * Gives troop tests a common starting point and shortcuts to the game's singletons. SetUp moves
 * the player past the tutorial, after which Place creates a stored troop and returns its scene
 * object for the test to steer. The remaining helpers judge a position, either on screen through
 * the main camera or against a rough shape of the island.
 */
#pragma once

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "foundation/GlobalEvents.h"
#include "foundation/templates/TemplateDataManager.h"
#include "player_data/account/UserAccountManager.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "support/GameTest.h"
#include "world/troops/TroopDataManager.h"

namespace plink {

// A player past the tutorial, and short ways to put troops on the island.
class TroopTest : public GameTest {
protected:
    static constexpr const char* kWalker = "TROOP_TIKO_01_1STAR";
    static constexpr const char* kFlyer = "TROOP_KOGG_01_1STAR";
    static constexpr const char* kMixed = "TROOP_TIKO_12_3STAR";
    static constexpr const char* kSeasonal = "PLK_TROOP_2019SUMMER_KOGG_MECHASHARK";

    void SetUp() override { Play("skip-tutorial"); }

    static TroopDataManager& Troops() { return *TroopDataManager::Instance(); }
    static UserAccountManager& Account() { return *UserAccountManager::Instance(); }
    static PlinkCameraManager& Cam() { return *PlinkCameraManager::Instance(); }
    static auto& Records() { return Account().m_UserData.m_AllTroopData.m_AllCreatedTroopData; }
    static ObjectTemplate ModelOf(std::string_view id) { return TemplateDataManager::Instance()->GetTroopTemplate(id); }

    static SceneObject& Place(const std::string& id) {
        // The record count is read before this one is added, so with two records the new one
        // carries 2. Account and scene object are given the same shared record.
        const auto record = std::make_shared<TroopCreatedData>(TroopCreatedData{false, id, int(Records().size())});
        Account().AddPlacedTroop(record);
        Account().AddOwnedTroop(id);
        return *Troops().PlaceStoredTroop(ModelOf(id), record);
    }

    static Vec2 OnScreen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreenPoint(point)); }
    static bool IsInView(const SceneObject& object) {
        return Rect{Vec2(0.0f), Screen::Size()}.Contains(OnScreen(object.Position()));
    }
    // The ground with its islets and roofs, the rock below it, and the head.
    static bool IsInsideIsland(Vec3 point) {
        // Two upright cylinders around the y axis: (4, 1, 0) is inside the wide one, (4, 4.3, 0)
        // is above it and free, and (0, 4.3, 0) is in the head.
        const float radius = std::hypot(point.x, point.z);
        return (radius < 7.2f && point.y < 1.2f && point.y > -7.0f) ||
               (radius < 2.0f && point.y < 5.5f && point.y > 0.0f);
    }
};

} // namespace plink
