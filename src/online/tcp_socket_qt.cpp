#include "online/tcp_socket_qt.h"

namespace velmora {

QtTcpSocket::QtTcpSocket() {
    connect(&socket_, &QTcpSocket::connected, this, [this] {
        if (handler_) handler_->OnConnected();
    });
    connect(&socket_, &QTcpSocket::readyRead, this, &QtTcpSocket::DataArrived);
    connect(&socket_, &QTcpSocket::disconnected, this, &QtTcpSocket::Disconnected);
    connect(&socket_, &QTcpSocket::errorOccurred, this, &QtTcpSocket::ErrorOccurred);
}

void QtTcpSocket::Connect(const std::string& host, uint16_t port) {
    Close();
    closing_ = false;
    socket_.connectToHost(QString::fromStdString(host), port);
}

void QtTcpSocket::Send(std::string_view bytes) {
    socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void QtTcpSocket::Close() {
    closing_ = true;
    socket_.abort();
}

void QtTcpSocket::DataArrived() {
    const QByteArray data = socket_.readAll();
    if (handler_ && !closing_)
        handler_->OnData(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
}

void QtTcpSocket::Disconnected() {
    if (closing_ || !handler_) return;
    DataArrived(); // what was still buffered belongs before the close
    if (handler_) handler_->OnClosed();
}

void QtTcpSocket::ErrorOccurred(QAbstractSocket::SocketError error) {
    if (closing_ || !handler_) return;
    // The server closing after its answer is how every download ends.
    if (error == QAbstractSocket::RemoteHostClosedError) return;
    handler_->OnError(socket_.errorString().toStdString());
}

} // namespace velmora
