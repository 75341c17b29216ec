#pragma once

#include "engine/render/Picture.h"

#include <string>
#include <vector>

namespace plink {

// The player's troops, or their buildings, as the inventory sees them. It keeps nothing: every answer is read from the
// player's record and the island.
class OwnedItems {
public:
    struct Counts {
        int active = 0;
        int total = 0;

        int Stored() const { return total - active; }
    };

    static const OwnedItems& Troops();
    static const OwnedItems& Buildings();

    // "troops" or "buildings", in the player's language.
    virtual const std::string& Plural() const = 0;
    // Each kind that the player owns, once: those of the catalogue in its order, then the seasonal and the gem ones.
    virtual std::vector<std::string> Kinds() const = 0;
    virtual Picture Icon(std::string_view techName) const = 0;
    virtual Counts CountsOf(std::string_view techName) const = 0;
    virtual int NumberOnIsland() const = 0;
    // Whether the island is too full for the place button to be offered at all.
    virtual bool IsAtCap() const = 0;

    // A troop goes onto the island, or into storage, at once. A building is handed to the player in edit mode.
    virtual void PlaceItem(const std::string& techName) const = 0;
    virtual void KeepItem(const std::string& techName) const = 0;
    virtual void KeepAll() const = 0;

protected:
    ~OwnedItems() = default;
};

} // namespace plink
