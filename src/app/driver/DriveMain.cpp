/*
 * The command line of the driver. Drive reads the options, fixes the clock and the random seed,
 * and sets up a Driver; RunScript then feeds it lines from a file or standard input. It stops at
 * the first line that fails or makes the game log an error which the script did not allow.
 */
#include "app/admin/AdminScenes.h"
#include "app/development/Development.h"
#include "app/driver/Driver.h"
#include "app/driver/ScratchFolder.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "foundation/text/Strings.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace plink {
namespace {

constexpr const char* kUsage = "usage: plink-drive [--size WxH] [--data DIR] [--cloud DIR] [--seed N] [SCRIPT]";

int RunScript(Driver& driver, std::istream& script, const std::string& name) {
    int number = 0;
    const auto run = [&](const std::string& line) {
        std::optional<std::string> failure = driver.Run(line);
        // Taking the errors after each line blames them on the command that caused them. A command
        // that succeeded still fails here if the game logged one.
        if (const auto errors = driver.TakeErrors(); !errors.empty())
            failure = (failure ? *failure + "\n" : "") + "the game logged: " + Strings::Join(errors, "\n");
        if (failure)
            std::cerr << name << ':' << number << ": " << line << '\n' << *failure << '\n';
        std::cout.flush();
        return !failure;
    };
    // The number goes up before the read, so the first line is 1. After a script of three lines it
    // stands at 4, which is what a failing quit reports.
    for (std::string line; ++number, std::getline(script, line);)
        if (!run(line))
            return EXIT_FAILURE;
    // Quitting must be clean too.
    return run("quit") ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Drive(std::span<char*> arguments) {
    // Declared first and so destroyed last, when the driver and its engine are done with the
    // folders inside.
    const ScratchFolder scratch;
    std::map<std::string, std::string> options = {
        {"--size", "540x960"}, {"--data", scratch / "data"}, {"--cloud", scratch / "cloud"}, {"--seed", "1"}};
    // Eats known options in pairs, and at most a script name may remain. An option without its
    // value is left over with its dash, and an unknown one with a value leaves two arguments; both
    // end in the usage text.
    for (; arguments.size() >= 2 && options.contains(arguments[0]); arguments = arguments.subspan(2))
        options[arguments[0]] = arguments[1];
    const auto seed = Strings::ParseInt64(options["--seed"]);
    if (!seed || arguments.size() > 1 || (!arguments.empty() && arguments[0][0] == '-'))
        throw CommandFailure(kUsage);

    // Time and chance are fixed before an engine exists, so that the same script and seed meet the
    // same conditions.
    Clock::Simulate(Driver::kStartUnixSeconds);
    Random::Seed(*seed);
    Deployment deployment = Deployment::FromEnvironment();
    deployment.dataFolder = options["--data"];
    deployment.cloudFolder = options["--cloud"];
    // Must outlive the driver, whose destructor ends the engine through its reference.
    std::optional<Engine> engine;
    Driver driver(engine, deployment, std::cout);
    driver.AddProgram("admin", StartAdminConsole);
    driver.AddProgram("dev", StartDevelopment);
    driver.SetScreenSize(ParseScreenSize(options["--size"]));

    if (arguments.empty())
        return RunScript(driver, std::cin, "standard input");
    std::ifstream script(arguments[0]);
    if (!script)
        throw CommandFailure(std::string("cannot read ") + arguments[0]);
    return RunScript(driver, script, arguments[0]);
}

} // namespace
} // namespace plink

int main(int count, char** arguments) {
    try {
        return plink::Drive({arguments + 1, arguments + count});
    } catch (const plink::CommandFailure& failure) {
        // Failures inside a script are caught by Driver::Run, so what arrives here concerns the
        // call itself: a bad option or an unreadable script. The code 2 sets it apart from a
        // failed script.
        std::cerr << failure.what() << '\n';
        return 2;
    }
}
