/*
 * Encodes and decodes the version record. Each text is stored as a length slot followed by one
 * slot per byte, holding the byte's Windows-1252 code plus a shift. The shift is the record's own
 * field, or the built-in amount when that field is 0. decodificaVersione reads the raw slots with
 * RecordVersione::leggi and turns them back into trimmed texts; codificaVersione builds the record
 * that decodes to the given texts.
 */
#include "FileVersione.h"

#include "core/Bytes.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QUrl>

namespace karvel
{

using bytes::leggiI16;
using bytes::scriviI16;

// Six version slots, 65 address slots and the shift, two bytes each: 72 values fill the 144 bytes
// of Lunghezza.
void RecordVersione::scrivi(char *p) const
{
    for (int16_t v : versione) {
        scriviI16(p, v);
        p += 2;
    }
    for (int16_t v : indirizzo) {
        scriviI16(p, v);
        p += 2;
    }
    scriviI16(p, spostamento);
}

// Reads back in the same order as scrivi. `p` must hold 144 bytes, which decodificaVersione checks
// before calling.
RecordVersione RecordVersione::leggi(const char *p)
{
    RecordVersione r;
    for (int16_t &v : r.versione) {
        v = leggiI16(p);
        p += 2;
    }
    for (int16_t &v : r.indirizzo) {
        v = leggiI16(p);
        p += 2;
    }
    r.spostamento = leggiI16(p);
    return r;
}

namespace
{

// Rejecting a length outside 0..massimo also keeps every index k within the array, whose size is
// massimo + 1. With shift 7, a stored 56 gives code 49, the character '1'.
template <std::size_t N> std::optional<QString> testoSpostato(const std::array<int16_t, N> &campo, int massimo, int spostamento)
{
    const int n = campo[0];
    if (n < 0 || n > massimo)
        return std::nullopt;
    QByteArray byte;
    for (int k = 1; k <= n; ++k) {
        const int codice = campo[static_cast<std::size_t>(k)] - spostamento;
        if (codice < 0 || codice > 255)
            return std::nullopt;
        byte.append(static_cast<char>(codice));
    }
    QStringDecoder decoder("windows-1252");
    return QString(decoder(byte)).trimmed();
}

template <std::size_t N> void scriviSpostato(std::array<int16_t, N> &campo, const QString &testo, int massimo, int spostamento)
{
    QStringEncoder encoder("windows-1252");
    const QByteArray byte = encoder(testo.left(massimo));
    campo[0] = static_cast<int16_t>(byte.size());
    for (qsizetype k = 0; k < byte.size(); ++k)
        campo[static_cast<std::size_t>(k + 1)] = static_cast<int16_t>(static_cast<unsigned char>(byte[k]) + spostamento);
}

} // namespace

std::optional<DatiVersione> decodificaVersione(const QByteArray &file, int spostamentoIncorporato)
{
    if (file.size() < RecordVersione::Lunghezza)
        return std::nullopt;
    const RecordVersione r = RecordVersione::leggi(file.constData());
    const int spostamento = r.spostamento != 0 ? r.spostamento : spostamentoIncorporato;
    const auto versione = testoSpostato(r.versione, RecordVersione::MassimoVersione, spostamento);
    if (!versione)
        return std::nullopt;
    const auto indirizzo = testoSpostato(r.indirizzo, RecordVersione::MassimoIndirizzo, spostamento);
    if (!indirizzo)
        return std::nullopt;
    return DatiVersione{*versione, *indirizzo};
}

RecordVersione codificaVersione(const QString &versione, const QString &indirizzo, int spostamento, int spostamentoIncorporato)
{
    RecordVersione r;
    // The record stores the shift as given, so 0 stays 0 and the reader falls back to its built-in
    // amount. The slots are encoded with the effective amount, so decoding with the same built-in
    // amount gives the texts back.
    r.spostamento = static_cast<int16_t>(spostamento);
    const int effettivo = spostamento != 0 ? spostamento : spostamentoIncorporato;
    scriviSpostato(r.versione, versione, RecordVersione::MassimoVersione, effettivo);
    scriviSpostato(r.indirizzo, indirizzo, RecordVersione::MassimoIndirizzo, effettivo);
    return r;
}

bool versioneNuova(const QString &disponibile, const QString &installata)
{
    return QString::compare(disponibile, installata, Qt::CaseSensitive) > 0;
}

bool indirizzoScaricabile(const QString &indirizzo)
{
    const QUrl url(indirizzo, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString schema = url.scheme().toLower();
    return schema == QLatin1String("http") || schema == QLatin1String("https");
}

QString testoNuovaVersione(const QString &disponibile)
{
    return QStringLiteral("Karvel ") + disponibile + QStringLiteral(" disponibile. Click qui per il download!");
}

QString testoNessunAggiornamento()
{
    return QStringLiteral("Nessun aggiornamento del programma disponibile.");
}

} // namespace karvel
