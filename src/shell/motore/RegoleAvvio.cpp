/*
 * Start-up rules that need no window: the download server read from the first line of a text file,
 * addresses built on that server, the keep rule of a downloaded archive copy, and the first item
 * of the FTP command file.
 */
#include "RegoleAvvio.h"

#include "core/Record.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace karvel
{

namespace
{

QString primaRiga(const QByteArray &contenuto)
{
    QStringDecoder decoder("windows-1252");
    const QString testo = decoder(contenuto);
    const qsizetype fine = testo.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return fine < 0 ? testo : testo.left(fine);
}

} // namespace

std::optional<QUrl> serverDaTesto(const QByteArray &contenuto)
{
    const QUrl url(primaRiga(contenuto).trimmed(), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (schema != QLatin1String("http") && schema != QLatin1String("https")))
        return std::nullopt;
    return url;
}

std::optional<QUrl> serverDownload(const CartellaProgramma &cartella)
{
    QFile file(cartella.percorso(FileServer));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return serverDaTesto(file.read(4096));
}

QUrl indirizzoSulServer(const QUrl &server, const QString &percorso)
{
    QUrl url = server;
    QString base = server.path();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + percorso);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

bool copiaDaTenere(qint64 dimensioneCopia, qint64 dimensioneArchivio)
{
    const qint64 l = RecordEstrazione::Lunghezza;
    // With 128-byte records, a 384-byte copy (3 draws) is kept over a 300-byte archive but not
    // over a 384-byte one. A 300-byte copy is never kept.
    if (dimensioneCopia <= 0 || dimensioneCopia % l != 0)
        return false;
    // More whole records than the archive's length in records, a partial
    // record of the archive counting as its fraction.
    return dimensioneCopia > dimensioneArchivio;
}

QString primoElemento(const QByteArray &contenuto)
{
    const QString riga = primaRiga(contenuto).trimmed();
    // A quoted item runs to the next quote, commas inside it included; with no closing quote it
    // runs to the end of the line.
    if (riga.startsWith(QLatin1Char('"'))) {
        const qsizetype chiusa = riga.indexOf(QLatin1Char('"'), 1);
        return chiusa < 0 ? riga.mid(1) : riga.mid(1, chiusa - 1);
    }
    const qsizetype virgola = riga.indexOf(QLatin1Char(','));
    return (virgola < 0 ? riga : riga.left(virgola)).trimmed();
}

} // namespace karvel
