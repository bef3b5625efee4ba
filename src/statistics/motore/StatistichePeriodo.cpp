/*
 * Statistics of an analysed period. parametriPeriodo repairs the settings,
 * CalcolaStatistichePeriodo turns them into one CalcolaRF call, and contaPeriodo sums the
 * resulting frequencies into groups. The table selector uses kinds 0..8 for decades, 9..11 for the
 * thirty-number sequences, 12..13 for the halves, and 14..16 for even, odd and custom.
 * nomeTipoTabella and TabellaNumeri::contiene share this numbering, and numeriTabella and
 * righeTabella filter through contiene.
 */
#include "StatistichePeriodo.h"

namespace karvel
{

ParametriAnalisi parametriPeriodo(const ParametriAnalisi &letti, int estrazioni)
{
    // The wheel may be any value in 1..RuotaTutte. Each value out of range falls back to all
    // wheels, the whole archive and all months.
    return correggi(letti, parametriPredefiniti(estrazioni), {estrazioni, RuotaTutte});
}

TabellaRF CalcolaStatistichePeriodo(const Estrazioni &archivio, const ParametriAnalisi &periodo)
{
    ParametriRF p;
    p.ruota = periodo.ruota;
    p.primo = periodo.primo;
    p.ultimo = periodo.ultimo;
    p.mese = periodo.mese;
    p.nazionaleConsiderata = periodo.nazionaleConsiderata();
    // With Assenze, the historic delay counts only the draws without the number.
    p.regola = RegolaStorico::Assenze;
    return CalcolaRF(archivio, p);
}

ConteggiPeriodo contaPeriodo(const TabellaRF &tabella)
{
    // The rows follow the order of c.sequenze: 1-30, 31-60, 61-90, 1-45, 46-90. Each number
    // therefore adds to two sequences.
    static constexpr int kSequenze[5][2] = {{1, 30}, {31, 60}, {61, 90}, {1, 45}, {46, 90}};
    ConteggiPeriodo c;
    for (int n = 1; n <= 90; ++n) {
        // delNumero looks the number up directly, so any sort of the table does not change the
        // counts.
        const long f = tabella.delNumero(n).frequenza;
        (n % 2 == 0 ? c.pari : c.dispari) += f;
        // (n-1)/10 maps 10 to decade 0, 11 to decade 1 and 90 to decade 8.
        c.decine[static_cast<std::size_t>((n - 1) / 10)] += f;
        for (std::size_t k = 0; k < c.sequenze.size(); ++k)
            if (n >= kSequenze[k][0] && n <= kSequenze[k][1])
                c.sequenze[k] += f;
    }
    return c;
}

QString nomeTipoTabella(int tipo)
{
    if (tipo >= 0 && tipo <= 8)
        return QStringLiteral("Decina %1 - %2").arg(10 * tipo + 1, 2, 10, QLatin1Char('0')).arg(10 * tipo + 10);
    if (tipo >= 9 && tipo <= 11)
        return QStringLiteral("Sequenza %1 - %2").arg(30 * (tipo - 9) + 1, 2, 10, QLatin1Char('0')).arg(30 * (tipo - 8));
    switch (tipo) {
    case 12:
        return QStringLiteral("Sequenza 01 - 45");
    case 13:
        return QStringLiteral("Sequenza 46 - 90");
    case TabellaPari:
        return QStringLiteral("Numeri PARI");
    case TabellaDispari:
        return QStringLiteral("Numeri DISPARI");
    case TabellaPersonalizzata:
        return QStringLiteral("Tabella personalizzata");
    default:
        return QStringLiteral("Nessuna tabella selezionata");
    }
}

int tipoTabellaAccanto(int tipo, int passo)
{
    const int t = tipo + passo;
    // From -1 with passo -1 the sum is -2, which wraps to 16; from 16 with passo +1 it wraps to 0.
    if (t < 0)
        return NumeroTipiTabella - 1;
    if (t >= NumeroTipiTabella)
        return 0;
    return t;
}

bool TabellaNumeri::contiene(int n) const
{
    if (n < 1 || n > 90)
        return false;
    if (tipo >= 0 && tipo <= 8)
        return n >= 10 * tipo + 1 && n <= 10 * tipo + 10;
    if (tipo >= 9 && tipo <= 11)
        return n >= 30 * (tipo - 9) + 1 && n <= 30 * (tipo - 8);
    switch (tipo) {
    case 12:
        return n <= 45;
    case 13:
        return n >= 46;
    case TabellaPari:
        return n % 2 == 0;
    case TabellaDispari:
        return n % 2 == 1;
    case TabellaPersonalizzata:
        // When iniziale is greater than finale, no number matches.
        return n >= iniziale && n <= finale;
    default:
        return false;
    }
}

std::vector<int> numeriTabella(const TabellaNumeri &tabella)
{
    std::vector<int> out;
    for (int n = 1; n <= 90; ++n)
        if (tabella.contiene(n))
            out.push_back(n);
    return out;
}

std::vector<StatisticaNumero> righeTabella(const TabellaRF &ordinata, const TabellaNumeri &tabella)
{
    std::vector<StatisticaNumero> out;
    // The loop walks rows, not numbers, so the result keeps the order of ordinata.
    for (int r = 1; r <= 90; ++r)
        if (tabella.contiene(ordinata.riga(r).numero))
            out.push_back(ordinata.riga(r));
    return out;
}

int numeroAccanto(int numero, int passo)
{
    const int n = numero + passo;
    if (n < 1)
        return 90;
    if (n > 90)
        return 1;
    return n;
}

int correggiNumeroTabella(int valore)
{
    // The upper bound is tested first: 91 becomes 1 and 0 becomes 90.
    if (valore > 90)
        valore = 1;
    if (valore < 1)
        valore = 90;
    return valore;
}

} // namespace karvel
