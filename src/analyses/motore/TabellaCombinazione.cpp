/*
 * Builds a combination's table by scanning fixed-length sortita records in file order. It keeps
 * each record whose numbers field holds every number of the combination. It then turns the table
 * into display cells, into the 61-byte records of the table file, and into a report of quoted CR
 * LF lines. Costruttore carries the state across records: the last matching draw for the row gaps
 * and the current delay, and one counter per wheel row for frequency, last sortita and longest
 * gap. fine() turns these into delays against the last archived draw, and both costruisciTabella
 * overloads hand it whole records only.
 */
#include "TabellaCombinazione.h"

#include "Combinazioni.h"
#include "core/Bytes.h"
#include "core/Dominio.h"
#include "core/FileTesto.h"

#include <cstring>

namespace karvel::combinazioni
{

namespace
{

// The draw that gaps on NAZIONALE are measured from when the period starts earlier than it.
constexpr int PrimaNazionale = BaseNazionale + 1;

// The numbers written as " dd" among the five groups of a numbers field.
Maschera numeriCampo(const char *p)
{
    // A group that is not a blank followed by two digits adds nothing; for example, " 05 12      "
    // gives 5 and 12.
    Maschera m;
    for (int g = 0; g < 5; ++g) {
        const char *c = p + 3 * g;
        if (c[0] == ' ' && c[1] >= '0' && c[1] <= '9' && c[2] >= '0' && c[2] <= '9')
            m.aggiungi((c[1] - '0') * 10 + (c[2] - '0'));
    }
    return m;
}

QString testoLatin1(const char *p, int n)
{
    return QString::fromLatin1(p, n);
}

QString destra(const QString &t, int n)
{
    return t.rightJustified(n, QLatin1Char(' '));
}

} // namespace

QString nomeRuota15(int ruota)
{
    // The name is padded with blanks, or cut when longer, to exactly 15 characters, the width of
    // the wheel field in the table file.
    return nomeRuotaCombinazioni(ruota).leftJustified(15, QLatin1Char(' '), true);
}

int ruotaDaNome(const QString &testo)
{
    // Only wheels 1..NumeroRuote are tried, so the all-wheels name, or a text not padded to 15
    // characters, gives 0.
    for (int w = 1; w <= NumeroRuote; ++w)
        if (testo == nomeRuota15(w))
            return w;
    return 0;
}

QString senzaBlanchiFinali(const QString &testo)
{
    qsizetype n = testo.size();
    // Only blanks are dropped, not other whitespace; an all-blank text gives an empty one.
    while (n > 0 && testo[n - 1] == QLatin1Char(' '))
        --n;
    return testo.left(n);
}

namespace
{

// The table built record by record, in file order.
class Costruttore
{
public:
    // The builder keeps a reference to `p`, which must outlive it. precedente_ starts one draw
    // before the period, so with a period starting at 100 and a first sortita at 104 the gap is
    // 104 - 99 - 1 = 4.
    explicit Costruttore(const ParametriTabella &p) : p_(p), precedente_(p.iniziale - 1)
    {
        for (int n : numeriDiTesto(p.combinazione))
            cercata_.aggiungi(n);
        // The wheel rows: 1..11, or 1..10 when the all-wheels table leaves NAZIONALE out.
        const int limite = p.ruotaAnalizzata == RuotaTutte && p.nazionaleEsclusa == 1 ? 10 : 11;
        // Row 12, all wheels, counts whenever its box is ticked; a wheel row counts only when
        // ticked and within the limit.
        for (int i = 1; i <= 12; ++i) {
            Conto &c = conti_[static_cast<std::size_t>(i - 1)];
            c.attiva = p.ruote[static_cast<std::size_t>(i - 1)] && (i == 12 || i <= limite);
            c.precedente = p.iniziale - 1;
            if (i == RuotaNazionale && c.precedente < PrimaNazionale)
                c.precedente = PrimaNazionale;
        }
    }

    // Whole records only; false when nothing further can match.
    bool aggiungi(const char *dati, qsizetype records)
    {
        // An empty combination would pass the subset test below on every record, so nothing is
        // scanned and the block reader stops.
        if (cercata_.vuota())
            return false;
        for (qsizetype k = 0; k < records; ++k)
            record(dati + k * RecordCombinazioneSortita::Lunghezza);
        return true;
    }

    TabellaCombinazione fine()
    {
        // Measured from the last matching record on any wheel 1..11, ticked or not, or from one
        // draw before the period when none matched.
        t_.ritardoAttuale = p_.ultimoStorico - precedente_;
        // Rows left inactive stay empty. A row with no sortita keeps ultima 0, so its delay is the
        // last archived draw itself; otherwise a last draw of 9000 and a last sortita at 8950 give
        // a delay of 50.
        for (std::size_t i = 0; i < conti_.size(); ++i)
            if (conti_[i].attiva)
                t_.statistiche[i] = StatisticaRuota{conti_[i].frequenza, p_.ultimoStorico - conti_[i].ultima, conti_[i].massimo};
        return std::move(t_);
    }

private:
    struct Conto {
        bool attiva = false;
        int precedente = 0, frequenza = 0, ultima = 0, massimo = 0;
    };

