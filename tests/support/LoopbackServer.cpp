/*
 * Answers HTTP requests on a loopback port by asking a handler and then delivering its answer
 * whole, cut off, never or with a reset. A request arrives on an httplib worker, which translates
 * it, calls the handler under a lock and delivers the answer after releasing that. The constructor
 * returns once the listener thread runs; the destructor must first release workers that keep
 * silent, then stop the server and join the thread. Forward is the client side, turning a
 * translated request into a call to another server and its reply into a Response.
 */
#include "support/LoopbackServer.h"

#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

namespace plink {
namespace {

// A silent answer or an open connection occupies a worker, so other requests need threads of their
// own.
constexpr size_t kThreads = 16;
// An idle connection may hold its worker for up to this long with KeepOpen.
constexpr time_t kKeepOpenSeconds = 120;
constexpr const char* kContentType = "text/plain";

std::string LowerCase(std::string text) {
    // Taken as unsigned char, because std::tolower is undefined for a negative char.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Repeated names collapse into one entry, as the maps hold one value for each. Of a repeated
// header the last value stays.
LoopbackServer::Request Translate(const httplib::Request& from) {
    LoopbackServer::Request request{from.method, from.path, from.target, {from.params.begin(), from.params.end()},
                                    {},          from.body};
    for (const auto& [name, value] : from.headers)
        request.headers[LowerCase(name)] = value;
    return request;
}

// The answer's framing is the sender's own.
bool IsPassedOn(const std::string& lowerName) {
    // Passed on, these would contradict the length and the connection handling that httplib
    // chooses for the new message.
    static const std::array kFraming{"content-length", "transfer-encoding", "connection", "keep-alive"};
    return std::ranges::find(kFraming, lowerName) == kFraming.end();
}

// The socket address holds the port in network byte order, while httplib's ports are plain
// numbers.
uint16_t PortOf(const sockaddr_in& address) {
    return ntohs(address.sin_port);
}

// The socket of the connection that the request came on: the one between its client's port and this server's.
int SocketOf(const httplib::Request& request) {
    // Tries every open descriptor: files fail getsockname, and the listening socket fails
    // getpeername. Both ports must match in this order, since a client in the same process has a
    // socket with the same two swapped: for server port 8080 and client port 50000, the client's
    // own has local 50000 and is passed over.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int socket = std::atoi(entry.path().filename().c_str());
        sockaddr_in local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        if (getsockname(socket, reinterpret_cast<sockaddr*>(&local), &localSize) == 0 &&
            getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &peerSize) == 0 && local.sin_family == AF_INET &&
            PortOf(local) == request.local_port && PortOf(peer) == request.remote_port)
            return socket;
    }
    throw std::runtime_error("The connection of a request is not found");
}

// Closes the connection with a reset. The server goes on with /dev/null in its place, which fails whatever it sends,
// and closes that in the end.
void Reset(const httplib::Request& request) {
    const int socket = SocketOf(request);
    // With a linger time of zero, closing the socket sends a reset instead of the usual orderly
    // end.
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
    // Closes the socket and fills its number in one step, so that no other thread can be given the
    // number while httplib still uses it.
    dup2(nothing, socket);
    close(nothing);
}

} // namespace

struct LoopbackServer::Running {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        // Guards the handler alone. Held during delivery, it would let one silent answer block all
        // other requests.
        std::unique_lock lock(oneAtATime);
        const Response answer = handler(Translate(request));
        lock.unlock();

