/*
 * Builds the analytic board. Walking back from a chosen draw, each row shows the numbers met on a
 * wheel for the first time in the walk, until every number of every wheel in play has been placed.
 * RigaTabellone is a fixed-size record, holding a 2-byte distance, a head text and one cell per
 * wheel, that is written to and read from a temporary record file. The other helpers list the
 * draws to choose from, order the rows, colour cells by how many numbers they hold, and export the
 * board as text in the Stampe folder.
 */
#include "TabelloneAnalitico.h"

#include "core/Bytes.h"
#include "core/FileRecord.h"
#include "core/FileTesto.h"
#include "core/RigheEstrazione.h"

#include <algorithm>

namespace karvel
{

namespace
{

const QByteArray kCellaVuota(LarghezzaCellaTabellone, ' ');

QByteArray aDestra(int valore, int larghezza)
{
    // Values wider than larghezza are kept whole rather than cut.
    return QByteArray::number(valore).rightJustified(larghezza, ' ');
}

} // namespace

// The head and all cells start as spaces, so a wheel cell that is never set is written blank.
RigaTabellone::RigaTabellone() : testa(LarghezzaTestaTabellone, ' ')
{
    celle.fill(kCellaVuota);
}

void RigaTabellone::scrivi(char *p) const
{
    // Byte layout: the distance at offset 0 in 2 bytes, the head at offset 2, and cell j at 2 +
    // head width + j*cell width. leggi uses the same offsets.
    bytes::scriviI16(p, distanza);
    // left() keeps each text within its field width.
    bytes::scriviTesto(p + 2, LarghezzaTestaTabellone, testa.left(LarghezzaTestaTabellone));
    for (std::size_t j = 0; j < celle.size(); ++j)
        bytes::scriviTesto(p + 2 + LarghezzaTestaTabellone + static_cast<qsizetype>(j) * LarghezzaCellaTabellone,
                           LarghezzaCellaTabellone, celle[j].left(LarghezzaCellaTabellone));
}

RigaTabellone RigaTabellone::leggi(const char *p)
{
    RigaTabellone r;
    r.distanza = bytes::leggiI16(p);
    r.testa = bytes::leggiTesto(p + 2, LarghezzaTestaTabellone);
    for (std::size_t j = 0; j < r.celle.size(); ++j)
        r.celle[j] = bytes::leggiTesto(p + 2 + LarghezzaTestaTabellone + static_cast<qsizetype>(j) * LarghezzaCellaTabellone,
                                       LarghezzaCellaTabellone);
    return r;
}

Tabellone CostruisciTabellone(const Estrazioni &archivio, const ParametriTabellone &parametri)
{
    Tabellone t;
    const int inizio = parametri.storico;
    // A start outside the archive gives an empty board with obiettivo 0.
    if (inizio < 1 || inizio > static_cast<int>(archivio.size()))
        return t;

    // Without NAZIONALE the board covers NumeroRuote-1 wheels of 90 numbers each, which gives 900;
    // with it the target is 990. NAZIONALE is included only when the start is after BaseNazionale.
    int ruote = NumeroRuote - 1;
    t.obiettivo = 900;
    if (parametri.nazionaleInclusa && inizio > BaseNazionale) {
        ruote = NumeroRuote;
        t.obiettivo = 990;
    }

    std::array<std::array<bool, 91>, NumeroRuote> piazzato{};
    int distanza = -1;
    // The walk ends at storico 1 or once obiettivo numbers have been placed, whichever comes
    // first.
    for (int s = inizio; s >= 1 && t.piazzati < t.obiettivo; --s) {
        const RecordEstrazione &e = archivio[static_cast<std::size_t>(s - 1)];
        // The start draw has distance 0, the draw before it 1, and so on.
        ++distanza;
        if (s == BaseNazionale && ruote == NumeroRuote) {
            // The walk has just passed the first NAZIONALE draw: the numbers
            // not met since count as placed without a row of their own.
            for (int n = 1; n <= 90; ++n) {
                bool &p = piazzato[NumeroRuote - 1][static_cast<std::size_t>(n)];
                if (!p) {
                    p = true;
                    ++t.piazzati;
                }
            }
            // From here on, including the BaseNazionale draw itself, the NAZIONALE cell is not
            // read.
            ruote = NumeroRuote - 1;
        }
        RigaTabellone riga;
        bool nuovo = false;
        for (int w = 1; w <= ruote; ++w) {
            QByteArray cella;
            for (int p = 1; p <= NumeriPerRuota; ++p) {
                const int n = e.numero(w, p);
                if (n < 1 || n > 90) {
                    cella += "   "; // no number drawn in this slot
                    continue;
                }
                bool &gia = piazzato[static_cast<std::size_t>(w - 1)][static_cast<std::size_t>(n)];
                if (gia) {
                    // A number already placed on this wheel shows as the placeholder.
                    cella += " __";
                } else {
                    gia = true;
                    ++t.piazzati;
                    nuovo = true;
                    cella += aDestra(n, 3);
                }
            }
            riga.celle[static_cast<std::size_t>(w - 1)] = cella;
        }
        // Only draws that place at least one new number get a row. The distance keeps the skipped
        // draws measurable.
        if (nuovo) {
            riga.distanza = static_cast<int16_t>(distanza);
            // The head is the date padded or cut to 10 characters, followed by the distance
            // right-aligned in 4.
            riga.testa = e.data.left(10).leftJustified(10, ' ') + aDestra(distanza, 4);
            t.righe.push_back(riga);
        }
    }
    return t;
}

QStringList vociTabellone(const std::vector<RecordIndiceEstrazione> &indice)
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(indice.size()));
    // Entries are listed newest first, and the storico shown is the 1-based index k+1.
    for (std::size_t k = indice.size(); k-- > 0;) {
        const RecordIndiceEstrazione &r = indice[k];
        // The format is the number in the year in 3 digits, a blank, the date in 10, and the
        // storico right-aligned in 6. percorsoEsportazioneTabellone and storicoDaVoceTabellone
        // read this layout back.
        out << QStringLiteral("%1 %2%3")
                   .arg(static_cast<int>(r.numeroAnno), 3, 10, QLatin1Char('0'))
                   .arg(QString::fromLatin1(r.data.left(10)), -10)
                   .arg(static_cast<int>(k + 1), 6);
    }
    return out;
}

