/*
 * Holds the save texts sent to the cloud, the social link JSON and two binary item files to their
 * exact form, then feeds their readers cut, odd and randomly damaged input. The fixed cases go
 * through one path: Restore wipes the device, loads one kind of text and brings the player up to
 * date, after which the same kind is written out again and compared. Random cases damage a sound
 * text with Mutate and check that the player left behind still holds together. The account, player
 * and preferences are shared state, so texts to be compared must be taken before anything is
 * wiped.
 */
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "foundation/utilities/EnumNames.h"
#include "platform/Platform.h"
#include "platform/storage/SaveFiles.h"
#include "player_data/PlayerDataTest.h"
#include "player_data/cloud/SocialStructure.h"
#include "player_data/cloud/UserStructure.h"
#include "player_data/saves/LoadingSavingInterface.h"

namespace plink {
namespace {

using enum SaveFileType;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class SaveFormatsTest : public PlayerDataTest {
protected:
    // Runs before each test body. The sandbox is put offline before Start, so the game already
    // starts without a connection.
    SaveFormatsTest() {
        m_Sandbox.online = false;
        Start();
    }

    // Reads the text into a wiped device, as a recovery does.
    static bool Restore(SaveFileType kind, std::string_view text) {
        // The wipe comes before the load, so that whatever the player holds afterwards can only
        // come from the text or from the defaults of a new player.
        Account().Reboot();
        Account().DeleteAllData();
        Player().Reset();
        const bool isWhole = Player().LoadDataFromServer(kind, text);
        // Runs even when the load reported a broken text, because the callers also check what a
        // refused text leaves behind.
        Player().UpdateFromLocal();
        return isWhole;
    }

    // A few cuts, copies, stray bytes and hostile fields.
    static std::string Mutate(std::string text) {
        // Separators, numbers at or past the limits of int and float, words that are no finite
        // number, and the section names of the quest text. The last entry gives its length of 1
        // because a plain literal would end at the zero byte and come out empty.
        static constexpr std::string_view kHostile[] = {"|",
                                                        ";",
                                                        " ",
                                                        ",",
                                                        ".",
                                                        "-",
                                                        "-1",
                                                        "99",
                                                        "2147483647",
                                                        "-2147483648",
                                                        "99999999999999999999",
                                                        "nan",
                                                        "inf",
                                                        "1E+39",
                                                        "ACTIVEQUESTS",
                                                        "QUESTCHAIN",
                                                        "STORYQUESTS ",
                                                        "DAILYQUEST",
                                                        "\xFF\xFF\xFF\x7F",
                                                        std::string_view("\0", 1)};
        // The upper bound of Range is exclusive, as its use as an index into kHostile shows, so a
        // text gets one to three edits. The size is taken anew for each edit because the one
        // before may have changed it.
        for (int edits = Random::Range(1, 4); edits > 0; --edits) {
            const int size = static_cast<int>(text.size());
            // The position may equal the size, which std::string accepts in each of these calls:
            // erase then removes nothing, while insert and replace append. A larger position would
            // throw.
            const int at = Random::Range(0, size + 1);
            const int length = Random::Range(0, 8);
            switch (Random::Range(0, 5)) {
            case 0:
                text.resize(at);
                break;
            case 1:
                text.erase(at, length);
                break;
            case 2:
                // Copies up to 280 characters, 40 times a length of at most 7, from one random
                // place to another, which repeats or misplaces whole records. substr stops at the
                // end of the text by itself.
                text.insert(at, text.substr(Random::Range(0, size + 1), 40 * length));
                break;
            case 3:
                text.replace(at, 1, 1, static_cast<char>(Random::Range(0, 256)));
                break;
            default:
                text.replace(at, length, kHostile[Random::Range(0, static_cast<int>(std::size(kHostile)))]);
            }
        }
        return text;
    }
};

TEST_F(SaveFormatsTest, EveryKindIsWrittenInItsExactForm) {
    Clock::Simulate(1772452800.0);
    ChangeEverything();
    ChangeEverything(2);
    // The clock moves between the save and the export, so that the two times in the user text can
    // be told apart: 1772452900.25 comes first, from the save, and 1772452901.12346 stands after
    // the device id, rounded from the moment of writing.
    Clock::Simulate(1772452900.25);
    Player().Save(USER);
    Clock::Simulate(1772452901.123456);
    // Short lists, so that the whole of each text can be shown.
    Player().m_AllFacilityData.resize(2);
    Player().m_AllAchievementsData.Clear();
    Player().m_AllAchievementsData["PLK_MANUAL"] = {"PLK_MANUAL", 2, 350, "0", 0, 0};
    Player().m_AllAchievementsData["REACH_KOINAMOUNT"] = {"REACH_KOINAMOUNT", 9, 0, "7.001", 33, 1};
    Player().m_AllDailyAchievementsData.Clear();
    Player().m_AllDailyAchievementsData["DAILYQUEST_002"] = {"DAILYQUEST_002", 4, 1};
    Preferences().SetLastDailyAchievementDate("03/02/2026");
    Player().m_AllQuestsData.Clear();
    Player().GetQuestSaveData("QUEST_01").m_QuestTimesCompleted = 3;
    // Empty slots keep their place in the text. Each name is followed by a space, even an empty
    // one, so these three give two spaces before QUEST_01 and two after it.
    Player().m_CurrentActiveQuests = {"", "QUEST_01", ""};
    // These four values come out as the first, second, third and fifth numbers after QUESTCHAIN in
    // "4 5 1 2 3". The 2 in fourth place is not set here.
    Preferences().SetQuestChainProgress(4);
    Preferences().SetQuestChainRequiredNumber(5);
    Preferences().SetQuestChainRewardClaimed(1);
    Preferences().SetQuestChainStatus(3);
    Player().m_Rudar = PlinkNumber("12.005.678", 0);

    const std::pair<SaveFileType, std::string> forms[] = {
        {USER, "1772452900.25 42 0 12.005.678 0 72 4.321 0 2 3 4 5 6 " + Account().GetCurrentUdid() +
                   " 1772452901.12346 FACEBOOK 1234"},
        {TROOPS, "TROOP_A 2 | TROOP_A 1 TROOP_A 0 "},
        {BUILDINGS, "BUILD_A 2 | BUILD_A 0 1.5 0 -2.552711 90 1;BUILD_A 1 1.5 0 -2.552711 90 1;"},
        {FACILITIES, "PLK_FAC_CAVE 0 0 PLK_FAC_GOLDMINE 12 0 "},
        {BOOST, "BOOST_AUTOTAP 0 0 BOOST_INSTANTKOINS 1 3 BOOST_ACTIVEKOINSRATE 2 0 "},
        {ACHIEVEMENTS, "PLK_MANUAL 2 350 0 0 0|REACH_KOINAMOUNT 9 0 7.001 33 1|"},
        {DAILYACHIEVEMENTS, "DAILYQUEST_002 4 1|03/02/2026"},
        {CALENDAR, "1001;2;03/02/2026"},
        {QUEST, "QUEST_01 3|ACTIVEQUESTS  QUEST_01  |QUESTCHAIN 4 5 1 2 3|STORYQUESTS 0 0 2 0 0 0 0 0 0 0 "},
        {SEASONAL_CURRENCY, "110"},
        {SEASONAL_CALENDAR, "2006;3;03/01/2026"},
        {PRESTIGE_CURRENCY, "14;18"},
        {ISLAND_CUSTOMIZATION, "2 0 1 1 0 0"},
        {PRESTIGE_FAC_LEVEL, "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2"},
        {ISLAND_HEAD_CUSTOMIZATION, "3 0 0 1 1"},
        {COUNT, ""},
    };
    for (const auto& [kind, text] : forms)
        EXPECT_EQ(Player().GetDataForServer(kind), text) << NameOf(kind);

    // The same player as above in another form, so the values must agree with the texts: seaCurr
    // is the 110 of SEASONAL_CURRENCY, curSpark and allSpark are the 14 and 18 of
    // PRESTIGE_CURRENCY, and islandSkin is the first number of ISLAND_CUSTOMIZATION.
    EXPECT_EQ(UserStructure(Player()).ToJson(),
              R"({"timestamp":"1772452900.25","lv":42,"exp":0,"rudarValue":"12.005.678","rudarExponent":"0","gems":72,)"
              R"("passiveRateValue":"4.321","passiveRateExponent":"0","totBuildingPlaced":2,"totBuildingBought":3,)"
              R"("totTroopPlaced":4,"totTroopBought":5,"tutState":6,"udid":")" +
                  Account().GetCurrentUdid() +
                  R"(","sType":"FACEBOOK","sId":"1234","authId":null,"seaCurr":110,"curSpark":14,"allSpark":18,)"
                  R"("islandSkin":2})");
}