    static void conta(Conto &c, int storico)
    {
        ++c.frequenza;
        c.ultima = storico;
        // This counts the draws strictly between two sortite: precedente 100 and storico 105 give
        // 4. A negative gap never raises the maximum, which starts at 0.
        const int gap = storico - c.precedente - 1;
        c.precedente = storico;
        if (gap > c.massimo)
            c.massimo = gap;
    }

    void record(const char *r)
    {
        // The record layout is: wheel at 0, draw at 2 and number in year at 4 (16-bit each), date
        // at 6 (10 characters), kind at 16 (8 characters), numbers field at 24.
        const int ruota = bytes::leggiI16(r);
        // This runs before the match test, so any NAZIONALE record, even one that does not match,
        // raises the all-wheel baseline.
        if (ruota == RuotaNazionale && precedente_ < PrimaNazionale)
            precedente_ = PrimaNazionale;
        // This check also keeps the conti_ index below within its 12 rows.
        if (ruota < 1 || ruota > NumeroRuote)
            return;
        const Maschera m = numeriCampo(r + 24);
        // Subset test on both halves of the mask: a combination number missing from the record
        // rejects it, while extra numbers in the record are allowed.
        if ((cercata_.basso & ~m.basso) != 0 || (cercata_.alto & ~m.alto) != 0)
            return;
        const int storico = bytes::leggiI16(r + 2);
        RigaTabella riga;
        riga.progressivo = static_cast<int>(t_.righe.size()) + 1;
        riga.ruota = ruota;
        riga.numeroAnno = bytes::leggiI16(r + 4);
        riga.data = testoLatin1(r + 6, 10);
        riga.storico = storico;
        riga.tipo = testoLatin1(r + 16, 8);
        // Clamped because consecutive matches can share a draw on different wheels: two sortite at
        // draw 500 give 500 - 500 - 1 = -1, shown as 0.
        riga.gap = std::max(storico - precedente_ - 1, 0);
        precedente_ = storico;
        t_.righe.push_back(riga);
        // Each sortita counts on its own wheel row and on the all-wheels row.
        if (conti_[static_cast<std::size_t>(ruota - 1)].attiva)
            conta(conti_[static_cast<std::size_t>(ruota - 1)], storico);
        if (conti_[11].attiva)
            conta(conti_[11], storico);
    }

