// The TCP socket of the game's network code, on QTcpSocket. Its notifications come as Qt signals on the
// user-interface thread; the peer closing the connection is a close, not an error.
#pragma once

#include <QObject>
#include <QTcpSocket>

#include "online/tcp_socket.h"

namespace velmora {

class QtTcpSocket final : public QObject, public TcpSocket {
    Q_OBJECT

public:
    QtTcpSocket();
    void SetHandler(TcpSocketHandler* handler) override { handler_ = handler; }
    void Connect(const std::string& host, uint16_t port) override;
    void Send(std::string_view bytes) override;
    void Close() override;

private:
    void DataArrived();
    void Disconnected();
    void ErrorOccurred(QAbstractSocket::SocketError error);

    QTcpSocket socket_;
    TcpSocketHandler* handler_ = nullptr;
    bool closing_ = false;
};

class QtTcpSocketFactory final : public TcpSocketFactory {
public:
    std::unique_ptr<TcpSocket> NewSocket() override { return std::make_unique<QtTcpSocket>(); }
};

} // namespace velmora
