/*
 * Creates troops on the island. New ones arrive through SpawnTroop, which moves the camera and
 * waits, stored ones through PlaceStoredTroop at once, and saved ones through
 * HandleRepopulateTroops, which first matches the records against the troops already there. All
 * three let ChooseSpot find a place and CreateTroop build the object; a road user for which there
 * is no road tile is not created. Raid pirates take a separate path, with no record and no tile.
 */
#include "world/troops/TroopDataManager.h"

#include "engine/core/Random.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/templates/TemplateDataManager.h"
#include "player_data/account/UserAccountManager.h"
#include "presentation/camera/FollowTargetScript.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "presentation/effects/SpawnEffect.h"
#include "presentation/sound/SoundInterface.h"
#include "world/raids/AI_AirPirateAttack.h"
#include "world/tiles/MapManager.h"
#include "world/tiles/TileDataRuntime.h"
#include "world/troops/AIManager.h"
#include "world/troops/AI_AirPeaceWander.h"
#include "world/troops/AI_GroundPeaceWander.h"
#include "world/troops/AI_MixedPeaceWander.h"
#include "world/troops/Steering.h"

#include <fmt/format.h>

namespace plink {

namespace {

// The camera's glide takes half a second.
constexpr float kSpawnDelaySeconds = 0.7f;
constexpr float kSpawnZoom = 0.2f;
// A new flyer appears this high, and at most this far out along each axis.
constexpr float kAirSpawnHeight = 7.0f;
constexpr int kAirSpawnReach = 10;
// Half of the box in which the saved flyers appear.
constexpr Vec3 kRestoreReach{10.0f, 5.0f, 10.0f};
constexpr int kMaxSpawnDraws = 64;

// A model may come with a behaviour that has values of its own.
template <class T>
T& GetOrAdd(SceneObject& object) {
    // What TroopBuilder has already set on a flying behaviour, such as its distances from the
    // island, is kept this way.
    T* existing = object.Get<T>();
    return existing ? *existing : object.Add<T>();
}

void SetUpMixedTroop(AI_MixedPeaceWander& troop, const TroopSettings& settings, TileDataRuntime& tile) {
    // The behaviour holds both speeds: m_Speed is for the ground and m_MaxSpeed for the air.
    troop.m_Speed = settings.m_GroundSpeed;
    troop.m_MaxSpeed = settings.m_AirSpeed;
    troop.m_LandingHeight = settings.m_LandingHeight;
    troop.m_LandingDuration = settings.m_LandingDuration;
    troop.m_LiftOffHeight = settings.m_LiftOffHeight;
    troop.m_LiftOffDuration = settings.m_LiftOffDuration;
    troop.m_TakeoffDelay = settings.m_TakeoffDelay;
    troop.AddCurrentTrackedTile(tile);
    troop.Initialize(Random::Value() > 0.5f);
}

void ShowSpot(Vec3 position, bool isOnTheGround) {
    if (!PlinkCameraManager::HasInstance())
        return;
    PlinkCameraManager& camera = *PlinkCameraManager::Instance();
    camera.ZoomToNewLocation(position, PlinkCameraManager::YawTowardCentre(position), camera.m_TiltAngle, kSpawnZoom,
                             PlinkCameraManager::CameraMode::PICTURE);
    // A flyer resets the limits, so that those of an earlier troop on the road do not stay in
    // force.
    if (isOnTheGround)
        camera.SetCameraLimits(0.1f, 1.5f, 10.0f, 80.0f);
    else
        camera.ResetDefaultCameraLimits();
}

void ShowArrival(const SceneObject& troop) {
    SpawnEffect(TemplateDataManager::Instance()->m_FXTroopSpawn, troop.Position());
}

void LogRepopulation(std::string_view message) {
    Logging::Log(fmt::format("[HandleRepopulateTroops] {}", message));
}

} // namespace

std::optional<TroopDataManager::Spot> TroopDataManager::ChooseSpot(const ObjectTemplate& model, const Spot& inTheAir) {
    if (!model)
        return {};
    // A flyer takes the place that the caller offers. A road user ignores it and gets a random
    // road tile, with a yaw of 0.
    if (!TroopSettings::Of(model.name).UsesRoads())
        return inTheAir;
    TileDataRuntime* tile = MapManager::HasInstance() ? MapManager::Instance()->GetRandomRoadTile() : nullptr;
    if (!tile)
        return {};
    return Spot{tile->m_GlobalPosition, tile};
}

SceneObject& TroopDataManager::CreateTroop(const ObjectTemplate& model, Record record, const Spot& spot) {
    // Relies on ChooseSpot: the model is not empty, and a mixed or ground unit comes with a tile.
    // The model must also carry a Troop_DataScript, which decides the behaviour.
    SceneObject& troop = *SpawnEffect(model, spot.position, AngleAxis(spot.yaw, kUp));
    auto& data = *troop.Get<Troop_DataScript>();
    if (data.m_IsMixedUnit) {
        SetUpMixedTroop(GetOrAdd<AI_MixedPeaceWander>(troop), data, *spot.tile);
    } else if (data.m_IsGroundUnit) {
        auto& walker = GetOrAdd<AI_GroundPeaceWander>(troop);
        walker.m_Speed = data.m_Speed;
        walker.AddCurrentTrackedTile(*spot.tile);
    } else {
        GetOrAdd<AI_AirPeaceWander>(troop).maxSpeed = data.m_Speed;
    }
    GetOrAdd<FollowTargetScript>(troop);
    // Set last: LimitTroops passes over a troop without a record, so one that is still being built
    // is not sent away.
    data.m_CreatedData = std::move(record);
    return troop;
}

void TroopDataManager::SpawnTroop(const ObjectTemplate& model, Record troopCreatedData) {
    const auto draw = [] { return float(Random::Range(-kAirSpawnReach, kAirSpawnReach)); };
    const std::optional<Spot> spot = ChooseSpot(model, {Vec3{draw(), kAirSpawnHeight, draw()}});
    if (!spot)
        return;
    ShowSpot(spot->position, bool(spot->tile));
    // The routine takes its arguments by value, since the locals here are gone by the time it
    // resumes.
    StartRoutine(SpawnAfterGlide(model, std::move(troopCreatedData), *spot));
}

Routine TroopDataManager::SpawnAfterGlide(ObjectTemplate model, Record record, Spot spot) {
    // The wait outlasts the glide of 0.5 seconds by 0.2, so the camera has arrived when the troop
    // appears.
    co_await Seconds(kSpawnDelaySeconds);
    SceneObject& troop = CreateTroop(model, std::move(record), spot);
    troop.Get<FollowTargetScript>()->FollowThis();
    ShowArrival(troop);
    SoundInterface::Forward(&SoundMusicManager::PlayUISpawnTroop);
    GlobalEvents::SendSpawnTroop();
}

SceneObject* TroopDataManager::PlaceStoredTroop(const ObjectTemplate& model, Record record) {
    const std::optional<Spot> spot = ChooseSpot(model, {kUp * kAirSpawnHeight});
    if (!spot)
        return nullptr;
    // Done after the spot is found, so a failure leaves the record in the inventory, and before
    // the move, which empties the pointer.
    record->m_Placed = true;
    SceneObject& troop = CreateTroop(model, std::move(record), *spot);
    if (TroopSettings::Of(model.name).m_IsMixedUnit)
        troop.Get<FollowTargetScript>()->FollowThis();
    return &troop;
}

SceneObject* TroopDataManager::SpawnPirateEventTroop(const ObjectTemplate& model, Vec3 spawnPos) {
    // Turned toward the centre and kept level: from (8, 3, 0) it looks along (-8, 0, 0).
    SceneObject* pirate = SpawnEffect(model, spawnPos, LookRotation(Flattened(-spawnPos)));
    if (!pirate)
        return nullptr;
    GetOrAdd<AI_AirPirateAttack>(*pirate).m_MaxSpeed = TroopSettings::Of(model.name).m_Speed;
    GetOrAdd<AI_DynamicAirRepulsor>(*pirate);
    ShowArrival(*pirate);
    return pirate;
}

Vec3 TroopDataManager::GetRandomSpawnPos() const {
    const auto draw = [](float reach) { return Random::Range(-reach, reach); };
    // A point held by a repulsor is drawn again. The 64th draw is the last: if that is held too,
    // Flyer::RecalculatedPosition supplies the result, so the loop ends even when the air is
    // crowded.
    for (int attempt = 1;; ++attempt) {
        const Vec3 point{draw(kRestoreReach.x), draw(kRestoreReach.y), draw(kRestoreReach.z)};
        const AI_AirRepulsor* holder = AIManager::AirRepulsorAt(point);
        if (!holder)
            return point;
        if (attempt == kMaxSpawnDraws)
            return Flyer::RecalculatedPosition(*holder, point);
    }
}

void TroopDataManager::HandleRepopulateTroops() {
    // Copies, since creating a troop can send others back to the inventory.
    const std::vector<Record> records = UserAccountManager::Instance()->m_UserData.m_AllTroopData.m_AllCreatedTroopData;
    const std::vector<Handle<Troop_DataScript>> troops = m_AllRuntimeTroops;
    LogRepopulation(
        fmt::format("TOTAL DATA TO PROCESS: {} TOTAL RUNTIMES TO PROCESS: {}", records.size(), troops.size()));

    std::vector<bool> pending(records.size(), true);
    LogRepopulation("Resolving any invalid troops..");
    for (const Handle<Troop_DataScript>& troop : troops) {
        const TroopCreatedData own = troop->m_CreatedData ? *troop->m_CreatedData : TroopCreatedData();
        // The flag is left out of the match, so a troop still finds its record when only the flag
        // differs.
        const auto match = std::ranges::find_if(records, [&own](const Record& record) {
            return record->m_Index == own.m_Index && record->m_TechName == own.m_TechName;
        });
        if (match != records.end())
            pending[match - records.begin()] = false;
        // A troop goes when its record is missing or differs in the flag. If the record now says
        // that it is stored, the pass below does not place it again.
        if (match == records.end() || !(*match)->IsSameAs(own)) {
            LogRepopulation(fmt::format("DESTROYING {} {}", own.m_TechName, own.m_Index));
            troop->Owner().Destroy();
        }
    }

    LogRepopulation("Placing updated troops..");
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (pending[i] && records[i]->m_Placed)
            RestoreTroop(records[i]);
    }
    // The saved troops can outnumber the cap, so the surplus goes to the inventory once the
    // placing is done.
    LimitTroops();
}

void TroopDataManager::RestoreTroop(const Record& record) {
    LogRepopulation(fmt::format("PLACING {} {}", record->m_TechName, record->m_Index));
    const ObjectTemplate model = TemplateDataManager::Instance()->GetTroopTemplate(record->m_TechName);
    if (!model)
        return LogRepopulation("CANNOT FIND PREFAB MODEL");
    // The drawn yaw turns flyers only, since ChooseSpot builds a new spot for a road user.
    if (const auto spot = ChooseSpot(model, {GetRandomSpawnPos(), nullptr, float(Random::Range(0, 360))}))
        CreateTroop(model, record, *spot);
}

} // namespace plink
