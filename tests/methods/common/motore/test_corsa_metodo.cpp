// The shared run of the case methods on a method made here: the case block,
// the ambata lines and their counts, the outcome classes, the play list, the
// end markers and the general statistics, on a small archive whose hits are
// placed by hand.

#include "methods/ArchiviMetodi.h"
#include "methods/common/motore/CorsaMetodo.h"
#include "support/StampaTesto.h"

#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

// Cases given by the test; the SOMMA texts unless the test changes them.
class MetodoProva : public MetodoCorsa
{
public:
    MetodoProva() : sezioni_(sezioniStandard()) {}
    const FormatoReport &formato() const override { return formato_; }
    std::vector<CasoMetodo> cerca(const Estrazioni &, const PeriodoCorsa &periodo, Avanzamento &) const override
    {
        std::vector<CasoMetodo> dentro;
        for (const CasoMetodo &c : casi)
            if (c.storico >= periodo.prima && c.storico <= periodo.ultima)
                dentro.push_back(c);
        return dentro;
    }
    PrevisioneMetodo previsione(const CasoMetodo &) const override { return numeri; }
    const std::vector<std::unique_ptr<SezioneCaso>> &sezioni() const override { return sezioni_; }

    std::vector<CasoMetodo> casi;
    PrevisioneMetodo numeri{{55, 59, 25, 52, 35, 53}};
    FormatoReport formato_;

private:
    std::vector<std::unique_ptr<SezioneCaso>> sezioni_;
};

CasoMetodo caso(int storico, std::array<int, 2> ruote = {2, 7}, std::array<int, 4> posizioni = {1, 3, 1, 3})
{
    CasoMetodo c;
    c.storico = storico;
    c.data = dataOgniDueGiorni(storico);
    c.ruote = ruote;
    c.posizioni = posizioni;
    c.riga = QStringLiteral("caso %1").arg(storico);
    return c;
}

ParametriCorsa parametri(int colpi)
{
    ParametriCorsa p;
    p.mesi = 3; // the whole of the 30 draws below
    p.colpi = colpi;
    p.testoMesi = QStringLiteral("  3");
    return p;
}

QString barre(int n)
{
    return QString(n, QLatin1Char('='));
}

// 30 draws (three months): 55 first on CAGLIARI with 25 beside it one draw after
// case 5, 59 second on PALERMO four draws after it; cases 10 (negative) and 28 (in play).
struct Fissa {
    Estrazioni archivio = archivioOgniDueGiorni(30, {{6, {{2, {55, 25, 0, 0, 0}}}}, {9, {{7, {1, 59, 2, 3, 4}}}}});
    IndiceMesi indice = costruisciIndiceMesi(archivio);
    MetodoProva metodo;
    Fissa() { metodo.casi = {caso(5), caso(10), caso(28)}; }
};

} // namespace