int storicoDaVoceTabellone(const QString &voce)
{
    // A negative result becomes 0.
    return std::max(valoreNumerico(voce.right(5)), 0);
}

std::vector<RigaTabellone> ordineTabellone(const std::vector<RigaTabellone> &righe, bool discendente)
{
    std::vector<RigaTabellone> out = righe;
    // Rows are stored in walk order, from the start draw backwards; discendente reverses that
    // order.
    if (discendente)
        std::reverse(out.begin(), out.end());
    return out;
}

QString cellaVisualizzata(const RigaTabellone &riga, int ruota, bool nazionaleEsclusa)
{
    // A wheel out of range, or NAZIONALE when it is excluded, shows a blank cell.
    if (ruota < 1 || ruota > NumeroRuote || (ruota == RuotaNazionale && nazionaleEsclusa))
        return QString(LarghezzaCellaTabellone, QLatin1Char(' '));
    return QString::fromLatin1(riga.celle[static_cast<std::size_t>(ruota - 1)]);
}

int contaNumeriCella(const QString &cella)
{
    int k = 0;
    // A cell holds five 3-character slots. A slot counts when its numeric value is above 0.
    for (int i = 0; i < 5; ++i)
        if (valoreNumerico(cella.mid(3 * i, 3)) > 0)
            ++k;
    return k;
}

ColoreCella coloreCellaTabellone(int k)
{
    static constexpr ColoreCella kColori[6] = {{255, 255, 192}, {192, 255, 255}, {255, 192, 255},
                                               {128, 255, 128}, {255, 128, 128}, {0, 255, 255}};
    // k is clamped into 0..5, so any count selects one of the six colours.
    return kColori[std::clamp(k, 0, 5)];
}

EsitoScrittura scriviTabelloneTemporaneo(const CartellaProgramma &cartella, const std::vector<RigaTabellone> &righe)
{
    FileRecord file = fileDi<RigaTabellone>(cartella.percorso(FileTabellone));
    // The whole file is written from the given rows.
    return file.scriviTutto(codificaTutti(righe));
}

std::vector<RigaTabellone> leggiTabelloneTemporaneo(const CartellaProgramma &cartella)
{
    return fileDi<RigaTabellone>(cartella.percorso(FileTabellone)).leggiRecords<RigaTabellone>();
}

void eliminaTabelloneTemporaneo(const CartellaProgramma &cartella)
{
    fileDi<RigaTabellone>(cartella.percorso(FileTabellone)).elimina();
}

QString percorsoEsportazioneTabellone(const CartellaProgramma &cartella, const QString &voce)
{
    // Characters 4..13 of an entry are its date, after the 3-digit number and the blank. Slashes
    // are replaced so the date holds no path separator.
    QString data = voce.mid(4, 10);
    data.replace(QLatin1Char('/'), QLatin1Char('-'));
    return cartella.percorso(CartellaProgramma::Stampe + QStringLiteral("/Tabellone analitico ") + data + QStringLiteral(".Txt"));
}

QByteArray testoEsportazioneTabellone(const QString &voce, const std::vector<RigaGrigliaTabellone> &righe, int anno)
{
    DatiTabellaRuote dati;
    dati.variante = VarianteTabellaRuote::Tabellone;
    dati.titolo = titoloTabellone(voce);
    dati.codaVersione = QLatin1Char(' ') + QString::number(anno);
    dati.righe.reserve(righe.size());
    for (const RigaGrigliaTabellone &r : righe) {
        RigaTabellaRuote riga;
        riga.testa = r.testa;
        riga.celle = r.celle;
        dati.righe.push_back(riga);
    }
    return TabellaRuote(dati);
}

EsitoScrittura esportaTabellone(const CartellaProgramma &cartella, const QString &voce,
                                const std::vector<RigaGrigliaTabellone> &righe, int anno, QString *percorso, QString *errore)
{
    const QString p = percorsoEsportazioneTabellone(cartella, voce);
    // The path is reported even when the write that follows fails.
    if (percorso)
        *percorso = p;
    return scriviFileTesto(p, testoEsportazioneTabellone(voce, righe, anno), errore);
}

} // namespace karvel