TEST_F(SaveFormatsTest, EveryKindReadsBackWhatItWrote) {
    ChangeEverything();
    const Progress written = LocalProgress();
    // All texts are collected before the first Restore, which wipes the player that they are
    // written from.
    std::vector<std::string> texts;
    for (const SaveFileType kind : kSaveFileTypes)
        texts.push_back(Player().GetDataForServer(kind));

    for (const SaveFileType kind : kSaveFileTypes) {
        // Indexing by the enum value works only while kSaveFileTypes lists the kinds in enum
        // order, starting from 0.
        EXPECT_TRUE(Restore(kind, texts[static_cast<int>(kind)])) << NameOf(kind);
        // Only the restored kind is compared, since the wipe has taken the others back to their
        // defaults.
        EXPECT_EQ(LocalProgress().at(NameOf(kind)), written.at(NameOf(kind)));
    }
}

TEST_F(SaveFormatsTest, OddTextsAreReadAsFarAsTheyGo) {
    struct Case {
        SaveFileType kind;
        std::string text;
        bool isWhole;
        // A part of what the kind's writer gives afterwards, between "<" and ">".
        std::string result;
    };
    // A text can be whole and still lose a record: in the fourth case "B 0 1 2 3 4" is closed but
    // one field short, so it is dropped and the two after it are kept. Angles are rounded with
    // halves going to the even number, so 89.5 and 90.5 both give 90. In the BOOST case the number
    // picks the boost, not the name: 2 takes the 7, and reading stops at the unknown 3, so the
    // final "0 1" is not applied.
    const Case cases[] = {
        {BUILDINGS, "| ", true, "<| >"},
        {BUILDINGS, "| B 0 1 2 3 4 1;", true, "<| B 0 1 2 3 4 1;>"},
        {TROOPS, "| T 1 T 2 ", true, "<| T 1 T 0 >"},
        {BUILDINGS, "B 2 | B 0 1 2 3 4;B 1 (1E-05, 2, 3) 89.5 0;B 2 0 0 0 90.5 1; ", true,
         "<B 2 | B 1 1E-05 2 3 90 0;B 2 0 0 0 90 1;>"},
        // Cut inside the last record, and inside the owned list.
        {BUILDINGS, "B 2 | B 0 1 2 3 4 1;B 1 1 2 3 4", false, "<B 2 | >"},
        {BUILDINGS, "B 2 B 1", false, "<| >"},
        {TROOPS, "T 1 U 1", false, "<| >"},
        {TROOPS, "T 2 | T 1 T", false, "<T 2 | "},
        {BUILDINGS, "B 2 | B 0 1 2 3 4 1;B 1 nan 2 3 4 1;B 2 1 2 3 4 1;", false, "<B 2 | B 0 1 2 3 4 1;>"},
        {BUILDINGS, "B 1 | B 0 1E+39 2 3 4 1;", false, "<B 1 | >"},
        {TROOPS, "T 1 U | T 1 ", false, "<T 1 | >"},
        {TROOPS, std::string(300, 'T') + " 1 | ", false, "<| >"},
        {FACILITIES, "PLK_FAC_CAVE 5 1 PLK_FAC_GOLDMINE 6", false, "<PLK_FAC_CAVE 5 1 PLK_FAC_GOLDMINE 0 0 "},
        {BOOST, "ANY 2 7 ANY 3 9 ANY 0 1", false, "AUTOTAP 0 0 BOOST_INSTANTKOINS 1 0 BOOST_ACTIVEKOINSRATE 2 7 >"},
        {ACHIEVEMENTS, "PLK_MANUAL 1 20 0 0 0 extra|PLK_SPEECH 1 20 0 0|", false,
         "<PLK_MANUAL 1 20 0 0 0|PLK_SPEECH 0 0 "},
        {ACHIEVEMENTS, "REACH_KOINAMOUNT 1 0 5 2000000000 0|", false, "|REACH_KOINAMOUNT 0 0 0 0 0|"},
        {DAILYACHIEVEMENTS, "DAILYQUEST_001 5 1|DAILYQUEST_002 5", false, "<DAILYQUEST_001 5 1|DAILYQUEST_002 0 0|"},
        {QUEST, "ACTIVEQUESTS  QUEST_03|QUESTCHAIN 1 3 0 2", true, "|ACTIVEQUESTS  QUEST_03  |QUESTCHAIN 1 3 0 2 0|"},
        {QUEST, "STORYQUESTS 1 2 3 4 5 6 7 8 9 10 11 12", true, "STORYQUESTS 1 2 3 4 5 6 7 8 9 10 >"},
        {CALENDAR, "1002;4;", true, "<1001;0;>"},
        {SEASONAL_CALENDAR, "2002;x;03/01/2026", false, "<2001;0;>"},
        {SEASONAL_CURRENCY, "  ", true, "<0>"},
        {SEASONAL_CURRENCY, "1 2", true, "<12>"},
        {PRESTIGE_CURRENCY, "1;2;3", false, "<0;0>"},
        {CALENDAR, "<html>502 Bad Gateway</html>", false, "<1001;0;>"},
        {CALENDAR, "1002;4;tomorrow", false, "<1001;0;>"},
        {DAILYACHIEVEMENTS, "{\"error\": 5", false, "<DAILYQUEST_001 0 0|"},
        {ISLAND_CUSTOMIZATION, "1 1 1 1 1 1 1 1 1 1 1 1 1 1", true, "<1 1 1 1 1 1>"},
        {ISLAND_HEAD_CUSTOMIZATION, "10 1 1", false, "<-1 0 0 0 0>"},
        {PRESTIGE_FAC_LEVEL, Strings::Join(std::vector<std::string>(30, "3"), " "), true, " 3 3>"},
    };
    for (const Case& test : cases) {
        // The return value and the remaining state are checked apart, because a refused text may
        // still leave its readable beginning in the player, such as "T 1 U | T 1 ", which keeps
        // the owned "T 1".
        EXPECT_EQ(Restore(test.kind, test.text), test.isWhole) << test.text;
        EXPECT_THAT("<" + Player().GetDataForServer(test.kind) + ">", HasSubstr(test.result)) << test.text;
    }
}