TEST(CorsaMetodo, BloccoDelCasoRigheDiAmbataEsitiEStatistiche)
{
    Fissa f;
    const RisultatoCorsa r = eseguiCorsa(f.metodo, parametri(4), f.archivio, f.indice);
    ASSERT_TRUE(r.completata);
    const QString d5 = dataOgniDueGiorni(5);
    // The head of the first case handled (the oldest), its ambata lines, the
    // ambo, the lunghetta on the fixed wheels and on all.
    const QStringList atteso = {
        barre(20) + QStringLiteral("Previsione n°    1 del ") + d5 + barre(20),
        QStringLiteral("Ruote in gioco: CAGLIARI   e PALERMO   "),
        QStringLiteral("Numeri in gioco per ambata:  55 - 59"),
        QStringLiteral("Per ambata determinata giocare sulle posizioni:  1 e  3"),
        QStringLiteral("Abbinamenti per ambo e ambetto:  25 - 52 - 35 - 53"),
        QStringLiteral("Lunghetta      :  55 - 59 - 25 - 52 - 35 - 53"),
        QStringLiteral("V I N C I T E  O T T E N U T E:"),
        QStringLiteral("ANALISI AMBATE:"),
        QStringLiteral("Ambata semplice   : 55 su CAGLIARI   dopo  1 estrazioni."),
        QStringLiteral("Ambata determinata: 55 su CAGLIARI   dopo  1 estrazioni (1a posizione)."),
        QStringLiteral("Ambata semplice   : 59 su PALERMO    dopo  4 estrazioni."),
        QStringLiteral("ANALISI AMBI E AMBETTI:"),
        QStringLiteral("Ambo              : 55 - 25 dopo  1 estrazioni su CAGLIARI  "),
        QStringLiteral("Analisi lunghetta su ruote fisse e Nazionale per sorte di AMBO e superiore:"),
        QStringLiteral("Ambo              : 55 25 dopo  1 estrazioni su CAGLIARI  "),
        QStringLiteral("Analisi lunghetta su TUTTE per terno, quaderna e cinquina"),
        QStringLiteral("Nessuna vincita.... :("),
    };
    EXPECT_EQ(r.analitica.mid(0, atteso.size()), atteso);
    // The negative case ends its ambata analysis with its notice; the last block is in play.
    EXPECT_TRUE(r.analitica.contains(QStringLiteral("Nessuna ambata estratta entro il periodo :(")));
    EXPECT_TRUE(r.analitica.contains(QStringLiteral("***** PREVISIONE IN CORSO *****")));
    EXPECT_EQ(r.analitica.back(), barre(30) + QStringLiteral("FINE RICERCA") + barre(31));

    // The play list: the case in play (numbered 1 among those in play), the end marker, no notice.
    const QString d28 = dataOgniDueGiorni(28);
    EXPECT_EQ(r.gioco, (QStringList{barre(16) + QStringLiteral("Previsione n°    1 del ") + d28 + barre(16), atteso[1], atteso[2],
                                    atteso[3], atteso[4], atteso[5], barre(26) + QStringLiteral("FINE RICERCA") + barre(27)}));
    EXPECT_EQ(r.gioco.back().size(), 65);

    // The hidden lists: hits newest on top, positive, in play, negative.
    EXPECT_EQ(r.ambateSortite, (QStringList{QStringLiteral("    5  7 59 59  2  3"), QStringLiteral("    5  2 55 55  1  1")}));
    EXPECT_EQ(r.casiPositivi, QStringList{QStringLiteral("    5 ") + d5 + QStringLiteral("  2  7")});
    EXPECT_EQ(r.casiInGioco, QStringList{QStringLiteral("   28 ") + d28});
    EXPECT_EQ(r.casiNegativi, QStringList{QStringLiteral("   10 ") + dataOgniDueGiorni(10) + QStringLiteral("  2  7")});
    EXPECT_EQ(r.casi, (QStringList{QStringLiteral("caso 28"), QStringLiteral("caso 10"), QStringLiteral("caso 5")}));

    const QStringList statistica = {
        QStringLiteral("Previsioni calcolate nel periodo di   3 mesi giocando"),
        QStringLiteral("per 4 estrazioni successive a quella della previsione:"),
        QStringLiteral("Dal ") + dataOgniDueGiorni(1) + QStringLiteral(" al ") + dataOgniDueGiorni(30) +
            QStringLiteral(" sono state trovate:"),
        QStringLiteral("Previsioni totali           : 3"),
        QStringLiteral("Previsioni in corso         : 1"),
        QStringLiteral("Previsioni chiuse           : 2"),
        QStringLiteral("Casi con ambata non sortita : 1 su 2"),
        QStringLiteral("Percentuale esito positivo  : 50%"),
        QStringLiteral("Percentuale esito negativo  : 50%"),
        QStringLiteral("GIOCO D'AMBATA SEMPLICE E DETERMINATA:"),
        QString(38, QLatin1Char('-')),
        QStringLiteral("Totale ambate estratte      : 2"),
        QStringLiteral("Ambate semplici estratte    : 1"),
        QStringLiteral("Ambate determinate estratte : 1"),
        QStringLiteral("Sortite con ritardo  1: 1 volte"),
        QStringLiteral("Sortite con ritardo  4: 1 volte"),
        QStringLiteral("GIOCO DI AMBO E AMBETTO:"),
        QString(24, QLatin1Char('-')),
        QStringLiteral("Ambi su ruota secca         : 1"),
        QStringLiteral("Ambi su tutte e Nazionale   : 0"),
        QStringLiteral("Ambetti su ruota secca      : 0"),
        QStringLiteral("GIOCO LUNGHETTA SU RUOTE FISSE E NAZIONALE:"),
        QString(43, QLatin1Char('-')),
        QStringLiteral("Ambi                        : 1"),
        QStringLiteral("Terni                       : 0"),
        QStringLiteral("Quaderne                    : 0"),
        QStringLiteral("Cinquine                    : 0"),
        QStringLiteral("GIOCO LUNGHETTA SU TUTTE LE RUOTE:"),
        QString(34, QLatin1Char('-')),
        QStringLiteral("Terni                       : 0"),
        QStringLiteral("Quaderne                    : 0"),
        QStringLiteral("Cinquine                    : 0"),
    };
    EXPECT_EQ(r.generale, statistica);
    EXPECT_EQ(r.stato,
              QStringLiteral("Giocate valide in corso da giocare per le 4 estrazioni successive alla data della previsione."));
}

