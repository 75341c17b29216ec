#pragma once

namespace plink {

// The record form of the cloud database's quest-chain table; the member names are the table's keys.
struct QuestsChainStructure {
    int prgs = 0;
    int required = 0;
    int claimed = 0;
    int totCompleted = 0;
    int status = 0;
};

enum class EnumQuestsChainStructure { prgs, required, claimed, totCompleted, status };

} // namespace plink
