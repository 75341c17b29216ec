/*
 * Each parser cuts its text into rows of fields, checks the numbers it cannot do without and files
 * the row under its id. An achievement category is built up from several rows, one stage per row,
 * while a daily or a quest is a single row. A row that fails the check is logged and left out, and
 * the rest of the table still loads.
 */
#include "economy/achievements/AchievementTables.h"

#include "foundation/Logging.h"
#include "foundation/utilities/EnumNames.h"

namespace plink {

namespace {

using Fields = std::vector<std::string>;
using Strings::EmptyPieces;

// Keep or Drop decides what a column number means: "A,,B" is three fields with Keep but two with
// Drop, which moves B one column to the left. The "\r" among the separators takes off the end of a
// CRLF line.
std::vector<Fields> SplitRows(std::string_view text, std::string_view separators, EmptyPieces empty,
                              std::size_t minFields) {
    std::vector<Fields> rows;
    for (const std::string_view line : Strings::SplitViews(text, "\n", EmptyPieces::Drop)) {
        // The parsers index their fields without a check, so the minimum must cover the highest
        // index that they use.
        if (Fields fields = Strings::Split(line, separators, empty); fields.size() >= minFields)
            rows.push_back(std::move(fields));
    }
    return rows;
}

void ReportSkipped(const Fields& row) {
    Logging::LogError("[AchievementTables] Skipping a row whose numbers do not read: " + row[0]);
}

// An item whose id is not of its kind pays its amount in Gems instead.
RewardTypeEnum ReadStageRewardType(const std::string& type, const std::string& item, const std::string& where) {
    // Any other type word gives Gems without a log entry; only a troop or building with the wrong
    // id prefix is reported. "TROOPS" with an item that starts with "PLK_BUILD" is such a case.
    const bool isTroop = type == "TROOPS";
    if (!isTroop && type != "BUILDINGS")
        return RewardTypeEnum::GEMS;
    if (item.starts_with(isTroop ? "PLK_TROOP" : "PLK_BUILD"))
        return isTroop ? RewardTypeEnum::TROOPS : RewardTypeEnum::BUILDINGS;
    Logging::LogError(
        Strings::Format("AchievementsDataManager: Error parsing {0} name!{1}", isTroop ? "Troop" : "Building", where));
    return RewardTypeEnum::GEMS;
}

// Stage id, unused, category, target, description, reward type, amount, item.
void AddStage(AchievementsData& category, const Fields& row) {
    // The id must be set first, because CountsRudar compares it. On a new record it would still be
    // empty, and a Rudar target would go into the list of whole numbers.
    category.m_AchievementCategoryID = row[2];
    // Each stage adds one entry to one of the two target lists and one to every other list, which
    // keeps the stage number valid as an index into them.
    if (category.CountsRudar())
        category.m_TargetRudar.push_back(PlinkNumber::FromFloatExponentString(row[3]));
    else
        category.m_AchievementTargetValue.push_back(Strings::ParseInt(row[3]).value_or(0));
    category.m_AchievementID.push_back(row[0]);
    category.m_AchievementDesc.push_back(row[4]);

    const std::string categoryLine = "Achievement Category ID: " + row[2];
    const std::string stageLine = "Achievement ID: " + row[0];
    const std::optional<int> amount = Strings::ParseInt(row[6]);
    if (!amount)
        Logging::LogError("Error parsing achievement reward\n" + categoryLine + "\n" + stageLine);
    // An unreadable amount still leaves a stage, which then pays 1.
    category.m_AchievementReward.push_back(amount.value_or(1));

    const RewardTypeEnum type = ReadStageRewardType(row[5], row[7], categoryLine + stageLine);
    category.m_RewardType.push_back(type);
    // The type decides here, so an item that fell back to Gems loses its id as well.
    category.m_RewardItemID.push_back(type == RewardTypeEnum::GEMS ? "" : row[7]);
    ++category.m_AchievementCount;
}

// The table spells this one keyword differently from the enumeration's name. An unknown keyword
// becomes HQ_LEVEL without a log entry.
QuestCompleteCondition ReadQuestCondition(const std::string& keyword) {
    if (keyword == "COMBINEDFAC_LEVEL")
        return QuestCompleteCondition::COMBINED_FAC_LEVEL;
    return ParseEnum<QuestCompleteCondition>(keyword).value_or(QuestCompleteCondition::HQ_LEVEL);
}

} // namespace

RecordMap<AchievementsData> AchievementTables::ParseAchievements(std::string_view text) {
    RecordMap<AchievementsData> categories;
    for (const Fields& row : SplitRows(text, ",\r\t", EmptyPieces::Keep, 8)) {
        // The Rudar category is let through without the whole-number test, because its targets are
        // big numbers that AddStage reads in another way. Rows of one category need not be
        // adjacent: each adds its stage to the same record.
        if (row[2] == AchievementsData::kRudarCategory || Strings::ParseInt(row[3]))
            AddStage(categories[row[2]], row);
        else
            ReportSkipped(row);
    }
    return categories;
}

// Id, title, description, target, unused, Gems.
RecordMap<DailyAchievementsData> AchievementTables::ParseDailyAchievements(std::string_view text) {
    RecordMap<DailyAchievementsData> dailies;
    for (const Fields& row : SplitRows(text, ",\r", EmptyPieces::Drop, 6)) {
        const auto target = Strings::ParseInt(row[3]);
        const auto reward = Strings::ParseInt(row[5]);
        // Both numbers are dereferenced in the record, so both must have been read. A later row
        // with the same id replaces the earlier one.
        if (target && reward)
            dailies[row[0]] = {row[0], row[1], row[2], *target, *reward};
        else
            ReportSkipped(row);
    }
    return dailies;
}

// Id, unlock level, title, condition, first target, growth, reward type, amount.
RecordMap<QuestData> AchievementTables::ParseQuests(std::string_view text) {
    RecordMap<QuestData> quests;
    for (const Fields& row : SplitRows(text, ",\r", EmptyPieces::Drop, 8)) {
        // "START" stands for level 0, a quest without an HQ requirement.
        const std::optional<int> unlockLevel = row[1] == "START" ? 0 : Strings::ParseInt(row[1]);
        const auto reward = Strings::ParseInt(row[7]);
        // The growth is only tested here; the record keeps it as text, like the first target.
        if (!unlockLevel || !reward || !Strings::ParseInt(row[5])) {
            ReportSkipped(row);
            continue;
        }
        if (row[6] != "GEMS")
            Logging::LogError("NOT YET SUPPORTED");
        quests[row[0]] = {row[0],
                          row[2],
                          row[2] + "_DESC",
                          *unlockLevel,
                          {RewardTypeEnum::GEMS, *reward},
                          {ReadQuestCondition(row[3]), row[4], row[5]}};
    }
    return quests;
}

} // namespace plink
