// A network in memory for the online tests: servers by "host:port" that answer with chunks the test
// chooses, refuse, or never answer. Notifications arrive one at a time when the game lets events run. An
// encrypted connection is noted as "tls:host:port"; the certificate check itself is the real socket's.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "online/tcp_socket.h"

namespace velmora::testing {

struct FakeServer {
    bool refuse = false;             // the connection is refused
    bool silent = false;             // accepts nothing and says nothing
    bool answerSilently = false;     // accepts, then never answers
    std::vector<std::string> answer; // the chunks sent after the request
    bool closeAfterAnswer = true;
};

class FakeNetwork final : public TcpSocketFactory {
public:
    std::map<std::string, FakeServer> servers;
    std::vector<std::string> connections; // "host:port" (or "tls:host:port") in order
    std::vector<std::string> requests;    // everything sent, one entry per connection

    std::unique_ptr<TcpSocket> NewSocket() override;
    // Delivers every waiting notification once.
    void Deliver();

private:
    friend class FakeSocket;
    struct Pending {
        TcpSocket* socket;
        std::function<void()> event;
    };
    std::deque<Pending> pending_;
    void Forget(TcpSocket* socket);
};

class FakeSocket final : public TcpSocket {
public:
    explicit FakeSocket(FakeNetwork& network) : network_(network) {}
    ~FakeSocket() override { network_.Forget(this); }
    void SetHandler(TcpSocketHandler* handler) override { handler_ = handler; }
    void Connect(const std::string& host, uint16_t port, bool encrypted) override;
    void Send(std::string_view bytes) override;
    // A closed connection says nothing more, not even what was already on its way.
    void Close() override {
        ++generation_;
        network_.Forget(this);
    }

private:
    void Queue(std::function<void(TcpSocketHandler&)> event);

    FakeNetwork& network_;
    TcpSocketHandler* handler_ = nullptr;
    FakeServer server_;
    std::size_t request_ = 0;
    bool answered_ = false;
    int generation_ = 0;
};

inline std::unique_ptr<TcpSocket> FakeNetwork::NewSocket() {
    return std::make_unique<FakeSocket>(*this);
}

inline void FakeNetwork::Deliver() {
    std::deque<Pending> now;
    now.swap(pending_);
    for (Pending& item : now)
        item.event();
}

inline void FakeNetwork::Forget(TcpSocket* socket) {
    std::erase_if(pending_, [socket](const Pending& item) { return item.socket == socket; });
}

inline void FakeSocket::Queue(std::function<void(TcpSocketHandler&)> event) {
    network_.pending_.push_back({this, [this, event, generation = generation_] {
                                     if (handler_ && generation == generation_) event(*handler_);
                                 }});
}

inline void FakeSocket::Connect(const std::string& host, uint16_t port, bool encrypted) {
    Close();
    const std::string name = host + ":" + std::to_string(port);
    network_.connections.push_back(encrypted ? "tls:" + name : name);
    const auto found = network_.servers.find(name);
    server_ = found == network_.servers.end() ? FakeServer{.refuse = true} : found->second;
    answered_ = false;
    request_ = network_.requests.size();
    network_.requests.emplace_back();
    if (server_.refuse)
        Queue([](TcpSocketHandler& handler) { handler.OnError("Connection refused"); });
    else if (!server_.silent)
        Queue([](TcpSocketHandler& handler) { handler.OnConnected(); });
}

inline void FakeSocket::Send(std::string_view bytes) {
    network_.requests[request_] += bytes;
    if (answered_ || server_.answerSilently) return;
    answered_ = true;
    for (const std::string& chunk : server_.answer)
        Queue([chunk](TcpSocketHandler& handler) { handler.OnData(chunk); });
    if (server_.closeAfterAnswer) Queue([](TcpSocketHandler& handler) { handler.OnClosed(); });
}

} // namespace velmora::testing
