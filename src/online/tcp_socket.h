// The game's one way onto the network: an event-driven TCP connection, plain or encrypted with TLS. The
// window's adapter runs it on the user-interface thread; its notifications arrive while the waiting code lets
// window events run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace velmora {

class TcpSocketHandler {
public:
    virtual ~TcpSocketHandler() = default;
    // The connection stands; an encrypted one only after the server's certificate was accepted.
    virtual void OnConnected() = 0;
    virtual void OnData(std::string_view data) = 0;
    // The peer closed the connection (after all its data has been delivered).
    virtual void OnClosed() = 0;
    // A refused connection, an unknown host, a broken connection, a certificate that was not accepted; the text
    // is for the log.
    virtual void OnError(const std::string& text) = 0;
};

class TcpSocket {
public:
    virtual ~TcpSocket() = default;
    virtual void SetHandler(TcpSocketHandler* handler) = 0;
    // Closes any earlier connection first. An encrypted connection checks the server's certificate against
    // the trusted authorities and the host name; there is no way to skip that.
    virtual void Connect(const std::string& host, uint16_t port, bool encrypted) = 0;
    virtual void Send(std::string_view bytes) = 0;
    // Ends the connection without further notifications.
    virtual void Close() = 0;
};

// Makes a fresh socket for each download or report.
class TcpSocketFactory {
public:
    virtual ~TcpSocketFactory() = default;
    virtual std::unique_ptr<TcpSocket> NewSocket() = 0;
};

} // namespace velmora
