#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace bagquote::testing {

// An HTTP server on the loopback that answers each request with the next of its canned answers,
// sent as given: enough of HTTP to serve price books well and badly.
class CannedHttpServer final : public QObject {
    Q_OBJECT

public:
    struct Answer {
        QByteArray bytes;    // the status line, the headers and the body
        bool hangUp = true;  // close the connection once sent; else keep it open, silent
    };

    CannedHttpServer();  // listening on 127.0.0.1, on a free port

    bool isListening() const { return server_.isListening(); }
    void stopListening() { server_.close(); }
    // The server's address, for a path on it.
    QUrl url(const QString& path = QStringLiteral("/prices.json")) const;

    // The answers to the coming requests, in order; a request beyond them gets a 404.
    void setAnswers(QList<Answer> answers) { answers_ = std::move(answers); }
    int requestsSeen() const { return requestsSeen_; }
    // The path of each request seen, in order ("/prices.json").
    const QList<QByteArray>& pathsAsked() const { return pathsAsked_; }

    // A whole answer with the status and the body, its length announced.
    static Answer whole(int status, const QByteArray& body,
                        const QByteArray& extraHeaders = QByteArray());

private:
    void takeConnection();
    void answerOnceAsked(QTcpSocket* socket);

    QTcpServer server_;
    QList<Answer> answers_;
    int requestsSeen_ = 0;
    QList<QByteArray> pathsAsked_;
};

}  // namespace bagquote::testing