// The four-line notice that nothing is to be played appears only when no
// forecast is in play: with forecasts in play and no closed case it would
// contradict the blocks above it.
TEST(CorsaMetodo, AvvisoNessunaPrevisioneSoloSenzaPrevisioniInCorso)
{
    const QString avviso = QStringLiteral("Nessuna previsione in quanto non si è verificata nessuna");
    struct Caso {
        std::vector<int> casi;
        bool avviso;
        const char *percentuali; // positive, negative
    } casi[] = {
        {{28, 29}, false, "0 100"}, // all in play: nothing closed
        {{10}, true, "0 100"},      // one negative, none in play
        {{}, true, "0 100"},        // nothing found
        {{5}, true, "100 0"},       // one positive, none in play
    };
    for (const Caso &c : casi) {
        Fissa f;
        f.metodo.casi.clear();
        for (const int s : c.casi)
            f.metodo.casi.push_back(caso(s));
        const RisultatoCorsa r = eseguiCorsa(f.metodo, parametri(4), f.archivio, f.indice);
        EXPECT_EQ(r.gioco.contains(avviso), c.avviso) << c.casi.size();
        const QStringList p = QString::fromLatin1(c.percentuali).split(QLatin1Char(' '));
        EXPECT_EQ(r.generale[7], QStringLiteral("Percentuale esito positivo  : ") + p[0] + QLatin1Char('%'));
        EXPECT_EQ(r.generale[8], QStringLiteral("Percentuale esito negativo  : ") + p[1] + QLatin1Char('%'));
        if (c.avviso) {
            EXPECT_EQ(r.gioco.mid(r.gioco.size() - 4),
                      (QStringList{QString(64, QLatin1Char('=')), avviso, QStringLiteral("condizione del metodo..... :("),
                                   QString(64, QLatin1Char('='))}));
        }
    }
}

// Two positive and one negative closed case: 66,67% and 33,33%, with the decimal separator given.
TEST(CorsaMetodo, PercentualiArrotondateAlCentesimo)
{
    Fissa f;
    // 55 on CAGLIARI one draw after cases 5 and 12; nothing after case 20.
    f.archivio = archivioOgniDueGiorni(30, {{6, {{2, {55, 0, 0, 0, 0}}}}, {13, {{2, {55, 0, 0, 0, 0}}}}});
    f.metodo.casi = {caso(5), caso(12), caso(20)};
    ParametriCorsa p = parametri(4);
    p.separatoreDecimale = QLatin1Char('.');
    const RisultatoCorsa r = eseguiCorsa(f.metodo, p, f.archivio, f.indice);
    EXPECT_EQ(r.generale[7], QStringLiteral("Percentuale esito positivo  : 66.67%"));
    EXPECT_EQ(r.generale[8], QStringLiteral("Percentuale esito negativo  : 33.33%"));
}

