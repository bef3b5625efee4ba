/*
 * Three page computations built on CalcolaRF. They are one wheel's table with the month filter,
 * every wheel in one pass sorted by frequency, and one number's row on each wheel over all months.
 * parametriDi copies the period into ParametriRF, and tutteLeRuote lists the targets in wheel
 * order, so element w-1 of each result is wheel w.
 */
#include "AnalisiParametrica.h"

namespace karvel
{

namespace
{

ParametriRF parametriDi(const ParametriAnalisi &periodo, int mese)
{
    ParametriRF p;
    p.primo = periodo.primo;
    p.ultimo = periodo.ultimo;
    p.mese = mese;
    p.nazionaleConsiderata = periodo.nazionaleConsiderata();
    return p;
}

std::vector<Bersaglio> tutteLeRuote()
{
    std::vector<Bersaglio> b;
    // Position 0 makes each target read the whole wheel, and wheels 1..RuotaTutte come out in
    // order.
    for (int w = 1; w <= RuotaTutte; ++w)
        b.push_back({w, 0});
    return b;
}

} // namespace

TabellaRF CalcolaTabellaNumeri(const Estrazioni &archivio, const ParametriAnalisi &periodo, int ruota)
{
    ParametriRF p = parametriDi(periodo, periodo.mese);
    p.ruota = ruota;
    return CalcolaRF(archivio, p);
}

MatriceRuote CalcolaMatriceRuote(const Estrazioni &archivio, const ParametriAnalisi &periodo)
{
    const std::vector<TabellaRF> tabelle = CalcolaRF(archivio, parametriDi(periodo, periodo.mese), tutteLeRuote());
    MatriceRuote m;
    for (std::size_t k = 0; k < m.size(); ++k)
        m[k] = tabelle[k];
    // After the frequency sort, ties keep number order, because tables come out of CalcolaRF in
    // number order.
    OrdinaMatrice(m, PerFrequenza);
    return m;
}

void OrdinaMatrice(MatriceRuote &matrice, int chiave)
{
    for (TabellaRF &t : matrice)
        OrdinaTabella(t, chiave);
}

RiepilogoNumero CalcolaRiepilogoNumero(const Estrazioni &archivio, const ParametriAnalisi &periodo, int numero)
{
    // TuttiIMesi is outside 1..12, so no month filter applies.
    const std::vector<TabellaRF> tabelle = CalcolaRF(archivio, parametriDi(periodo, TuttiIMesi), tutteLeRuote());
    RiepilogoNumero r{};
    for (std::size_t k = 0; k < r.size(); ++k) {
        r[k] = tabelle[k].delNumero(numero);
        // For a number outside 1..90, delNumero returns row 0; it is replaced by a default
        // statistic.
        if (numero < 1 || numero > 90)
            r[k] = StatisticaNumero{};
    }
    return r;
}

} // namespace karvel