// However a placed building came by a coordinate that is no number, it must not cost a recovery the buildings after it.
TEST_F(SaveFormatsTest, ABuildingWhosePlaceIsNoNumberDoesNotStopTheOthersFromComingBack) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // A reference to the player's own list, not a copy. It is filled here and read again after
    // Restore, when it must show the buildings that came back.
    auto& placed = Player().m_AllBuildingData.m_AllCreatedBuildingData;
    // The first four records each spoil a different field, in turn x, y, z and the angle. The last
    // is sound and stands behind them, so it is lost if reading stops early.
    for (const BuildingCreatedData& building : {BuildingCreatedData{true, "B", kNaN, 0.0f, 2.0f, 60.0f, 0},
                                                BuildingCreatedData{true, "B", 1.0f, kInf, 2.0f, 60.0f, 1},
                                                BuildingCreatedData{false, "B", 1.0f, 0.0f, -kInf, 60.0f, 2},
                                                BuildingCreatedData{true, "B", 1.0f, 0.0f, 2.0f, kNaN, 3},
                                                BuildingCreatedData{true, "B", 1.0f, 0.0f, 2.0f, 60.0f, 4}})
        placed.push_back(std::make_shared<BuildingCreatedData>(building));

    // The reader refuses a text with nan in it, as the table of odd texts shows, so a whole read
    // means that the writer put no such number into the text.
    EXPECT_TRUE(Restore(BUILDINGS, Player().GetBuildingDataForServer()));
    ASSERT_EQ(placed.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(placed[i]->m_Index, i);
        for (const float value : {placed[i]->m_PosX, placed[i]->m_PosY, placed[i]->m_PosZ, placed[i]->m_Angle})
            EXPECT_TRUE(std::isfinite(value)) << i;
    }
    EXPECT_EQ(placed[4]->m_Angle, 60.0f);
}

