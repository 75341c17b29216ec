// Kills the real game, as a separate program, at each step by which one change of the player's state reaches the disk,
// and restarts it each time. The steps are counted from outside, by a preloaded library (support/file-steps), which
// knows nothing of how the game saves: only that a write, rename, unlink, truncate, sync or file creation in the data
// folder is one step.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/Sqlite.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>

namespace plink {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// What the player has and earns; the rest of `state` is how the screen stands.
constexpr std::array kBelongings{
    "hq_level",         "rudar",  "gems",          "sparks",   "seasonal",     "facility_levels", "buildings",
    "buildings_placed", "troops", "troops_placed", "tap_rate", "passive_rate", "user_id"};

struct Scenario {
    const char* name;
    // Each script of the scenario begins with these lines, since the driver keeps its settings for one run.
    const char* settings;
    // Run once, to make the saved game that every run starts from.
    const char* setUp;
    // Up to the tap that makes the change, which has nothing at stake yet.
    const char* leadUp;
    const char* change;
    // After a restart and its first `state`: a way to finish what the change began, if it can be taken twice.
    const char* afterRestart = "";
    // A stored preference of the device that `settings` names, put in after the set-up, whose value must end with this
    // text after every restart.
    const char* keptDevice = nullptr;
    const char* keptKey = nullptr;
    const char* keptEnd = nullptr;
};

const std::array kScenarios{
    // Troops need a barracks.
    Scenario{"TroopPurchase", "online off\n raids off\n",
             "skip-tutorial\n give hq 26\n give rudar 900000\n give gems 100\n tap MenuArrow\n tap TabBuildings\n"
             " tap BUILD_TIKO_BARRACKS_ALL_01_1STAR/Buy\n wait 1\n tap ConfirmBuilding\n",
             "begin\n tap MenuArrow\n tap TabTroops\n tap TROOP_TIKO_01_1STAR/Buy\n", "tap Confirm\n"},
    Scenario{"BuildingPurchase", "online off\n raids off\n",
             "skip-tutorial\n give hq 26\n give rudar 900000\n give gems 100\n",
             "begin\n tap MenuArrow\n tap TabBuildings\n tap BUILD_TIKO_BARRACKS_ALL_01_1STAR/Buy\n wait 1\n",
             "tap ConfirmBuilding\n"},
    Scenario{"Prestige", "online off\n raids off\n",
             "skip-tutorial\n give hq 400\n give rudar 1E+40\n fill-troops 3\n tap MenuArrow\n wait 0.5\n"
             " tap TabFacilities\n tap PLK_FAC_CAVE_Bar/Buy\n tap TabBuildings\n"
             " tap BUILD_TIKO_BARRACKS_ALL_01_1STAR/Buy\n wait 1\n tap ConfirmBuilding\n",
             "begin\n tap MenuArrow\n wait 0.5\n tap TabHQ\n tap Prestige\n wait 0.5\n", "tap Confirm\n"},
    // A troop reward. A claim that reached the cloud is paid at the next start, with the troops' camera; one that did
    // not can be claimed again.
    Scenario{"MailClaim", "raids off\n set environment DEVELOPMENT\n device phone\n",
             "skip-tutorial\n wait 10\n remember\n device console\n program admin\n wait-for ListLive\n tap UserId\n"
             " recall user_id\n tap ComposeMail\n tap Reward\n tap \"TROOPS\"\n tap ItemId\n press backspace 32\n"
             " type TROOP_TIKO_01_1STAR_RED\n tap Amount\n press backspace 8\n type 2\n tap SendMail/Send\n"
             " tap Confirm\n wait-for \"Success!\"\n device phone\n program game\n",
             "begin\n wait-for Mail/Mark\n tap Mail\n wait-for \"Here's a reward for you.\"\n", "tap MailBar/Collect\n",
             "wait 2\n unwind\n tap Mail\n wait 2\n tap-while MailBar/Collect\n state\n",
             // The device's record of the mails on their way out holds a line that cannot be read, which every write
             // of the record keeps.
             "phone", "local_ClaimingMail", "someone lost GEMS 5x\n"},
};

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

Json Belongings(const Json& state) {
    Json kept;
    for (const char* key : kBelongings)
        kept[key] = state.value(key, Json());
    return kept;
}

// The driver as a child process, talking through its standard input and output.
class Game {
public:
    Game(const fs::path& folder, const std::vector<std::string>& environment) {
        int input[2], output[2];
        if (pipe(input) != 0 || pipe(output) != 0)
            throw std::runtime_error("no pipes");
        m_Process = fork();
        if (m_Process < 0)
            throw std::runtime_error("cannot fork");
        if (m_Process == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            if (FILE* log = fopen((folder / "log").c_str(), "a"))
                dup2(fileno(log), STDERR_FILENO);
            for (const int end : {input[0], input[1], output[0], output[1]})
                close(end);
            for (const std::string& variable : environment)
                putenv(strdup(variable.c_str()));
            execl(PLINK_DRIVE, "plink-drive", "--data", (folder / "data").c_str(), "--cloud",
                  (folder / "cloud").c_str(), nullptr);
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        m_Input = input[1];
        m_Output = fdopen(output[0], "r");
    }
    ~Game() {
        CloseInput();
        fclose(m_Output);
        if (m_Process > 0)
            Wait();
    }

    void Send(const std::string& lines) {
        for (std::string_view left = lines; !left.empty();) {
            const ssize_t written = write(m_Input, left.data(), left.size());
            if (written <= 0)
                return;
            left.remove_prefix(written);
        }
    }
    void CloseInput() {
        if (m_Input >= 0)
            close(std::exchange(m_Input, -1));
    }
    // The next line that `state` printed; nothing once the game has ended.
    std::optional<Json> NextState() {
        char* line = nullptr;
        size_t size = 0;
        std::optional<Json> state;
        while (!state && getline(&line, &size, m_Output) > 0) {
            if (line[0] == '{')
                state = Json::parse(line);
        }
        free(line);
        return state;
    }
    void StartCounting() { kill(m_Process, SIGUSR1); }
    // The wait status.
    int Wait() {
        int status = 0;
        waitpid(std::exchange(m_Process, 0), &status, 0);
        return status;
    }

private:
    pid_t m_Process = 0;
    int m_Input = -1;
    FILE* m_Output = nullptr;
};

bool IsKill(int status) {
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class KilledAtEveryStepTest : public testing::TestWithParam<Scenario> {
protected:
    KilledAtEveryStepTest() {
        std::string folder = fs::temp_directory_path() / "plink-steps-XXXXXX";
        if (!mkdtemp(folder.data()))
            throw std::runtime_error("no folder");
        m_Folder = folder;
        signal(SIGPIPE, SIG_IGN);
    }
    ~KilledAtEveryStepTest() override {
        if (!HasFailure())
            fs::remove_all(m_Folder);
    }

    fs::path Kept() const { return m_Folder / "kept"; }
    fs::path Run() const { return m_Folder / "run"; }

    // Runs a whole script without the library; gives what `state` printed.
    std::vector<Json> Play(const fs::path& folder, const std::string& script) {
        Game game(folder, {});
        game.Send(GetParam().settings + script);
        game.CloseInput();
        std::vector<Json> states;
        while (std::optional<Json> state = game.NextState())
            states.push_back(Belongings(*state));
        EXPECT_EQ(game.Wait(), 0) << script << "\n" << Log();
        return states;
    }

    struct Outcome {
        bool isKilled = false;
        // The game had printed the state after the change, so its frames had ended.
        bool hasChangeEnded = false;
    };

    // The change, on a copy of the kept game, which dies at that step.
    Outcome Change(long killAt, const std::string& when, const std::string& log = "") {
        fs::remove_all(Run());
        fs::copy(Kept(), Run(), fs::copy_options::recursive);
        std::vector<std::string> environment{
            std::string("LD_PRELOAD=") + FILE_STEPS_LIBRARY, "FILE_STEPS_FOLDER=" + (Run() / "data").string(),
            "FILE_STEPS_KILL_AT=" + std::to_string(killAt), "FILE_STEPS_KILL_WHEN=" + when};
        if (!log.empty())
            environment.push_back("FILE_STEPS_LOG=" + log);
        Game game(Run(), environment);
        game.Send(GetParam().settings + std::string(GetParam().leadUp) + "state\n");
        EXPECT_TRUE(game.NextState()) << "the lead-up failed\n" << Log();
        game.StartCounting();
        game.Send(GetParam().change + std::string("state\n"));
        game.CloseInput();
        Outcome outcome;
        outcome.hasChangeEnded = game.NextState().has_value();
        outcome.isKilled = IsKill(game.Wait());
        return outcome;
    }

    std::vector<Json> Restart() { return Play(Run(), "begin\n state\n" + std::string(GetParam().afterRestart)); }

    static fs::path Preferences(const fs::path& folder) {
        return folder / "data" / "devices" / GetParam().keptDevice / "preferences.db";
    }
    void PutKeptPreference() const {
        if (GetParam().keptKey) {
            ASSERT_TRUE(fs::is_regular_file(Preferences(Kept())));
            Sqlite(Preferences(Kept()))
                .Run("INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)",
                     {std::string_view(GetParam().keptKey), std::string_view(GetParam().keptEnd)});
        }
    }
    // Empty when the kept preference is as it must be.
    std::string KeptPreferenceFault() const {
        if (!GetParam().keptKey)
            return {};
        const std::vector<Sqlite::Row> rows =
            Sqlite(Preferences(Run())).Run("SELECT value FROM preferences WHERE key = ?", {GetParam().keptKey});
        const std::string* value = rows.size() == 1 ? std::get_if<std::string>(&rows[0].at(0)) : nullptr;
        if (value && value->ends_with(GetParam().keptEnd))
            return {};
        return std::string(GetParam().keptKey) + " is " + (value ? "\"" + *value + "\"" : "gone");
    }

    std::string Log() const {
        std::ifstream log(Run() / "log");
        return std::string(std::istreambuf_iterator<char>(log), {});
    }

    fs::path m_Folder;
};

TEST_P(KilledAtEveryStepTest, LeavesThePlayerWithTheChangeWholeOrWithoutIt) {
    const auto start = std::chrono::steady_clock::now();
    fs::create_directories(Kept());
    Play(Kept(), std::string(GetParam().setUp) + "quit\n");
    ASSERT_FALSE(HasFailure());
    PutKeptPreference();

    // The game undisturbed, and the game killed before the change has touched the disk.
    const fs::path stepLog = m_Folder / "steps";
    ASSERT_FALSE(Change(0, "before", stepLog).isKilled) << Log();
    const std::vector<Json> changed = Restart();
    EXPECT_EQ(KeptPreferenceFault(), "");
    ASSERT_TRUE(Change(1, "before").isKilled) << Log();
    const std::vector<Json> unchanged = Restart();
    EXPECT_EQ(KeptPreferenceFault(), "");
    ASSERT_FALSE(changed.empty());
    ASSERT_FALSE(unchanged.empty());
    ASSERT_NE(changed[0], unchanged[0]);

    std::vector<std::string> steps;
    std::ifstream stepLines(stepLog);
    for (std::string line; std::getline(stepLines, line);)
        steps.push_back(line);
    ASSERT_FALSE(steps.empty());

    int restarts = 0, withChange = 0;
    std::vector<std::string> failures;
    for (const std::string when : {"before", "after"}) {
        for (long step = 1; step <= long(steps.size()); ++step) {
            const std::string where = "killed " + when + " step " + steps[step - 1];
            const Outcome outcome = Change(step, when);
            ASSERT_TRUE(outcome.isKilled) << where << "\n" << Log();
            const std::vector<Json> found = Restart();
            ++restarts;
            ASSERT_EQ(found.size(), changed.size()) << where;
            withChange += found[0] == changed[0];
            if (outcome.hasChangeEnded && found[0] != changed[0])
                failures.push_back(where + ": less than the last whole frame: " + found[0].dump());
            else if (found[0] != changed[0] && found[0] != unchanged[0])
                failures.push_back(where + ": neither with the change nor without it: " + found[0].dump());
            // Whatever the change began, the player ends up with it once.
            else if (*GetParam().afterRestart && found.back() != changed.back())
                failures.push_back(where + ": finished as " + found.back().dump());
            else if (const std::string fault = KeptPreferenceFault(); !fault.empty())
                failures.push_back(where + ": " + fault);
        }
    }
    EXPECT_THAT(failures, testing::IsEmpty())
        << "without the change: " << unchanged[0].dump() << "\nwith it: " << changed[0].dump();
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("steps", int(steps.size()));
    RecordProperty("restarts", restarts);
    RecordProperty("restarts_with_change", withChange);
    RecordProperty("seconds", std::to_string(seconds));
    std::printf("%s: %zu steps, %d restarts (%d with the change, %zu failed) in %.1f s\n", GetParam().name,
                steps.size(), restarts, withChange, failures.size(), seconds);
}

INSTANTIATE_TEST_SUITE_P(AtEveryStep, KilledAtEveryStepTest, testing::ValuesIn(kScenarios),
                         [](const auto& scenario) { return std::string(scenario.param.name); });

} // namespace
} // namespace plink
