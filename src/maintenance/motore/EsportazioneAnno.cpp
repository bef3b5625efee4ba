/*
 * Builds the fixed-width rows of the year export and keeps them in the window's work file.
 * caricaAnnata turns each draw of a storico range into a RecordAnnata whose head and per-wheel
 * cells are padded or cut to fixed widths by fisso. scrivi and leggi carry that layout to and from
 * the 179-byte records that FileRecord stores. The year entries made by vociAnni are parsed back
 * by voceAnnoDa, so both must keep the same 4/6/6 column split.
 */
#include "EsportazioneAnno.h"

#include "core/FileRecord.h"
#include "core/RigheEstrazione.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace karvel
{

namespace
{
constexpr int LarghezzaTesta = 14;
constexpr int LarghezzaCella = 15;

// Pads with blanks to exactly `larghezza` bytes and, since truncate is true, cuts longer text, so
// each piece has its fixed size.
QByteArray fisso(const QByteArray &testo, int larghezza)
{
    return testo.leftJustified(larghezza, ' ', true);
}
} // namespace

// Head and cells start as blanks, so the cell of a wheel that is not ticked is written as 15
// blanks.
RecordAnnata::RecordAnnata() : testa(LarghezzaTesta, ' ')
{
    celle.fill(QByteArray(LarghezzaCella, ' '));
}

// `p` must hold at least Lunghezza bytes: cell j starts at 14 + 15*j, so cell 10 starts at 164 and
// ends at 179.
void RecordAnnata::scrivi(char *p) const
{
    const QByteArray t = fisso(testa, LarghezzaTesta);
    std::copy(t.begin(), t.end(), p);
    for (std::size_t j = 0; j < celle.size(); ++j) {
        const QByteArray c = fisso(celle[j], LarghezzaCella);
        std::copy(c.begin(), c.end(), p + LarghezzaTesta + static_cast<qsizetype>(j) * LarghezzaCella);
    }
}

RecordAnnata RecordAnnata::leggi(const char *p)
{
    RecordAnnata r;
    // Raw bytes are copied, blanks included, so a record whose fields were already full width
    // reads back equal to the one written.
    r.testa = QByteArray(p, LarghezzaTesta);
    for (std::size_t j = 0; j < r.celle.size(); ++j)
        r.celle[j] = QByteArray(p + LarghezzaTesta + static_cast<qsizetype>(j) * LarghezzaCella, LarghezzaCella);
    return r;
}

QByteArray testaAnnata(const RecordEstrazione &r)
{
    // A 10-character date plus the year number right-aligned in 4 gives the 14 bytes of
    // LarghezzaTesta.
    return fisso(r.data, 10) + QByteArray::number(r.numeroAnno).rightJustified(4, ' ', true);
}

QByteArray cellaAnnata(const RecordEstrazione &r, int ruota)
{
    // Number p goes at 3*(p-1), at offsets 0, 3, 6, 9 and 12, two characters each, and the blanks
    // between them stay. The caller appends one blank to reach 15.
    QByteArray c(LarghezzaTesta, ' ');
    for (int p = 1; p <= NumeriPerRuota; ++p)
        c.replace(3 * (p - 1), 2, QByteArray::number(r.numero(ruota, p)).rightJustified(2, ' ', true));
    return c;
}

std::vector<RecordAnnata> caricaAnnata(const Estrazioni &archivio, int primo, int ultimo,
                                       const std::array<bool, NumeroRuote> &ruote)
{
    std::vector<RecordAnnata> out;
    // Storico numbers are clamped to 1..archive size. When primo ends up above ultimo, the loop
    // does not run and the result is empty.
    primo = std::max(primo, 1);
    ultimo = std::min(ultimo, static_cast<int>(archivio.size()));
    for (int s = primo; s <= ultimo; ++s) {
        const RecordEstrazione &e = archivio[static_cast<std::size_t>(s - 1)];
        RecordAnnata r;
        r.testa = testaAnnata(e);
        // `l` counts only the ticked wheels, so they pack into the leading cells.
        std::size_t l = 0;
        for (int w = 1; w <= NumeroRuote; ++w)
            if (ruote[static_cast<std::size_t>(w - 1)])
                r.celle[l++] = cellaAnnata(e, w) + ' ';
        out.push_back(r);
    }
    return out;
}

std::array<QString, NumeroRuote> intestazioniAnnata(const std::array<bool, NumeroRuote> &ruote)
{
    std::array<QString, NumeroRuote> out;
    std::size_t j = 0;
    for (int w = 1; w <= NumeroRuote; ++w)
        if (ruote[static_cast<std::size_t>(w - 1)])
            out[j++] = nomeRuotaAnnata(w);
    return out;
}

QStringList vociAnni(const std::vector<RecordAnno> &anni)
{
    QStringList out;
    // Walks `anni` from its last entry back to its first. The year is left-aligned in 4 and the
    // storico numbers are right-aligned in 6: year "2001", 5 and 12 give "2001     5    12".
    for (auto it = anni.rbegin(); it != anni.rend(); ++it)
        out << QStringLiteral("%1%2%3").arg(QString::fromLatin1(it->anno).left(4), -4).arg(it->primo, 6).arg(it->ultimo, 6);
    return out;
}

VoceAnno voceAnnoDa(const QString &voce)
{
    // Reads back the columns vociAnni writes: 0..3 the year, 4..9 primo, 10..15 ultimo.
    return {voce.left(4), valoreNumerico(voce.mid(4, 6)), valoreNumerico(voce.mid(10, 6))};
}

QString codaVersioneAnnate(const std::vector<RecordAnno> &anni)
{
    // Empty when there is no year record.
    return anni.empty() ? QString() : QLatin1Char(' ') + QString::fromLatin1(anni.back().anno);
}

EsitoScrittura scriviAnnataTemporanea(const CartellaProgramma &cartella, const std::vector<RecordAnnata> &annata)
{
    // The same record length is used when writing, reading and deleting, so the work file reads
    // back record by record.
    FileRecord file(cartella.percorso(FileAnnataTemporaneo), RecordAnnata::Lunghezza);
    return file.scriviTutto(codificaTutti(annata));
}

std::vector<RecordAnnata> leggiAnnataTemporanea(const CartellaProgramma &cartella)
{
    return FileRecord(cartella.percorso(FileAnnataTemporaneo), RecordAnnata::Lunghezza).leggiRecords<RecordAnnata>();
}

void eliminaAnnataTemporanea(const CartellaProgramma &cartella)
{
    FileRecord(cartella.percorso(FileAnnataTemporaneo), RecordAnnata::Lunghezza).elimina();
}

QString percorsoEsportazioneAnno(const CartellaProgramma &cartella, const QString &anno)
{
    return cartella.percorso(CartellaProgramma::Stampe + QStringLiteral("/Estrazioni ") + anno + QStringLiteral(".Txt"));
}

} // namespace karvel