// Cuts one line of 18 fields at every length. Some fields count only in pairs, so a cut after 7, 9
// or 11 fields splits a pair and is not whole, while 8, 10 and 12 are.
TEST_F(SaveFormatsTest, ShorterUserLinesAreReadUpToTheirLastWholeGroup) {
    const std::vector<std::string> fields =
        Strings::Split("never 42 3 1.500 0 70 25 0 1 2 3 4 6 device 17.5 GOOGLE 99 extra", " ");
    for (std::size_t count = 0; count <= fields.size(); ++count) {
        SCOPED_TRACE(count);
        UserData user;
        const bool isWhole = user.LoadUserDataFromServer(Strings::Join(std::span(fields).first(count), " "), true);
        EXPECT_EQ(isWhole, count >= 6 && count != 7 && count != 9 && count != 11);
        // The first field is the word "never", which is no number and has to read as time zero
        // without spoiling the rest of the line.
        EXPECT_EQ(user.m_LastUpdatedTimestamp, 0.0);
        EXPECT_EQ(user.m_Rudar, count >= 5 ? 1500 : 0);
        EXPECT_EQ(user.m_TotalTroopBought, count >= 12 ? 4 : 0);
        // The device id counts only together with the time after it, so 14 fields leave it empty
        // and 15 fill it. An 18th field makes the reader pass over this tail, though the line
        // still counts as whole.
        EXPECT_EQ(user.m_Udid, count >= 15 && count <= 17 ? "device" : "");
        // The login needs both its type and its id: with 16 fields GOOGLE stands alone and is
        // ignored.
        EXPECT_EQ(user.m_SocialType, count == 17 ? SocialNetworkEnum::GOOGLE : SocialNetworkEnum::NONE);
    }
    // The lines above were read into UserData objects of their own, so their level of 42 must not
    // have reached the preferences.
    EXPECT_EQ(Preferences().GetHQLevel(), 1);
    EXPECT_FALSE(UserData().LoadUserDataFromServer("1 42 3 1 0 70 25 0 1 2 3 4 6 device 17.5 PIGEON 99", true));
    // A player who has never linked a login writes 16 fields.
    EXPECT_THAT(Player().GetUserDataForServer(), EndsWith(" NONE "));
}

