/*
 * Runs s3rver as a child process and learns from its log which port it got. The constructor forks,
 * sends the child's output to the log file and polls that until the address is announced;
 * Configure then hands the address to a deployment. Stop kills the child and also waits for it, so
 * that no zombie stays behind.
 */
#include "support/S3rver.h"

#include "platform/Deployment.h"
#include "platform/storage/FileDescriptor.h"
#include "platform/storage/Files.h"

#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace plink {
namespace {

using namespace std::chrono_literals;

// The only key that it knows, as both id and secret.
constexpr const char* kKey = "S3RVER";
constexpr std::string_view kAnnouncement = "listening on ";

// Empty until the log has the whole line.
std::string AnnouncedAddress(const std::string& log) {
    // Without the announcement, start is npos, and so is end. A line ending in "listening on
    // host:4568" gives "host:4568" once its newline is there; before that, the port might be cut
    // short.
    const size_t start = log.find(kAnnouncement);
    const size_t end = log.find('\n', start);
    return end == log.npos ? "" : log.substr(start, end - start).substr(kAnnouncement.size());
}

} // namespace

S3rver::S3rver(const std::filesystem::path& folder) {
    if (!std::filesystem::exists(S3RVER_SCRIPT))
        throw std::runtime_error("s3rver is not installed: run scripts/install-packages --with-npm");
    const std::filesystem::path objects = folder / "objects";
    const std::filesystem::path logFile = folder / "log";
    std::filesystem::create_directories(objects);
    // Emptied at the start, so that an address from an earlier run in this folder is not taken for
    // the new one.
    const FileDescriptor log(logFile, O_WRONLY | O_CREAT | O_TRUNC);

    m_Process = fork();
    if (m_Process < 0)
        throw std::runtime_error("s3rver cannot be started");
    if (m_Process == 0) {
        // It must not outlive a test that crashes.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(log.Number(), STDOUT_FILENO);
        dup2(log.Number(), STDERR_FILENO);
        // Port 0 lets the system choose a free one.
        execlp("node", "node", S3RVER_SCRIPT, "--directory", objects.c_str(), "--address", "127.0.0.1", "--port", "0",
               "--no-vhost-buckets", "--configure-bucket", "development", "--configure-bucket", "production", nullptr);
        // Reached only when node cannot be run. It skips the exit handlers that the child copied
        // from the test.
        _exit(1);
    }

    const auto limit = std::chrono::steady_clock::now() + 60s;
    std::string address;
    while ((address = AnnouncedAddress(*ReadWholeFile(logFile))).empty()) {
        if (std::chrono::steady_clock::now() > limit) {
            // The destructor does not run when the constructor throws, so the child must be ended
            // here.
            Stop();
            throw std::runtime_error("s3rver did not start: " + *ReadWholeFile(logFile));
        }
        std::this_thread::sleep_for(20ms);
    }
    m_Url = "http://" + address;
}

S3rver::~S3rver() {
    Stop();
}

void S3rver::Configure(Deployment& deployment) const {
    deployment.objectStoreUrl = m_Url;
    // Each site keeps the player's bucket, and its admin gets the same one.
    for (CloudSite* site : {&deployment.development, &deployment.production})
        site->player = site->admin = {site->player.bucket, kKey, kKey};
}

void S3rver::Stop() const {
    kill(m_Process, SIGKILL);
    waitpid(m_Process, nullptr, 0);
}

} // namespace plink
