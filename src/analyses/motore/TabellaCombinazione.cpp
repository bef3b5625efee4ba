#include "TabellaCombinazione.h"

#include "Combinazioni.h"
#include "core/Bytes.h"
#include "core/Dominio.h"

namespace karvel::combinazioni
{

namespace
{

constexpr int PrimaNazionale = BaseNazionale + 1;

// The numbers written as " dd" among the five groups of a numbers field.
Maschera numeriCampo(const char *p)
{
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
    return nomeRuotaCombinazioni(ruota).leftJustified(15, QLatin1Char(' '), true);
}

int ruotaDaNome(const QString &testo)
{
    for (int w = 1; w <= NumeroRuote; ++w)
        if (testo == nomeRuota15(w))
            return w;
    return 0;
}

QString senzaBlanchiFinali(const QString &testo)
{
    qsizetype n = testo.size();
    while (n > 0 && testo[n - 1] == QLatin1Char(' '))
        --n;
    return testo.left(n);
}

TabellaCombinazione costruisciTabella(const QByteArray &sortite, const ParametriTabella &p)
{
    TabellaCombinazione t;
    Maschera cercata;
    for (int n : numeriDiTesto(p.combinazione))
        cercata.aggiungi(n);

    // The wheel rows: 1..11, or 1..10 when the all-wheels table leaves NAZIONALE out.
    const int limite = p.ruotaAnalizzata == RuotaTutte && p.nazionaleEsclusa == 1 ? 10 : 11;
    struct Conto {
        bool attiva = false;
        int precedente = 0, frequenza = 0, ultima = 0, massimo = 0;
    };
    std::array<Conto, 12> conti{};
    for (int i = 1; i <= 12; ++i) {
        Conto &c = conti[static_cast<std::size_t>(i - 1)];
        c.attiva = p.ruote[static_cast<std::size_t>(i - 1)] && (i == 12 || i <= limite);
        c.precedente = p.iniziale - 1;
        if (i == RuotaNazionale && c.precedente < PrimaNazionale)
            c.precedente = PrimaNazionale;
    }
    auto conta = [](Conto &c, int storico) {
        ++c.frequenza;
        c.ultima = storico;
        const int gap = storico - c.precedente - 1;
        c.precedente = storico;
        if (gap > c.massimo)
            c.massimo = gap;
    };

    int precedente = p.iniziale - 1;
    const qsizetype n = sortite.size() / RecordCombinazioneSortita::Lunghezza;
    for (qsizetype k = 0; k < n && !cercata.vuota(); ++k) {
        const char *r = sortite.constData() + k * RecordCombinazioneSortita::Lunghezza;
        const int ruota = bytes::leggiI16(r);
        if (ruota == RuotaNazionale && precedente < PrimaNazionale)
            precedente = PrimaNazionale;
        if (ruota < 1 || ruota > NumeroRuote)
            continue;
        const Maschera m = numeriCampo(r + 24);
        if ((cercata.basso & ~m.basso) != 0 || (cercata.alto & ~m.alto) != 0)
            continue;
        const int storico = bytes::leggiI16(r + 2);
        RigaTabella riga;
        riga.progressivo = static_cast<int>(t.righe.size()) + 1;
        riga.ruota = ruota;
        riga.numeroAnno = bytes::leggiI16(r + 4);
        riga.data = testoLatin1(r + 6, 10);
        riga.storico = storico;
        riga.tipo = testoLatin1(r + 16, 8);
        riga.gap = std::max(storico - precedente - 1, 0);
        precedente = storico;
        t.righe.push_back(riga);
        if (conti[static_cast<std::size_t>(ruota - 1)].attiva)
            conta(conti[static_cast<std::size_t>(ruota - 1)], storico);
        if (conti[11].attiva)
            conta(conti[11], storico);
    }
    t.ritardoAttuale = p.ultimoStorico - precedente;
    for (std::size_t i = 0; i < conti.size(); ++i)
        if (conti[i].attiva)
            t.statistiche[i] = StatisticaRuota{conti[i].frequenza, p.ultimoStorico - conti[i].ultima, conti[i].massimo};
    return t;
}

QStringList celleRiga(const RigaTabella &riga, const QString &combinazione)
{
    return {QString::number(riga.progressivo),
            nomeRuota15(riga.ruota),
            destra(QString::number(riga.numeroAnno), 4) + QLatin1Char(' ') + riga.data + destra(QString::number(riga.storico), 5),
            riga.tipo,
            combinazione,
            QLatin1Char(' ') + QString::number(riga.gap)};
}

QStringList celleRitardo(int ritardoAttuale)
{
    return {QStringLiteral("0"),
            QString(),
            QString(),
            QString(),
            QStringLiteral("Ritardo attuale:"),
            (QLatin1Char(' ') + QString::number(ritardoAttuale)).leftJustified(5, QLatin1Char(' '))};
}

void RigaFileTabella::scrivi(char *p) const
{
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
    QByteArray b(static_cast<qsizetype>((t.righe.size() + 1) * RigaFileTabella::Lunghezza), ' ');
    char *p = b.data();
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
    RigaFileTabella ultima;
    ultima.nrInGioco = QByteArrayLiteral("Ritardo attuale");
    ultima.rit = t.ritardoAttuale;
    ultima.scrivi(p);
    return b;
}

std::vector<RigaFileTabella> leggiTabella(const QByteArray &contenuto)
{
    std::vector<RigaFileTabella> righe;
    const qsizetype n = contenuto.size() / RigaFileTabella::Lunghezza;
    righe.reserve(static_cast<std::size_t>(n));
    for (qsizetype k = 0; k < n; ++k)
        righe.push_back(RigaFileTabella::leggi(contenuto.constData() + k * RigaFileTabella::Lunghezza));
    return righe;
}

QStringList celleFile(const RigaFileTabella &r)
{
    auto testo = [](const QByteArray &b) { return QString::fromLatin1(b); };
    return {QString::number(r.freq),
            testo(r.ruota),
            destra(testo(r.nr).trimmed(), 4) + QLatin1Char(' ') + testo(r.data) + destra(testo(r.storico).trimmed(), 5),
            testo(r.giocata),
            testo(r.nrInGioco),
            QLatin1Char(' ') + QString::number(r.rit)};
}

} // namespace karvel::combinazioni