TEST_F(SaveFormatsTest, TwoBuildingRecordsDifferWhicheverIsTheLarger) {
    const BuildingCreatedData here{true, "B", 1.0f, 0.0f, 2.0f, 60.0f, 3};
    BuildingCreatedData there = here;
    // A shift of 0.005 still counts as the same place, while the further 5 below does not.
    there.m_PosZ += 0.005f;
    EXPECT_TRUE(here.IsSameAs(there));
    there.m_PosZ += 5.0f;
    EXPECT_FALSE(here.IsSameAs(there));
    // Asked both ways round because a comparison that forgot the sign would take a difference of
    // -5 as smaller than its tolerance.
    EXPECT_FALSE(there.IsSameAs(here));
}

TEST_F(SaveFormatsTest, SocialLinksSurviveTheDatabaseAndItsGarbage) {
    const std::string json = SocialStructure({"FACEBOOK", "12", "device", "AB7", 99}).ToJson();
    EXPECT_EQ(json, R"({"stype":"FACEBOOK","sid":"12","udid":"device","uid":"AB7","timestamp":99})");
    EXPECT_EQ(SocialStructure::FromJson(json)->ToJson(), json);
    // A field of the wrong type or out of range does not cost the whole record: the number given
    // as uid reads as empty. JSON that is no object, as on the next line, gives no record at all.
    EXPECT_EQ(SocialStructure::FromJson(R"({"uid":7,"timestamp":1e99})")->uid, "");
    EXPECT_FALSE(SocialStructure::FromJson("[1]"));
    // The results are ignored on purpose; the loop only requires that no damaged text crashes the
    // reader or makes it throw.
    for (int i = 0; i < 2000; ++i)
        SocialStructure::FromJson(Mutate(json));
}

class MutatedCloudTextTest : public SaveFormatsTest, public testing::WithParamInterface<SaveFileType> {};

