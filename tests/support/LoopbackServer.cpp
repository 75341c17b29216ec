#include "support/LoopbackServer.h"

#include <httplib.h>

#include <future>

namespace plink {
namespace {

constexpr size_t kThreads = 8;
constexpr const char* kContentType = "text/plain";

LoopbackServer::Request Translate(const httplib::Request& from) {
    LoopbackServer::Request request{from.method, from.path, from.target, {from.params.begin(), from.params.end()},
                                    {},          from.body};
    for (const auto& [name, value] : from.headers) {
        std::string lower = name;
        std::ranges::transform(name, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        request.headers[lower] = value;
    }
    return request;
}

// The answer's framing is the sender's own.
bool IsPassedOn(const std::string& lowerName) {
    static const std::array kFraming{"content-length", "transfer-encoding", "connection", "keep-alive"};
    return std::ranges::find(kFraming, lowerName) == kFraming.end();
}

} // namespace

struct LoopbackServer::Running {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(oneAtATime);
        const Response answer = handler(Translate(request));
        lock.unlock();

        response.status = answer.status;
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
        case Delivery::TruncatedUnannounced:
            return response.set_content_provider(
                kContentType, [sendHalf](size_t, httplib::DataSink& sink) { return sendHalf(sink); });
        case Delivery::Never:
            return stopped.wait();
        }
    }

    Handler handler;
    bool isSecure = false;
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::mutex oneAtATime;
    std::promise<void> stop;
    std::shared_future<void> stopped = stop.get_future();
    std::thread listener;
};

LoopbackServer::LoopbackServer(Handler handler, const std::filesystem::path& certificate)
    : m_Running(std::make_unique<Running>()) {
    Running& running = *m_Running;
    running.handler = std::move(handler);
    running.isSecure = !certificate.empty();
    running.server = running.isSecure ? std::make_unique<httplib::SSLServer>(certificate.c_str(), certificate.c_str())
                                      : std::make_unique<httplib::Server>();
    httplib::Server& server = *running.server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // An idle connection would hold the server up when it stops.
    server.set_keep_alive_max_count(1);
    const auto serve = [&running](const httplib::Request& request, httplib::Response& response) {
        running.Serve(request, response);
    };
    server.Get(".*", serve).Put(".*", serve).Patch(".*", serve).Post(".*", serve);

    running.port = server.bind_to_any_port("127.0.0.1");
    if (running.port < 0)
        throw std::runtime_error("The loopback server cannot start");
    running.listener = std::thread([&server] { server.listen_after_bind(); });
    // Until it runs, it would miss a stop.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    m_Running->stop.set_value();
    m_Running->server->stop();
    m_Running->listener.join();
}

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
        if (request.method == "PUT")
            return behind.Put(request.target, headers, request.body, contentType);
        if (request.method == "PATCH")
            return behind.Patch(request.target, headers, request.body, contentType);
        if (request.method == "POST")
            return behind.Post(request.target, headers, request.body, contentType);
        return behind.Get(request.target, headers);
    };
    const httplib::Result answer = send();
    if (!answer)
        return {502, "no answer from " + address};
    return {answer->status, answer->body};
}

int LoopbackServer::Port() const {
    return m_Running->port;
}

std::string LoopbackServer::Url() const {
    return (m_Running->isSecure ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(Port());
}

} // namespace plink
