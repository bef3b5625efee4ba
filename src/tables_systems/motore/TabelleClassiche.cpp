/*
 * Turns the group statistics file into the classic tables' lists and into per-wheel rows of
 * figures. The `Tabelle` array gives each table code its list caption, its heading and the range
 * of records that holds its groups. Every public query goes through `tabella()`, so an unknown
 * code gives an empty text, an empty list or false. `CaricaListaTabelle` ends each list line with
 * its record number, and `recordDaRigaTabella` reads that number back, so the two must keep the
 * same layout. `VisTabella` turns one group record into twelve wheel rows for one play kind,
 * taking the current delay from the number of archived draws.
 */
#include "TabelleClassiche.h"

#include "core/Dominio.h"
#include "core/FileRecord.h"
#include "core/RigheEstrazione.h"

#include <algorithm>

namespace karvel
{

namespace
{

// One entry of the list of tables: its code, plus the first and last record of its groups,
// numbered from 1 and both included.
struct Tabella {
    int codice;
    const char *voce;         // item of the list of tables
    const char *intestazione; // heading above the groups
    int primo, ultimo;        // records of the groups
};

// The tables in the order of the list of tables.
constexpr std::array<Tabella, 13> Tabelle{{
    {11, "Ambi complementari", "Ambi complementari:", 101, 144},
    {12, "Ambi diametrali", "Ambi diametrali:", 145, 189},
    {13, "Ambi gemelli", "Ambi gemelli:", 190, 217},
    {14, "Ambi simmetrici", "Ambi simmetrici:", 218, 262},
    {15, "Ambi vertibili", "Ambi vertibili:", 263, 290},
    {1, "Cadenze", "Cadenze:", 1, 10},
    {2, "Decine", "Decine:", 11, 19},
    {4, "Figure", "Figure:", 20, 28},
    {5, "Gemelli", "Numeri gemelli:", 29, 29},
    {6, "Radicali", "Radicali:", 30, 37},
    {9, "Cinquine pentagonali", "Cinquine pentagonali:", 53, 70},
    {10, "Sestine esagonali", "Sestine esagonali:", 38, 52},
    {8, "Terzine simmetriche", "Terzine simmetriche:", 71, 100},
}};

// A linear search over the thirteen entries. The pointer it returns points into the static array,
// so it stays valid for the whole program; an unknown code gives nullptr.
const Tabella *tabella(int codice)
{
    for (const Tabella &t : Tabelle)
        if (t.codice == codice)
            return &t;
    return nullptr;
}

// The text of the k-th line (from 0) of a table whose texts are not read from the file.
QString testoGruppo(int codice, int k)
{
    // k is the offset of the record from the table's first record. Code 1 shows k itself ("Cadenza
    // 0" for record 1), and code 2 gives "Decina 01" for k=0 and "Decina 30" for k=3. The others
    // count from 1. The pair codes 11..15 reach the default, but CaricaListaTabelle never sends
    // them here.
    switch (codice) {
    case 1:
        return QStringLiteral("Cadenza  %1").arg(k);
    case 2:
        return k == 0 ? QStringLiteral("Decina 01") : QStringLiteral("Decina %1").arg(10 * k);
    case 4:
        return QStringLiteral("Figura %1").arg(k + 1);
    case 5:
        return QStringLiteral("Gemelli");
    case 6:
        return QStringLiteral("Radicale %1").arg(k + 1);
    case 8:
        return QStringLiteral("Terzina %1").arg(k + 1);
    case 9:
        return QStringLiteral("Cinquina %1").arg(k + 1);
    case 10:
        return QStringLiteral("Sestina %1").arg(k + 1);
    default:
        return QString();
    }
}

QString conSegno(int v)
{
    // Non-negative values get a leading blank where negatives have their minus, so columns line
    // up: 7 gives " 7", and -3 gives "-3".
    return v < 0 ? QString::number(v) : QLatin1Char(' ') + QString::number(v);
}

QStringList avvisoGruppi(const QString &stato)
{
    // Three lines: the file's name with its state, the advice, and an empty third line.
    return {QStringLiteral("Il file delle statistiche dei gruppi %1 %2").arg(CartellaProgramma::StatisticheGruppi, stato),
            QStringLiteral("E' necessario eseguire la funzione <Ricostruzione base dati>."), QString()};
}

} // namespace

DatiGruppi decodificaDatiGruppi(const QByteArray &bytes)
{
    DatiGruppi dati;
    // An empty file, or one that is not a whole number of records, decodes to no groups at all.
    if (bytes.isEmpty() || bytes.size() % RecordGruppo::Lunghezza != 0) {
        dati.avviso = avvisoGruppi(QStringLiteral("è mancante o danneggiato."));
        return dati;
    }
    dati.gruppi = decodificaTutti<RecordGruppo>(bytes);
    // A short file keeps the records it has, so callers must accept fewer than 290 groups.
    if (dati.gruppi.size() < NumeroGruppiClassici)
        dati.avviso = avvisoGruppi(QStringLiteral("è incompleto: mancano dei gruppi."));
    return dati;
}

DatiGruppi caricaDatiGruppi(const CartellaProgramma &cartella)
{
    return decodificaDatiGruppi(fileDi<RecordGruppo>(cartella.percorso(CartellaProgramma::StatisticheGruppi)).leggiTutto());
}

UltimaEstrazione leggiUltimaEstrazione(const CartellaProgramma &cartella)
{
    const FileRecord archivio = fileDi<RecordEstrazione>(cartella.percorso(CartellaProgramma::Archivio));
    UltimaEstrazione u;
    // With no archived draw, storico stays 0 and the date stays empty.
    u.storico = archivio.conteggio();
    if (u.storico > 0)
        u.data = RecordEstrazione::leggi(archivio.leggi(u.storico).constData()).dataTesto();
    return u;
}

QString captionPeriodoAnalisi(const UltimaEstrazione &ultima)
{
    // Because conSegno pads with a blank, a positive count appears after two blanks ("n°  7370").
    return QStringLiteral("Analisi dalla estrazione n° 1 del 07/01/1939 alla estrazione n° ") + conSegno(ultima.storico) +
           QStringLiteral(" del ") + ultima.data;
}

bool codiceTabellaValido(int codice)
{
    return tabella(codice) != nullptr;
}

QString intestazioneTabella(int codice)
{
    const Tabella *t = tabella(codice);
    return t ? QString::fromUtf8(t->intestazione) : QString();
}

QStringList CaricaListaTabelle(int codice, const std::vector<RecordGruppo> &gruppi)
{
    QStringList righe;
    const Tabella *t = tabella(codice);
    if (!t)
        return righe;
    const int presenti = static_cast<int>(gruppi.size());
    // Stops at the table's last record or at the last record present, whichever comes first. With
    // 150 records, table 12 (145..189) lists only 145..150.
    for (int r = t->primo; r <= t->ultimo && r <= presenti; ++r) {
        // The pair tables (codes 11 and up) take their text from the record, trimmed, inside "Ambo
        // <…>". The other tables compute it from the offset.
        const QString testo =
            codice >= 11
                ? QStringLiteral("Ambo <%1>").arg(QString::fromLatin1(gruppi[static_cast<std::size_t>(r - 1)].testo).trimmed())
                : testoGruppo(codice, r - t->primo);
        // The record number is right-aligned in 20 characters, so the last three characters hold
        // it, padded with blanks below 100 (record 7 ends in "  7"); recordDaRigaTabella depends
        // on this.
        righe << testo + QStringLiteral("%1").arg(r, 20);
    }
    return righe;
}

int recordDaRigaTabella(const QString &riga)
{
    // Works only while record numbers have at most three digits, as every range in Tabelle does.
    return valoreNumerico(riga.right(3));
}

QStringList vociTabelleSelezionabili()
{
    QStringList voci;
    for (const Tabella &t : Tabelle)
        voci << QString::fromUtf8(t.voce);
    return voci;
}

int codiceVoceTabella(int riga)
{
    // The argument is a position in the order of the list, not a table code.
    return riga >= 0 && riga < static_cast<int>(Tabelle.size()) ? Tabelle[static_cast<std::size_t>(riga)].codice : -1;
}

int sorteMassimaGruppo(const RecordGruppo &gruppo)
{
    // Clamps the stored count to 0..5, so 3 numbers give 3 and 6 give 5.
    return std::clamp<int>(gruppo.quantita, 0, 5);
}

std::array<QString, 4> RigaRisultatoGruppo::testi() const
{
    return {conSegno(frequenza), conSegno(ritardo), conSegno(ritardoStorico), QString::number(differenza)};
}

std::array<RigaRisultatoGruppo, 12> VisTabella(const RecordGruppo &gruppo, int sorte, int estrazioni)
{
    std::array<RigaRisultatoGruppo, 12> righe{};
    // The play kind is clamped before it is used to read the record, so 0 reads as 1 and 7 reads
    // as 5.
    sorte = std::clamp(sorte, 1, 5);
    for (int i = 0; i < 12; ++i) {
        RigaRisultatoGruppo &r = righe[static_cast<std::size_t>(i)];
        // i is the wheel index as the record stores it: 0 for all ten wheels together, 11 for
        // NAZIONALE.
        r.frequenza = gruppo.valore(i, sorte, RecordGruppo::Frequenza);
        // NAZIONALE keeps its last hit counted from its own first draw.
        const long long ultima = static_cast<long long>(gruppo.valore(i, sorte, RecordGruppo::UltimaUscita)) +
                                 (i == RuotaNazionale ? BaseNazionale : 0);
        // The subtraction is done in long long and clamped to the int range. With 7370 draws and a
        // last hit at 7360, the delay is 10.
        r.ritardo = static_cast<int>(std::clamp<long long>(estrazioni - ultima, INT32_MIN, INT32_MAX));
        r.ritardoStorico = gruppo.valore(i, sorte, RecordGruppo::RitardoMassimo);
        // Current delay minus historic delay, widened first so it cannot overflow; it is negative
        // below the record. A delay of 10 against 25 gives -15.
        r.differenza =
            static_cast<int>(std::clamp<long long>(static_cast<long long>(r.ritardo) - r.ritardoStorico, INT32_MIN, INT32_MAX));
    }
    return righe;
}

QString nomeRigaTabella(int ruota)
{
    // Index 0 gets its own caption; every other index takes the wheel's name.
    return ruota == 0 ? QStringLiteral("TUTTE LE RUOTE") : nomeRuota(ruota);
}

} // namespace karvel
