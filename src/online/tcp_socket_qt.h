// The TCP socket of the game's network code, on QSslSocket: plain, or encrypted with TLS and the server's
// certificate checked against the system's trusted authorities and the host name. Its notifications come as
// Qt signals on the user-interface thread; the peer closing the connection is a close, not an error.
#pragma once

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QSslSocket>

#include "online/tcp_socket.h"

namespace velmora {

class QtTcpSocket final : public QObject, public TcpSocket {
    Q_OBJECT

public:
    explicit QtTcpSocket(const QList<QSslCertificate>& extraAuthorities = {});
    void SetHandler(TcpSocketHandler* handler) override { handler_ = handler; }
    void Connect(const std::string& host, uint16_t port, bool encrypted) override;
    void Send(std::string_view bytes) override;
    void Close() override;

private:
    void Connected();
    void DataArrived();
    void Disconnected();
    void ErrorOccurred(QAbstractSocket::SocketError error);
    void Fail(const std::string& text);

    QSslSocket socket_;
    TcpSocketHandler* handler_ = nullptr;
    QString host_;
    bool encrypted_ = false;
    bool closing_ = false;
    QList<QSslError> certificateErrors_;
};

// The game trusts the system's certificate store alone. The tests hand in the authority of their own local
// TLS server; they then trust that one only.
class QtTcpSocketFactory final : public TcpSocketFactory {
public:
    QtTcpSocketFactory() = default;
    explicit QtTcpSocketFactory(QList<QSslCertificate> testAuthorities) : extra_(std::move(testAuthorities)) {}
    std::unique_ptr<TcpSocket> NewSocket() override { return std::make_unique<QtTcpSocket>(extra_); }

private:
    QList<QSslCertificate> extra_;
};

// Why a certificate was refused, in German for the log and the player.
std::string CertificateErrorText(const QList<QSslError>& errors, const QString& host);

} // namespace velmora
