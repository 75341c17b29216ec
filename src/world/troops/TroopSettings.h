#pragma once

#include <string_view>

namespace plink {

// How one kind of troop moves and is shown: its row of tables/troop_kinds.tsv.
struct TroopSettings {
    // Those of the kind whose id begins this name; the defaults for an unknown name.
    static const TroopSettings& Of(std::string_view techName);

    bool UsesRoads() const { return m_IsMixedUnit || m_IsGroundUnit; }

    // A mixed troop both walks and flies. A troop that is neither mixed nor a ground unit only flies.
    bool m_IsMixedUnit = false;
    bool m_IsGroundUnit = false;
    // Tiles a second on the ground, units a second in the air.
    float m_Speed = 0.5f;
    bool m_IsPlane = false;
    // A flyer that circles the island instead of wandering.
    bool m_PatrolMainIsland = false;
    // How far above the troop its speech bubble floats.
    float m_SpeechBubbleOffset = 1.0f;
    // Whether taps make it grow, and to what scale; it begins at 100.
    bool m_CanSupersize = false;
    float m_MaxSupersize = 700.0f;
    float m_FollowZoomValue = 0.1f;
    // A pirate, which is not one of the player's troops.
    bool m_SpecialEventTroop = false;

    // For a mixed troop, in units and seconds.
    float m_LandingHeight = 5.0f;
    float m_LandingDuration = 2.0f;
    float m_LiftOffHeight = 5.0f;
    float m_LiftOffDuration = 2.0f;
    float m_GroundSpeed = 0.15f;
    float m_AirSpeed = 1.0f;
    float m_TakeoffDelay = 1.0f;
};

} // namespace plink
