/*
 * Serves canned replies chosen by request path. A test registers an Answer, the client connects,
 * and the socket callbacks collect the request until its headers are complete, count a hit and
 * send the reply. Everything runs in the event loop of the owning thread, so a test has to keep
 * that loop running, for instance with QSignalSpy::wait, or no answer goes out.
 */
#pragma once

// A tiny HTTP/1.1 server on 127.0.0.1 for tests of network clients.
// Every answer closes its connection.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

class LoopbackHttpServer : public QObject
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray extraHeaders; // "Name: value\r\n" lines
    };

    LoopbackHttpServer()
    {
        // Port 0 lets the system pick a free one; port() reports it.
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { onData(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
    }
    void setAnswer(const QByteArray &path, const Answer &answer) { m_answers[path] = answer; }
    int hits(const QByteArray &path) const { return m_hits.value(path); }

private:
    void onData(QTcpSocket *s)
    {
        // A request may arrive in pieces, so the bytes so far are kept on the socket itself.
        QByteArray buffer = s->property("buffer").toByteArray() + s->readAll();
        s->setProperty("buffer", buffer);
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> first = buffer.left(buffer.indexOf("\r\n")).split(' ');
        const QByteArray path = first.size() > 1 ? first.at(1) : QByteArray("/");
        m_hits[path] += 1;
        const Answer a = m_answers.value(path, Answer{404, "not found", {}});
        QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nContent-Length: "
                         + QByteArray::number(a.body.size()) + "\r\nConnection: close\r\n" + a.extraHeaders
                         + "\r\n" + a.body;
        s->write(out);
        // Closes after the pending bytes are written, so the reply is not cut off.
        s->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QByteArray, Answer> m_answers;
    QHash<QByteArray, int> m_hits;
};