// Whatever a reader makes of a text, the player that results is sound, and is read back whole from its own text.
TEST_P(MutatedCloudTextTest, LeavesASoundPlayer) {
    const SaveFileType kind = GetParam();
    ChangeEverything();
    const std::string sound = Player().GetDataForServer(kind);
    Account().Reboot();
    int failures = 0;
    // Stops at the first text that breaks a rule, so that the trace shows that one text and not
    // hundreds of later failures.
    for (int i = 0; i < 2000 && !HasFailure(); ++i) {
        const std::string text = Mutate(sound);
        SCOPED_TRACE(testing::PrintToString(text));
        Player().Reset();
        failures += !Player().LoadDataFromServer(kind, text);
        Player().UpdateFromLocal();
        Preferences().FlushQueuedWrites();

        EXPECT_GE(Player().m_Level, 1);
        EXPECT_FALSE(PlinkNumber::HasErrors(Player().m_Rudar.GetGroups()));
        EXPECT_FALSE(Player().m_Rudar.GetBigNumberFormat().empty());
        EXPECT_EQ(Player().m_AllBoostData.size(), 3u);
        EXPECT_EQ(Player().m_CurrentActiveStoryQuests.size(), 10u);
        // std::ssize gives a signed size. With an unsigned one, a selected skin of -1, which the
        // head skin has after a reset, would turn into a huge number and fail the comparison.
        EXPECT_LT(Player().m_SelectedIslandSkin, std::ssize(Player().m_IslandSkinUnlocks));
        EXPECT_LT(Player().m_SelectedIslandHeadSkin, std::ssize(Player().m_IslandHeadSkinUnlocks));
        // Reads into a fresh UserData, so the check depends on the text alone and leaves the
        // player under test as it was.
        EXPECT_TRUE(UserData().LoadDataFromServer(kind, Player().GetDataForServer(kind)));
        // An id that is no item's is the only thing that may be reported.
        EXPECT_THAT(TakeErrors(), testing::Each(testing::AnyOf(HasSubstr("UNSUPPORTED"), HasSubstr("WTF"))));
    }
    // Guards the test itself: if every text were refused, or none were, the damage would be too
    // heavy or too light to exercise both ways through the reader.
    EXPECT_GT(failures, 0);
    EXPECT_LT(failures, 2000);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, MutatedCloudTextTest, testing::ValuesIn(kSaveFileTypes),
                         [](const auto& test) { return NameOf(test.param); });

TEST_F(SaveFormatsTest, AMutatedItemFileIsReadWholeOrSetAside) {
    ChangeEverything();
    ChangeEverything(2);
    // Takes the load and save functions as parameters so that both item files go through the same
    // steps. The named file must already exist, since its bytes are the sound copy that each round
    // damages anew.
    const auto check = [&](const std::string& name, auto load, auto save) {
        const std::string sound = *Platform::Files().Read(name);
        int refused = 0;
        for (int i = 0; i < 2000 && !HasFailure(); ++i) {
            const std::string bytes = Mutate(sound);
            Platform::Files().Write(name, bytes);
            Platform::Commit();
            if (const auto record = load(Account().GetUID())) {
                // Writing the accepted record back must give the same bytes, which shows that the
                // loader neither skipped nor altered anything it accepted.
                save(*record, Account().GetUID());
                // The first byte only tells the byte order.
                EXPECT_EQ(Platform::Files().Read(name)->substr(1), bytes.substr(1));
            } else {
                ++refused;
                // remove returns true only if the file was there, so this also proves that the
                // damaged file was set aside under that name. Deleting it leaves the name free for
                // the next refusal.
                EXPECT_TRUE(std::filesystem::remove(m_Deployment.dataFolder / (name + ".damaged-1")));
                EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
            }
        }
        // More than half of the 2000 damaged files must be refused, so a loader that accepts
        // nearly anything cannot pass.
        EXPECT_GT(refused, 1000);
    };
    check("Data/building.dat", LoadingSavingInterface::LoadBuildingData, LoadingSavingInterface::SaveBuildingData);
    check("Data/troop.dat", LoadingSavingInterface::LoadTroopData, LoadingSavingInterface::SaveTroopData);
}

} // namespace
} // namespace plink