// A case whose second wheel is NAZIONALE: the fixed-wheel lunghetta examines
// NAZIONALE once, so two numbers out there count once.
TEST(CorsaMetodo, LunghettaSuNazionaleContataUnaVolta)
{
    Fissa f;
    f.archivio = archivioOgniDueGiorni(30, {{6, {{11, {52, 35, 0, 0, 0}}}}});
    f.metodo.casi = {caso(5, {10, 11})};
    const RisultatoCorsa r = eseguiCorsa(f.metodo, parametri(4), f.archivio, f.indice);
    EXPECT_EQ(r.statistiche.lunghettaFisse[2], 1);
    EXPECT_EQ(r.analitica.count(QStringLiteral("Ambo              : 52 35 dopo  1 estrazioni su NAZIONALE ")), 1);
}

// The ambo, ambetto and lunghetta analysis of a case in play: each ambo and
// ambetto line also goes to the play list, lunghetta lines do not; an ambetto
// is one number with a neighbour of the other.
TEST(CorsaMetodo, AmbiEAmbettiDiUnCasoInGiocoNellaListaDiGioco)
{
    Fissa f;
    // Case 28: 25 with 52 on ROMA (not a pair of the analysis), then 55 with 25 on PALERMO.
    f.archivio =
        archivioOgniDueGiorni(30, {{29, {{7, {24, 0, 0, 0, 0}}, {8, {25, 52, 0, 0, 0}}}}, {30, {{7, {0, 0, 25, 55, 0}}}}});
    f.metodo.casi = {caso(28)};
    const RisultatoCorsa r = eseguiCorsa(f.metodo, parametri(4), f.archivio, f.indice);
    // 55 on PALERMO in the second draw: the ambata came out, so the case is positive, not in play.
    EXPECT_EQ(r.statistiche.casiPositivi, 1);
    EXPECT_EQ(r.statistiche.ambiRuotaSecca, 1);
    EXPECT_TRUE(r.analitica.contains(QStringLiteral("Ambo              : 55 - 25 dopo  2 estrazioni su PALERMO   ")));
    EXPECT_FALSE(r.gioco.contains(QStringLiteral("Ambo              : 55 - 25 dopo  2 estrazioni su PALERMO   ")));

    // Without the 55 it stays in play: its ambo and ambetto lines are copied.
    // 25 with 59, a neighbour of the ambata 60, on PALERMO.
    f.archivio = archivioOgniDueGiorni(30, {{29, {{7, {59, 0, 25, 0, 0}}}}});
    f.metodo.numeri = PrevisioneMetodo{{55, 60, 25, 52, 35, 53}};
    const RisultatoCorsa g = eseguiCorsa(f.metodo, parametri(4), f.archivio, f.indice);
    const QString ambetto = QStringLiteral("Ambetto           : 25 - 59 dopo  1 estrazioni su PALERMO   ");
    EXPECT_TRUE(g.analitica.contains(ambetto));
    EXPECT_TRUE(g.gioco.contains(ambetto));
    EXPECT_EQ(g.statistiche.ambettiRuotaSecca, 1);
    EXPECT_EQ(g.statistiche.previsioniInCorso, 1);
}

// The status line follows the run: the date sort and the walk over the cases
// are told when the method's format names them, each before its steps.
TEST(CorsaMetodo, FasiDellaCorsaNellOrdineDeiPassi)
{
    for (const bool fasi : {false, true}) {
        Fissa f;
        f.metodo.formato_.faseOrdinamento = f.metodo.formato_.faseAnalisi = fasi;
        QStringList eventi;
        AvanzamentoFunzioni progresso(
            [&](int valore, int massimo) { eventi << QStringLiteral("%1/%2").arg(valore).arg(massimo); },
            [&](int fase) { eventi << testoFase(static_cast<FaseMetodo>(fase)); });
        ASSERT_TRUE(eseguiCorsa(f.metodo, parametri(5), f.archivio, f.indice, nullptr, progresso).completata);
        QStringList attesi;
        if (fasi)
            attesi << QStringLiteral("ORDINAMENTO TABELLE IN CORSO.....") << QStringLiteral("ANALISI STORICO IN CORSO.....");
        attesi << QStringLiteral("1/3") << QStringLiteral("2/3") << QStringLiteral("3/3");
        EXPECT_EQ(eventi, attesi);
    }
}