        response.status = answer.status;
        // The content type is left out because the body's setter gives its own, so a forwarded
        // answer goes out as text/plain too.
        for (const auto& [name, value] : answer.headers) {
            if (IsPassedOn(LowerCase(name)) && LowerCase(name) != "content-type")
                response.set_header(name, value);
        }
        // Owns its half, as httplib calls it after Serve has returned and the answer is gone. Half
        // is rounded down: 2 bytes of 5. Returning false makes httplib give up the response and
        // close the connection.
        const auto sendHalf = [half = answer.body.substr(0, answer.body.size() / 2)](httplib::DataSink& sink) {
            sink.write(half.data(), half.size());
            return false;
        };
        switch (answer.delivery) {
        case Delivery::Whole:
            return response.set_content(answer.body, kContentType);
        case Delivery::Truncated:
            return response.set_content_provider(
                answer.body.size(), kContentType,
                [sendHalf](size_t, size_t, httplib::DataSink& sink) { return sendHalf(sink); });
        // With no length announced, the client cannot tell from the framing that half is missing.
        case Delivery::TruncatedUnannounced:
            return response.set_content_provider(
                kContentType, [sendHalf](size_t, httplib::DataSink& sink) { return sendHalf(sink); });
        case Delivery::Never:
            // Keeps this worker until the destructor sets the promise.
            return stopped.wait();
        case Delivery::Reset:
            return Reset(request);
        }
    }

    Handler handler;
    bool isSecure = false;
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::mutex oneAtATime;
    std::promise<void> stop;
    // Must stay below the promise that it is made from. It is shared because several workers may
    // wait on it.
    std::shared_future<void> stopped = stop.get_future();
    std::thread listener;
};

LoopbackServer::LoopbackServer(Handler handler, const std::filesystem::path& certificate, Connections connections)
    : m_Running(std::make_unique<Running>()) {
    Running& running = *m_Running;
    running.handler = std::move(handler);
    // An empty path means plain HTTP. Otherwise the one file is given as both certificate and key.
    running.isSecure = !certificate.empty();
    running.server = running.isSecure ? std::make_unique<httplib::SSLServer>(certificate.c_str(), certificate.c_str())
                                      : std::make_unique<httplib::Server>();
    httplib::Server& server = *running.server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    if (connections == Connections::CloseEach)
        server.set_keep_alive_max_count(1);
    else
        server.set_keep_alive_timeout(kKeepOpenSeconds);
    // The reference stays valid because Running lives on the heap until the destructor has joined
    // the listener.
    const auto serve = [&running](const httplib::Request& request, httplib::Response& response) {
        running.Serve(request, response);
    };
    // The pattern matches every path. A method without a line here, such as DELETE, does not reach
    // the handler.
    server.Get(".*", serve).Put(".*", serve).Patch(".*", serve).Post(".*", serve);

    // Bound on this thread, so that the port is known on return and a failure reaches the caller.
    running.port = server.bind_to_any_port("127.0.0.1");
    if (running.port < 0)
        throw std::runtime_error("The loopback server cannot start");
    running.listener = std::thread([&server] { server.listen_after_bind(); });
    // Until it runs, it would miss a stop.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Comes first: a worker still waiting on a silent answer would keep the listener from ending,
    // and the join would hang.
    m_Running->stop.set_value();
    m_Running->server->stop();
    m_Running->listener.join();
}

// Expects header names in lower case, as Translate makes them; otherwise the framing would slip
// through and the content type be missed.
LoopbackServer::Response LoopbackServer::Forward(const std::string& address, const Request& request) {
    httplib::Client behind(address);
    behind.set_keep_alive(false);
    httplib::Headers headers;
    for (const auto& [name, value] : request.headers) {
        if (IsPassedOn(name))
            headers.emplace(name, value);
    }
    const auto type = request.headers.find("content-type");
    const std::string contentType = type == request.headers.end() ? "" : type->second;
    const auto send = [&] {
        // The target, unlike the path, still has the query.
        if (request.method == "PUT")
            return behind.Put(request.target, headers, request.body, contentType);
        if (request.method == "PATCH")
            return behind.Patch(request.target, headers, request.body, contentType);
        if (request.method == "POST")
            return behind.Post(request.target, headers, request.body, contentType);
        return behind.Get(request.target, headers);
    };
    const httplib::Result answer = send();
    // Only a failed exchange gives the 502. An error status such as 404 is an answer and is handed
    // back as it is.
    if (!answer)
        return {502, "no answer from " + address};
    Response response{answer->status, answer->body};
    // Names keep the sender's case here, which is why Serve lowers them before comparing.
    for (const auto& [name, value] : answer->headers)
        response.headers[name] = value;
    return response;
}

int LoopbackServer::Port() const {
    return m_Running->port;
}

std::string LoopbackServer::Url() const {
    return (m_Running->isSecure ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(Port());
}

} // namespace plink
