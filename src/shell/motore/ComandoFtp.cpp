/*
 * Reads the FTP command from a text file in the program folder, decoding it as Windows-1252 and
 * keeping only its first item.
 */
#include "ComandoFtp.h"

#include <QFile>
#include <QStringDecoder>

namespace karvel
{

QString primoElementoTesto(const QByteArray &contenuto)
{
    QStringDecoder decodifica("windows-1252");
    const QString testo = decodifica.decode(contenuto);
    qsizetype k = 0;
    while (k < testo.size() && (testo[k] == QLatin1Char(' ') || testo[k] == QLatin1Char('\t')))
        ++k;
    // A quoted item keeps its inner text untrimmed and drops whatever follows the closing quote;
    // with no closing quote it runs to the end of the text.
    if (k < testo.size() && testo[k] == QLatin1Char('"')) {
        const qsizetype fine = testo.indexOf(QLatin1Char('"'), k + 1);
        return testo.mid(k + 1, fine < 0 ? -1 : fine - k - 1);
    }
    qsizetype fine = k;
    // An unquoted item stops at a comma or line end and is then trimmed, so "ftp -s ,x" gives "ftp
    // -s".
    while (fine < testo.size() && testo[fine] != QLatin1Char(',') && testo[fine] != QLatin1Char('\r') &&
           testo[fine] != QLatin1Char('\n'))
        ++fine;
    return testo.mid(k, fine - k).trimmed();
}

std::optional<QString> comandoFtpDaFile(const CartellaProgramma &cartella)
{
    if (!cartella.esiste(FileComandoFtp))
        return std::nullopt;
    QFile f(cartella.percorso(FileComandoFtp));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString comando = primoElementoTesto(f.readAll());
    if (comando.isEmpty())
        return std::nullopt;
    return comando;
}

} // namespace karvel
