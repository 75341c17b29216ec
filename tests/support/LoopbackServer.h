#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace plink {

// An HTTP server on a free loopback port, for as long as this object lives. Its handler runs on the server's threads,
// one call at a time.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        // The path and the query as they were sent.
        std::string target;
        // Of the query and of a form, decoded.
        std::map<std::string, std::string> parameters;
        // By name in lower case.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    enum class Delivery {
        Whole,
        // Announces the whole body, sends half and hangs up.
        Truncated,
        // Sends half the body without announcing a length, and hangs up.
        TruncatedUnannounced,
        // Keeps the connection open and silent.
        Never,
        // Drops the connection at once, with a reset and without a word: a network that refuses. Not over TLS.
        Reset,
    };

    struct Response {
        int status = 200;
        std::string body;
        Delivery delivery = Delivery::Whole;
        // Besides those of the framing and the content type.
        std::map<std::string, std::string> headers;
    };

    enum class Connections {
        // Each answer ends its connection, so that an idle one never holds up the server when it stops.
        CloseEach,
        // As a real server does, for a while, which a client that uses them must end before the server stops.
        KeepOpen,
    };

    using Handler = std::function<Response(const Request&)>;

    // Speaks TLS when given a PEM file that holds a certificate and its key.
    explicit LoopbackServer(Handler handler, const std::filesystem::path& certificate = {},
                            Connections connections = Connections::CloseEach);
    ~LoopbackServer();

    // Sends the request on to the server at that address (scheme, host and port), with its headers, the host's
    // included, and gives its answer with its headers; a 502 when there is none.
    static Response Forward(const std::string& address, const Request& request);

    int Port() const;
    // Without a "/" at the end.
    std::string Url() const;

private:
    struct Running;

    std::unique_ptr<Running> m_Running;
};

} // namespace plink
