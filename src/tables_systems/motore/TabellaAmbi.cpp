/*
 * Loads the pair statistics and the draw index, searches pairs by one of six keys, builds the rows
 * of the pairs table and sorts them. caricaDatiAmbi first has controllaFileAmbi check the file's
 * size and every key in order; only when that passes are the records decoded and the draw index
 * read. RicercaAmbi reads the request's key and values and fills the summary lines. It then scans
 * the records, and rigaAmbo turns one wheel's counters into a row with date, delay and historical
 * delay. OrdinaTabella reorders those rows, and the caption functions give the texts the dialogs
 * and headings show.
 */
#include "TabellaAmbi.h"

#include "core/Dominio.h"
#include "core/FileRecord.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace karvel
{

namespace
{

// Each pair key is two such fields, so a key is 6 characters: the checked key below and the
// capogioco match at offsets 0 and 3 rely on it.
constexpr int ChiaveBase = 3; // characters of each number in the pair key

QStringList erroreFile(const QString &nome)
{
    return {QStringLiteral("Il file delle statistiche degli ambi %1 è mancante o danneggiato.").arg(nome),
            QStringLiteral("E' necessario eseguire la funzione <Ricostruzione base dati>."), QString()};
}

int baseRuota(int ruota)
{
    // The national wheel's last hit is stored counted from BaseNazionale; adding the base makes it
    // a draw number that can be compared with the index.
    return ruota == RuotaNazionale ? BaseNazionale : 0;
}

// The row of one pair on wheel w; N is the number of draws.
RigaTabellaAmbi rigaAmbo(const RecordAmbo &r, int w, const std::vector<RecordIndiceEstrazione> &indice)
{
    const RecordAmbo::Valori &v = r.ruote[static_cast<std::size_t>(w)];
    const int n = static_cast<int>(indice.size());
    const int ultima = v.ultimaUscita + baseRuota(w);
    RigaTabellaAmbi riga;
    riga.ambo = QString::fromLatin1(r.chiave);
    if (v.frequenza != 0) {
        // A last hit beyond the draw index (statistics ahead of it) has no date to show.
        const QString data =
            ultima >= 1 && ultima <= n ? QString::fromLatin1(indice[static_cast<std::size_t>(ultima - 1)].data) : QString();
        // The year-number field is right-aligned in 4, followed by the date when one exists.
        riga.estrazione = QStringLiteral("%1 %2").arg(v.numeroAnno, 4).arg(data);
    } else {
        riga.estrazione = QStringLiteral("Mai estratto!");
    }
    riga.frequenza = v.frequenza;
    // Delay is the number of draws since the last hit: with 9000 draws and a last hit at 8990 it
    // is 10; it is clamped at 0 when the statistics run ahead of the index.
    riga.ritardo = std::max(0, n - ultima);
    riga.ritardoStorico = v.ritardoMassimo;
    riga.ruota = captionRuotaAmbi(w);
    return riga;
}

} // namespace

QStringList controllaFileAmbi(const QByteArray &bytes)
{
    const QString nome = CartellaProgramma::StatisticheAmbi;
    // The size must be a whole number of records and cover at least NumeroAmbi of them; extra
    // whole records pass, and the loader decodes only the first NumeroAmbi.
    if (bytes.size() % RecordAmbo::Lunghezza != 0 || bytes.size() < qsizetype{RecordAmbo::NumeroAmbi} * RecordAmbo::Lunghezza)
        return erroreFile(nome);
    const char *p = bytes.constData();
    // Records must come in pair order (1,2), (1,3) .. (89,90), 4005 in all, each beginning with
    // the 6-byte key scriviChiave writes for that pair.
    for (int i = 1; i <= 89; ++i)
        for (int j = i + 1; j <= 90; ++j) {
            char attesa[6];
            RecordAmbo::scriviChiave(attesa, i, j);
            if (std::memcmp(p, attesa, sizeof attesa) != 0)
                return erroreFile(nome);
            p += RecordAmbo::Lunghezza;
        }
    // An empty list means the file passed.
    return {};
}

DatiAmbi caricaDatiAmbi(const CartellaProgramma &cartella)
{
    DatiAmbi dati;
    const QByteArray bytes = fileDi<RecordAmbo>(cartella.percorso(CartellaProgramma::StatisticheAmbi)).leggiTutto();
    // On an error the pairs and the draw index stay empty and the error lines are returned to the
    // caller.
    dati.errore = controllaFileAmbi(bytes);
    if (!dati.errore.isEmpty())
        return dati;
    dati.ambi =
        decodificaTutti<RecordAmbo>(QByteArrayView(bytes).first(qsizetype{RecordAmbo::NumeroAmbi} * RecordAmbo::Lunghezza));
    dati.indice = fileDi<RecordIndiceEstrazione>(cartella.percorso(CartellaProgramma::IndiceEstrazioni))
                      .leggiRecords<RecordIndiceEstrazione>();
    return dati;
}

QString captionChiaveAmbi(int chiave)
{
    static const char *const c[6] = {"Numero capogioco",    "Ritardo",     "Ritardo storico", "Frequenza",
                                     "Ritardo e frequenza", "Ambi vergini"};
    // A key outside 0..5 gives an empty caption.
    return chiave >= 0 && chiave < 6 ? QString::fromLatin1(c[chiave]) : QString();
}

QString riepilogoChiaveAmbi(int chiave)
{
    static const char *const c[6] = {"Numero capogioco:",
                                     "Ritardo di sortita maggiore o uguale a:",
                                     "Ritardo storico maggiore o uguale a:",
                                     "Frequenza di sortita maggiore o uguale a:",
                                     "Intervallo frequenza:",
                                     "Ambi vergini:"};
    return chiave >= 0 && chiave < 6 ? QString::fromLatin1(c[chiave]) : QString();
}

QString domandaChiaveAmbi(int chiave)
{
    // Only the first four keys ask for a single value; intervals and virgins have no question
    // here.
    static const char *const c[4] = {"Inserire numero capogioco:", "Cerca ambi con ritardo maggiore o uguale a",
                                     "Cerca ambi con ritardo storico maggiore o uguale a",
                                     "Cerca ambi con frequenza maggiore o uguale a"};
    return chiave >= 0 && chiave < 4 ? QString::fromLatin1(c[chiave]) : QString();
}

QString captionRuotaAmbi(int ruota)
{
    // Wheel 0 stands for all wheels.
    return ruota == 0 ? QStringLiteral("TUTTE ") : nomeRuota(ruota);
}

QString captionOrdineAmbi(int chiave)
{
    static const char *const c[4] = {"Ambo", "Frequenza", "Ritardo", "Ritardo storico"};
    return chiave >= 0 && chiave < 4 ? QString::fromLatin1(c[chiave]) : QString();
}

std::array<QString, 6> celleRigaAmbi(const RigaTabellaAmbi &riga)
{
    // Placeholder rows show only their text cells; the three numeric cells stay empty.
    if (riga.vuota)
        return {riga.ambo, riga.estrazione, QString(), QString(), QString(), riga.ruota};
    return {riga.ambo,
            riga.estrazione,
            QStringLiteral("%1").arg(riga.frequenza, 5),
            QStringLiteral("%1").arg(riga.ritardo, 5),
            QStringLiteral("%1").arg(riga.ritardoStorico, 5),
            riga.ruota};
}

std::vector<RigaTabellaAmbi> righeVuoteAmbi()
{
    RigaTabellaAmbi vuota;
    vuota.vuota = true;
    return std::vector<RigaTabellaAmbi>(RigheVuoteAmbi, vuota);
}

RisultatoAmbi RicercaAmbi(const DatiAmbi &dati, const RichiestaAmbi &richiesta)
{
    RisultatoAmbi esito;
    const int k = richiesta.chiave;
    // An out-of-range wheel is clamped to 0..RuotaNazionale rather than rejected.
    const int w = std::clamp(richiesta.ruota, 0, RuotaNazionale);
    auto &riepilogo = esito.riepilogo;
    riepilogo[0] = riepilogoChiaveAmbi(k);

    double v = richiesta.valore;
    double frequenzaA = 0, ritardoDa = 0, ritardoA = 0;
    bool scansione = true;
    switch (k) {
    case ChiaveCapogioco:
        riepilogo[1] = testoDecimale(v);
        // A capogioco below 1 is not scanned, so a value of 0 ends with the "nothing found"
        // notice.
        scansione = v >= 1;
        esito.amboDiscendente = true;
        break;
    case ChiaveRitardo:
    case ChiaveStorico:
    case ChiaveFrequenza:
        riepilogo[1] = testoDecimale(v);
        scansione = v >= 0;
        break;
    case ChiaveIntervalli: {
        const auto &t = richiesta.intervalli;
        // The summary shows the four interval texts as typed; their parsed values are the bounds,
        // v being the lowest frequency.
        riepilogo[1] = t[0] + QLatin1Char('/') + t[1];
        riepilogo[2] = QStringLiteral("Intervallo ritardo:");
        riepilogo[3] = t[2] + QLatin1Char('/') + t[3];
        v = valoreConEsponente(t[0]);
        frequenzaA = valoreConEsponente(t[1]);
        ritardoDa = valoreConEsponente(t[2]);
        ritardoA = valoreConEsponente(t[3]);
        scansione = v >= 0;
        break;
    }
    case ChiaveVergini:
        // Virgin pairs take no value; v is set to 0 so the cancellation test below passes.
        v = 0;
        break;
    default:
        // An unknown key is treated as a cancellation, with an empty summary.
        esito.annullata = true;
        esito.riepilogo = {};
        return esito;
    }

    // A negative value is how the dialogs say they were cancelled.
    if (k != ChiaveVergini && v < 0) {
        esito.annullata = true;
        esito.riepilogo = {};
        return esito;
    }

    auto &righe = esito.righe;
    if (k == ChiaveVergini) {
        // Virgins ignore the requested wheel: each wheel 1..RuotaNazionale is scanned on its own,
        // with one row per pair and wheel never drawn.
        for (const RecordAmbo &r : dati.ambi)
            for (int ruota = 1; ruota <= RuotaNazionale; ++ruota)
                if (r.ruote[static_cast<std::size_t>(ruota)].frequenza == 0)
                    righe.push_back(rigaAmbo(r, ruota, dati.indice));
    } else if (scansione) {
        const int n = dati.estrazioni();
        const int base = baseRuota(w);
        // A capogioco is in exactly 89 of the pairs.
        righe.reserve(k == ChiaveCapogioco ? 89 : dati.ambi.size());
        for (const RecordAmbo &r : dati.ambi) {
            const RecordAmbo::Valori &x = r.ruote[static_cast<std::size_t>(w)];
            // The delay is computed as in rigaAmbo, so the filter and the shown column agree.
            const int ritardo = std::max(0, n - (x.ultimaUscita + base));
            bool scelta = false;
            switch (k) {
            case ChiaveCapogioco: {
                const QString chiave = QString::fromLatin1(r.chiave);
                // The number matches either half of the key, so a capogioco selects every pair
                // that contains it.
                scelta = valoreConEsponente(chiave.left(ChiaveBase)) == v ||
                         valoreConEsponente(chiave.mid(ChiaveBase, ChiaveBase)) == v;
                break;
            }
            case ChiaveRitardo:
                scelta = ritardo >= v;
                break;
            case ChiaveStorico:
                scelta = x.ritardoMassimo >= v;
                break;
            case ChiaveFrequenza:
                scelta = x.frequenza >= v;
                break;
            case ChiaveIntervalli:
                // All four interval bounds are inclusive.
                scelta = x.frequenza >= v && x.frequenza <= frequenzaA && ritardo >= ritardoDa && ritardo <= ritardoA;
                break;
            default:
                break;
            }
            if (scelta)
                righe.push_back(rigaAmbo(r, w, dati.indice));
        }
    }

    // The notice always has three lines: a heading, then either the two interval lines or the key
    // with its value and an empty line.
    if (righe.empty()) {
        esito.avviso << QStringLiteral("Nessun elemento trovato con questa chiave di ricerca:");
        if (k == ChiaveIntervalli)
            esito.avviso << riepilogo[0] + QLatin1Char(' ') + riepilogo[1] << riepilogo[2] + QLatin1Char(' ') + riepilogo[3];
        else
            esito.avviso << riepilogo[0] + QLatin1Char(' ') + testoDecimale(v) << QString();
    }
    return esito;
}

void OrdinaTabella(std::vector<RigaTabellaAmbi> &righe, int chiave, int direzione)
{
    // For the numeric orders, direction 0 puts the largest first; only the pair order runs
    // ascending on 0.
    const bool inverso = direzione != 0;
    auto figura = [chiave](const RigaTabellaAmbi &r) {
        // Any order other than frequency or delay sorts by historical delay.
        return chiave == OrdineFrequenza ? r.frequenza : chiave == OrdineRitardo ? r.ritardo : r.ritardoStorico;
    };
    if (chiave == OrdineAmbo) {
        // By character codes: the keys are Latin-1, so UTF-16 order is the same.
        std::stable_sort(righe.begin(), righe.end(), [inverso](const RigaTabellaAmbi &a, const RigaTabellaAmbi &b) {
            return inverso ? b.ambo < a.ambo : a.ambo < b.ambo;
        });
    } else {
        std::stable_sort(righe.begin(), righe.end(), [inverso, &figura](const RigaTabellaAmbi &a, const RigaTabellaAmbi &b) {
            return inverso ? figura(a) < figura(b) : figura(b) < figura(a);
        });
    }
    // Sorted rows are shown with their numbers, so any placeholder mark is cleared.
    for (RigaTabellaAmbi &r : righe)
        r.vuota = false;
}

QString testoDecimale(double valore)
{
    // Whole values below 1e15 print as integers: 12.0 gives "12".
    if (valore == std::floor(valore) && std::fabs(valore) < 1e15)
        return QString::number(static_cast<long long>(valore));
    // Only infinities and NaN reach this line, since zero is whole and is handled above.
    if (!std::isfinite(valore) || valore == 0)
        return QString::number(valore);
    // Fifteen significant digits, written out in full.
    const int esponente = static_cast<int>(std::floor(std::log10(std::fabs(valore))));
    // The decimals are set so that 15 significant digits are kept: 0.125 has exponent -1, so 15
    // decimals give "0.125000000000000", which is trimmed to "0.125"; 1234.5 gets 11 decimals and
    // ends as "1234.5".
    QString t = QString::number(valore, 'f', std::clamp(14 - esponente, 0, 340));
    // Zeros are trimmed only after a decimal point, so the integer digits are never cut.
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t;
}

} // namespace karvel
