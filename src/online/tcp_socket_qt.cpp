/*
 * Adapts QSslSocket to the TcpSocket interface: Connect opens a plain or TLS connection, and the
 * private slots turn Qt signals into handler calls. The closing_ flag is set by Close and cleared
 * by Connect, and it silences every notification from a connection that is being torn down.
 * Certificate errors are collected as they arrive and become one German message if the connection
 * then fails. A remote close reaches the handler as OnClosed and never as an error.
 */
#include "online/tcp_socket_qt.h"

#include <QSslConfiguration>
#include <QTimer>

namespace velmora {

QtTcpSocket::QtTcpSocket(const QList<QSslCertificate>& extraAuthorities) {
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    config.setProtocol(QSsl::TlsV1_2OrLater);
    // Authorities that are handed in replace the default trusted set instead of adding to it, so
    // only they are trusted.
    if (!extraAuthorities.isEmpty()) config.setCaCertificates(extraAuthorities);
    socket_.setSslConfiguration(config);
    connect(&socket_, &QSslSocket::connected, this, &QtTcpSocket::Connected);
    connect(&socket_, &QSslSocket::encrypted, this, [this] {
        if (handler_ && !closing_) handler_->OnConnected();
    });
    // The errors are only noted: a connection with a certificate error is never continued.
    connect(&socket_, &QSslSocket::sslErrors, this,
            [this](const QList<QSslError>& errors) { certificateErrors_ = errors; });
    connect(&socket_, &QSslSocket::readyRead, this, &QtTcpSocket::DataArrived);
    connect(&socket_, &QSslSocket::disconnected, this, &QtTcpSocket::Disconnected);
    connect(&socket_, &QSslSocket::errorOccurred, this, &QtTcpSocket::ErrorOccurred);
}

void QtTcpSocket::Connect(const std::string& host, uint16_t port, bool encrypted) {
    // Close sets closing_ before it aborts, so any signals the earlier connection emits during the
    // abort reach no handler. closing_ is cleared only after that.
    Close();
    closing_ = false;
    encrypted_ = encrypted;
    host_ = QString::fromStdString(host);
    // Errors noted for an earlier connection must not be blamed on this one.
    certificateErrors_.clear();
    if (!encrypted) {
        socket_.connectToHost(host_, port);
        return;
    }
    if (!QSslSocket::supportsSsl()) {
        // Told like every other failure: after the caller has returned, as a notification.
        QTimer::singleShot(0, this, [this] { Fail("Verschlüsselte Verbindungen (HTTPS) werden nicht unterstützt."); });
        return;
    }
    socket_.connectToHostEncrypted(host_, port);
}

void QtTcpSocket::Send(std::string_view bytes) {
    socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void QtTcpSocket::Close() {
    closing_ = true;
    socket_.abort();
}

void QtTcpSocket::Connected() {
    // An encrypted connection is only ready once its handshake has accepted the certificate.
    if (!encrypted_ && handler_ && !closing_) handler_->OnConnected();
}

void QtTcpSocket::DataArrived() {
    // readAll takes everything that is buffered, so one OnData call may carry several chunks or
    // only part of a response.
    const QByteArray data = socket_.readAll();
    if (handler_ && !closing_)
        handler_->OnData(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
}

void QtTcpSocket::Disconnected() {
    if (closing_ || !handler_) return;
    DataArrived(); // what was still buffered belongs before the close
    // The OnData call above may have closed the socket or cleared the handler, so both are checked
    // again before OnClosed.
    if (handler_ && !closing_) handler_->OnClosed();
}

void QtTcpSocket::ErrorOccurred(QAbstractSocket::SocketError error) {
    if (closing_ || !handler_) return;
    // The server closing after its answer is how every download ends.
    if (error == QAbstractSocket::RemoteHostClosedError) return;
    // Certificate errors noted by sslErrors say more than Qt's generic error text, so they are
    // reported in its place.
    if (!certificateErrors_.isEmpty()) {
        Fail(CertificateErrorText(certificateErrors_, host_));
        return;
    }
    Fail(socket_.errorString().toStdString());
}

void QtTcpSocket::Fail(const std::string& text) {
    if (closing_ || !handler_) return;
    handler_->OnError(text);
}

std::string CertificateErrorText(const QList<QSslError>& errors, const QString& host) {
    // Example: for HostNameMismatch and then SelfSignedCertificate on host example.org, the text
    // is this lead, the sentence naming example.org, and the untrusted-authority sentence. A later
    // CertificateUntrusted adds nothing because that reason is already present.
    std::string text = "Die verschlüsselte Verbindung wurde abgelehnt:";
    for (const QSslError& error : errors) {
        std::string reason;
        switch (error.error()) {
        case QSslError::HostNameMismatch:
            reason = " Das Zertifikat des Servers gilt nicht für " + host.toStdString() + ".";
            break;
        case QSslError::CertificateExpired:
            reason = " Das Zertifikat des Servers ist abgelaufen.";
            break;
        case QSslError::CertificateNotYetValid:
            reason = " Das Zertifikat des Servers ist noch nicht gültig.";
            break;
        case QSslError::SelfSignedCertificate:
        case QSslError::SelfSignedCertificateInChain:
        case QSslError::UnableToGetLocalIssuerCertificate:
        case QSslError::UnableToGetIssuerCertificate:
        case QSslError::UnableToVerifyFirstCertificate:
        case QSslError::CertificateUntrusted:
            reason = " Das Zertifikat des Servers stammt von keiner vertrauenswürdigen Stelle.";
            break;
        case QSslError::CertificateRevoked:
            reason = " Das Zertifikat des Servers wurde zurückgezogen.";
            break;
        default:
            reason = " Das Zertifikat des Servers ist ungültig (" + error.errorString().toStdString() + ").";
            break;
        }
        // One chain can fail the same way twice (a self-signed certificate is also untrusted).
        if (text.find(reason) == std::string::npos) text += reason;
    }
    return text;
}

} // namespace velmora