    const ParametriTabella &p_;
    Maschera cercata_;
    std::array<Conto, 12> conti_{};
    int precedente_;
    TabellaCombinazione t_;
};

} // namespace

TabellaCombinazione costruisciTabella(const QByteArray &sortite, const ParametriTabella &p)
{
    Costruttore c(p);
    // The integer division drops a trailing piece shorter than a record.
    c.aggiungi(sortite.constData(), sortite.size() / RecordCombinazioneSortita::Lunghezza);
    return c.fine();
}

TabellaCombinazione costruisciTabella(QIODevice &sortite, const ParametriTabella &p)
{
    constexpr qsizetype RecordPerBlocco = 4096; // 172 KB, kept in the processor's cache
    constexpr qsizetype L = RecordCombinazioneSortita::Lunghezza;
    Costruttore c(p);
    QByteArray blocco(RecordPerBlocco * L, Qt::Uninitialized);
    qsizetype pieni = 0; // bytes of the block read and not yet used
    for (;;) {
        // The read fills the buffer after the leftover bytes. A count of zero or less (end or
        // error) ends the scan, and an incomplete record left over is dropped.
        const qint64 letti = sortite.read(blocco.data() + pieni, blocco.size() - pieni);
        if (letti <= 0)
            break;
        pieni += letti;
        const qsizetype records = pieni / L;
        // Reading stops as soon as the builder can match nothing.
        if (!c.aggiungi(blocco.constData(), records))
            break;
        pieni -= records * L; // a record cut by the read moves to the front
        std::memmove(blocco.data(), blocco.constData() + records * L, static_cast<std::size_t>(pieni));
    }
    return c.fine();
}

QStringList celleRiga(const RigaTabella &riga, const QString &combinazione)
{
    // The third cell is the number in year right-aligned in 4, a blank, the date, then the draw
    // right-aligned in 5; for example, 7 and 8123 give "   7 " + date + " 8123". The gap cell gets
    // a leading blank.
    return {QString::number(riga.progressivo),
            nomeRuota15(riga.ruota),
            destra(QString::number(riga.numeroAnno), 4) + QLatin1Char(' ') + riga.data + destra(QString::number(riga.storico), 5),
            riga.tipo,
            combinazione,
            QLatin1Char(' ') + QString::number(riga.gap)};
}

QStringList celleRitardo(int ritardoAttuale)
{
    // The delay fills a 5-character cell after a blank: 42 gives " 42  ".
    return {QStringLiteral("0"),
            QString(),
            QString(),
            QString(),
            QStringLiteral("Ritardo attuale:"),
            (QLatin1Char(' ') + QString::number(ritardoAttuale)).leftJustified(5, QLatin1Char(' '))};
}

void RigaFileTabella::scrivi(char *p) const
{
    // Offsets 0, 2, 17, 21, 31, 36, 44 and 59 lay out the 61 bytes of Lunghezza, and leggi reads
    // back the same layout.
    bytes::scriviI16(p, freq);
    bytes::scriviTesto(p + 2, 15, ruota);
    bytes::scriviTesto(p + 17, 4, nr);
    bytes::scriviTesto(p + 21, 10, data);
    bytes::scriviTesto(p + 31, 5, storico);
    bytes::scriviTesto(p + 36, 8, giocata);
    bytes::scriviTesto(p + 44, 15, nrInGioco);
    bytes::scriviI16(p + 59, rit);
}

RigaFileTabella RigaFileTabella::leggi(const char *p)
{
    RigaFileTabella r;
    r.freq = bytes::leggiI16(p);
    r.ruota = bytes::leggiTesto(p + 2, 15);
    r.nr = bytes::leggiTesto(p + 17, 4);
    r.data = bytes::leggiTesto(p + 21, 10);
    r.storico = bytes::leggiTesto(p + 31, 5);
    r.giocata = bytes::leggiTesto(p + 36, 8);
    r.nrInGioco = bytes::leggiTesto(p + 44, 15);
    r.rit = bytes::leggiI16(p + 59);
    return r;
}

QByteArray codificaTabella(const TabellaCombinazione &t, const QString &combinazione)
{
    // The buffer holds one record per row plus the closing one, all pre-filled with blanks.
    QByteArray b(static_cast<qsizetype>((t.righe.size() + 1) * RigaFileTabella::Lunghezza), ' ');
    char *p = b.data();
    // The same combination text goes into the numbers field of every row.
    const QByteArray testo = combinazione.toLatin1();
    for (const RigaTabella &r : t.righe) {
        RigaFileTabella f;
        f.freq = r.progressivo;
        f.ruota = nomeRuota15(r.ruota).toLatin1();
        f.nr = destra(QString::number(r.numeroAnno), 4).toLatin1();
        f.data = r.data.toLatin1();
        f.storico = destra(QString::number(r.storico), 5).toLatin1();
        f.giocata = r.tipo.toLatin1();
        f.nrInGioco = testo;
        f.rit = r.gap;
        f.scrivi(p);
        p += RigaFileTabella::Lunghezza;
    }
    // In the closing record freq stays 0; only the label and the current delay are set over the
    // blank fill.
    RigaFileTabella ultima;
    ultima.nrInGioco = QByteArrayLiteral("Ritardo attuale");
    ultima.rit = t.ritardoAttuale;
    ultima.scrivi(p);
    return b;
}

std::vector<RigaFileTabella> leggiTabella(const QByteArray &contenuto)
{
    std::vector<RigaFileTabella> righe;
    // A trailing piece shorter than a record is dropped.
    const qsizetype n = contenuto.size() / RigaFileTabella::Lunghezza;
    righe.reserve(static_cast<std::size_t>(n));
    for (qsizetype k = 0; k < n; ++k)
        righe.push_back(RigaFileTabella::leggi(contenuto.constData() + k * RigaFileTabella::Lunghezza));
    return righe;
}

QStringList celleFile(const RigaFileTabella &r)
{
    auto testo = [](const QByteArray &b) { return QString::fromLatin1(b); };
    // The number and draw fields are trimmed and aligned again, so these cells match those
    // celleRiga builds.
    return {QString::number(r.freq),
            testo(r.ruota),
            destra(testo(r.nr).trimmed(), 4) + QLatin1Char(' ') + testo(r.data) + destra(testo(r.storico).trimmed(), 5),
            testo(r.giocata),
            testo(r.nrInGioco),
            QLatin1Char(' ') + QString::number(r.rit)};
}

QByteArray reportTabella(const std::vector<RigaFileTabella> &righe)
{
    QByteArray b;
    // The capacity is an estimate per line; appending beyond it still works.
    b.reserve(static_cast<qsizetype>((righe.size() + 1) * 84));
    auto riga = [&b](const QString &testo) {
        b += '"';
        b += rigaWindows(testo);
        b += "\"\r\n";
    };
    // The heading comes first, then one line for each record given.
    riga(QStringLiteral("Freq.  RUOTA             NR DATA               GIOCATA      NR IN GIOCO       RIT."));
    for (const RigaFileTabella &r : righe)
        riga(celleFile(r).join(QLatin1Char('\t')));
    return b;
}

} // namespace karvel::combinazioni
