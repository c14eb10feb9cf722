/*
 * Serves canned HTTP answers on the loopback. Each accepted socket gathers its bytes in a dynamic
 * property until the blank line that ends the headers. It then gets the next answer in order, or a
 * 404 once the answers run out, and its path is recorded. Sockets are children of the server and
 * delete themselves on disconnect.
 */
#include "canned_http_server.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace bagquote::testing {

CannedHttpServer::CannedHttpServer() {
    connect(&server_, &QTcpServer::newConnection, this, &CannedHttpServer::takeConnection);
    // No port is given, so the system picks a free one, and url() reads it back.
    server_.listen(QHostAddress::LocalHost);
}

QUrl CannedHttpServer::url(const QString& path) const {
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(server_.serverPort());
    url.setPath(path);
    return url;
}

CannedHttpServer::Answer CannedHttpServer::whole(int status, const QByteArray& body,
                                                 const QByteArray& extraHeaders) {
    // For example, whole(200, "{}") gives "HTTP/1.1 200 Canned\r\nContent-Length: 2\r\nConnection:
    // close\r\n\r\n{}". Each line in extraHeaders must end in its own \r\n.
    return {"HTTP/1.1 " + QByteArray::number(status) +
            " Canned\r\nContent-Length: " + QByteArray::number(body.size()) +
            "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body};
}

void CannedHttpServer::takeConnection() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answerOnceAsked(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void CannedHttpServer::answerOnceAsked(QTcpSocket* socket) {
    // A GET has no body: its request ends with the blank line after the headers.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    // Bytes read after the answer, as on a socket kept open, are still gathered but never answered
    // again.
    if (!request.contains("\r\n\r\n") || socket->property("answered").toBool()) return;
    socket->setProperty("answered", true);
    const Answer answer = requestsSeen_ < answers_.size()
                              ? answers_.at(requestsSeen_)
                              : whole(404, "no answer left for this request");
    ++requestsSeen_;
    // "GET /prices.json HTTP/1.1": the second word.
    pathsAsked_.append(request.left(request.indexOf("\r\n")).split(' ').value(1));
    socket->write(answer.bytes);
    if (answer.hangUp) socket->disconnectFromHost();  // after the bytes are written
}

}  // namespace bagquote::testing
