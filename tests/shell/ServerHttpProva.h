#pragma once
#include <memory>
// A small HTTP server inside the test process, on the loopback interface
// only, for the downloads. It answers on the thread's event loop, which the
// synchronous download keeps running while it waits. Each path gets one
// behaviour; unknown paths get 404. It stops by itself after a minute at
// the latest, and when the object goes.

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace karvel::test
{

class ServerHttpProva
{
public:
    enum class Modo {
        Completa,       // 200 with the whole body
        NonTrovato,     // 404
        Muto,           // reads the request and never answers
        Interrotta,     // announces the whole body, sends half of it and hangs up
        SenzaLunghezza, // 200 without Content-Length, the body ended by closing
        Lenta,          // 200 with the whole body, one byte every 100 ms
    };

    ServerHttpProva()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *s = server_.nextPendingConnection()) {
                s->setParent(&server_);
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { leggi(s); });
            }
        });
        spegnimento_.setSingleShot(true);
        QObject::connect(&spegnimento_, &QTimer::timeout, [this] { server_.close(); });
        spegnimento_.start(60000);
    }
    ~ServerHttpProva() { server_.close(); }

    void offri(const QString &percorso, const QByteArray &corpo, Modo modo = Modo::Completa)
    {
        risposte_[percorso] = {modo, corpo};
    }

    // The address to write into KarvelServer.Txt.
    QString indirizzo() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    QUrl url(const QString &percorso) const { return QUrl(indirizzo() + percorso); }
    // Requests received per path.
    int richieste(const QString &percorso) const { return richieste_.value(percorso); }

private:
    struct Risposta {
        Modo modo = Modo::NonTrovato;
        QByteArray corpo;
    };

    void leggi(QTcpSocket *s)
    {
        QByteArray &buffer = buffer_[s];
        buffer += s->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> primaRiga = buffer.left(buffer.indexOf("\r\n")).split(' ');
        buffer_.remove(s);
        const QString percorso = primaRiga.size() >= 2 ? QString::fromLatin1(primaRiga[1]) : QString();
        ++richieste_[percorso];
        const Risposta r = risposte_.value(percorso);
        switch (r.modo) {
        case Modo::Completa:
            s->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                     QByteArray::number(r.corpo.size()) + "\r\nConnection: close\r\n\r\n" + r.corpo);
            s->disconnectFromHost();
            break;
        case Modo::SenzaLunghezza:
            s->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + r.corpo);
            s->disconnectFromHost();
            break;
        case Modo::NonTrovato:
            s->write("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nNot Found");
            s->disconnectFromHost();
            break;
        case Modo::Muto:
            break;
        case Modo::Lenta: {
            s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(r.corpo.size()) + "\r\n\r\n");
            auto *passo = new QTimer(s);
            auto inviati = std::make_shared<qsizetype>(0);
            QObject::connect(passo, &QTimer::timeout, s, [s, passo, inviati, corpo = r.corpo] {
                if (*inviati < corpo.size()) {
                    s->write(corpo.mid((*inviati)++, 1));
                } else {
                    passo->stop();
                    s->disconnectFromHost();
                }
            });
            passo->start(100);
            break;
        }
        case Modo::Interrotta:
            s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(r.corpo.size()) + "\r\n\r\n" +
                     r.corpo.left(r.corpo.size() / 2));
            s->flush();
            s->disconnectFromHost();
            break;
        }
    }

    QTcpServer server_;
    QTimer spegnimento_;
    QMap<QString, Risposta> risposte_;
    QMap<QString, int> richieste_;
    QMap<QTcpSocket *, QByteArray> buffer_;
};

} // namespace karvel::test
