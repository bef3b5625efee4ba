// VEnTO's report on the shared method run, on small archives built here: the
// head of a case block, the ambata lines, the ambetto test of the ten pairs
// of the lunghetta, the lunghetta on TORINO and VENEZIA, the walk class by
// class with its closers, and the general statistics.

#include "methods/ArchiviMetodi.h"
#include "methods/vento/motore/CorsaVento.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace karvel;

namespace
{

using RuoteCaso = std::map<int, std::vector<int>>;

// Draw 2: TORINO 4th 80, VENEZIA 4th 20: ambate 3 and 30. In the three draws
// after it: 30 4th on VENEZIA in draw 4 with 31 32 33 34, 3 1st on TORINO in
// draw 5 with 35..38. Every number drawn with an ambata counts once, so the
// synchronous table ranks 3 first and the rest by number: 30 31 32 33 join.
std::map<int, RuoteCaso> drawsCaso2()
{
    return {
        {2, RuoteCaso{{9, {11, 12, 13, 80, 14}}, {10, {21, 22, 23, 20, 24}}}},
        {4, RuoteCaso{{10, {31, 32, 33, 30, 34}}}},
        {5, RuoteCaso{{9, {3, 35, 36, 37, 38}}, {10, {41, 42, 43, 44, 45}}}},
    };
}

// The same and more cases (see the search tests): negative 8 and 27,
// positive 2 and 28, in play 29 and 30.
Estrazioni archivioClassi()
{
    std::map<int, RuoteCaso> d = drawsCaso2();
    d[6] = RuoteCaso{{9, {61, 62, 63, 40, 64}}, {10, {71, 72, 73, 40, 74}}};
    d[7] = RuoteCaso{{10, {46, 47, 48, 49, 50}}};
    d[8] = RuoteCaso{{9, {11, 12, 13, 60, 14}}, {10, {21, 22, 23, 15, 24}}};
    d[27] = RuoteCaso{{9, {11, 12, 13, 57, 14}}, {10, {21, 22, 24, 23, 25}}};
    d[28] = RuoteCaso{{9, {11, 12, 13, 50, 14}}, {10, {21, 22, 24, 5, 25}}};
    d[29] = RuoteCaso{{9, {16, 17, 18, 11, 19}}, {10, {26, 27, 28, 10, 29}}};
    d[30] = RuoteCaso{{9, {90, 41, 42, 33, 44}}, {10, {51, 52, 53, 3, 55}}};
    return test::archivioOgniDueGiorni(30, d);
}

RisultatoCorsa corsa(const Estrazioni &a, int mesi, int colpi)
{
    const IndiceMesi indice = costruisciIndiceMesi(a);
    ParametriCorsa p;
    p.mesi = mesi;
    p.colpi = colpi;
    p.testoMesi = QStringLiteral("  ") + QString::number(mesi);
    EXPECT_FALSE(controllaCorsa(p, a, indice).has_value());
    const vento::MetodoVento metodo;
    return eseguiCorsa(metodo, p, a, indice);
}

QString uguali(int n)
{
    return QString(n, QLatin1Char('='));
}

QStringList bloccoNessunaPrevisione()
{
    return {uguali(64), QStringLiteral("Nessuna previsione in quanto non si è verificata nessuna"),
            QStringLiteral("condizione del metodo..... :("), uguali(64)};
}

// The block of case 2 as the first positive case, worked out by hand.
QStringList bloccoCaso2()
{
    const QString venezia = QStringLiteral(" dopo  2 estrazioni su VENEZIA   ");
    QStringList b{
        QStringLiteral("====================Previsione n°    1 del 04/01/2021===================="),
        QStringLiteral("Ruote in gioco: TORINO     e VENEZIA   "),
        QStringLiteral("Numeri in gioco per ambata:   3 e  30"),
        QStringLiteral("Per ambata determinata giocare sulla posizione:  4"),
        QStringLiteral("Abbinamenti per ambo e ambetto:   3 - 30 - 31 - 32 - 33"),
        QStringLiteral("Lunghetta      :   3 - 30 - 31 - 32 - 33"),
        QStringLiteral("          V I N C I T E  O T T E N U T E :"),
        QStringLiteral("ANALISI AMBATE:"),
        QStringLiteral("Ambata semplice   :  3 su TORINO     dopo  3 estrazioni."),
        QStringLiteral("Ambata semplice   : 30 su VENEZIA    dopo  2 estrazioni."),
        QStringLiteral("Ambata determinata: 30 su VENEZIA    dopo  2 estrazioni (4a posizione)."),
        QStringLiteral("ANALISI LUNGHETTA SU RUOTE FISSE PER SORTE DI AMBETTO:"),
    };
    // The ten pairs (3,30) .. (32,33); of their ambetti only those of the
    // pairs among 30..33 are all drawn, in draw 4 on VENEZIA.
    for (const auto &[x, y] : std::vector<std::pair<int, int>>{
             {30, 32}, // of 30-31
             {30, 33}, // of 30-32
             {30, 32},
             {30, 34},
             {31, 33}, // of 30-33
             {31, 33},
             {30, 32}, // of 31-32
             {31, 34},
             {30, 33}, // of 31-33
             {32, 34},
             {31, 33}, // of 32-33
         })
        b << QStringLiteral("Ambetto           : %1 - %2").arg(x).arg(y) + venezia;
    b << QStringLiteral("ANALISI LUNGHETTA SU RUOTE FISSE PER SORTE DI AMBO E SUPERIORI:")
      << QStringLiteral("Quaderna          : 31 - 32 - 33 - 30") + venezia;
    return b;
}

QStringList titoli(const QStringList &lista)
{
    return lista.filter(QRegularExpression(QStringLiteral("^=+Previsione n°")));
}

} // namespace

TEST(CorsaVento, BloccoDiUnCasoEStatistiche)
{
    // Only case 2 in the period: positive, nothing in play, nothing negative.
    const RisultatoCorsa r = corsa(test::archivioOgniDueGiorni(30, drawsCaso2()), 3, 3);
    ASSERT_TRUE(r.completata);
    EXPECT_EQ(r.casi, QStringList{QStringLiteral("    2 04/01/2021   9 10 80(  4) 20(  4)")});
    EXPECT_EQ(r.bloccoPositivi, bloccoCaso2() << uguali(73));
    EXPECT_EQ(r.gioco, bloccoNessunaPrevisione() << uguali(73));
    EXPECT_EQ(r.bloccoNegativi, (QStringList{QStringLiteral("Nessun caso con ambata non sortita :)"), uguali(73)}));
    EXPECT_TRUE(r.analitica.isEmpty());
    for (const QString &chiusura : {r.gioco.last(), r.bloccoPositivi.last()})
        EXPECT_EQ(chiusura.size(), 73);
    // The occurrences were listed by the classification, the last found on top.
    EXPECT_EQ(r.ambateSortite, (QStringList{QStringLiteral("    2 10 30 30  4  4"), QStringLiteral("    2  9  3  3  1  4")}));
    EXPECT_EQ(r.casiPositivi, r.casi);
    EXPECT_EQ(r.ambiDaAnalizzare.size(), 10);
    EXPECT_EQ(r.ambiDaAnalizzare.first(), QStringLiteral("  3 30"));
    EXPECT_EQ(r.ambiDaAnalizzare.last(), QStringLiteral(" 32 33"));
    EXPECT_EQ(r.ambettiUltimaCoppia, (QStringList{QStringLiteral(" 32 34"), QStringLiteral(" 31 33")}));

    const QStringList attese = {
        QStringLiteral("Previsioni calcolate nel periodo di   3 mesi giocando"),
        QStringLiteral("per 3 estrazioni successive a quella della previsione:"),
        QStringLiteral("Dal 02/01/2021 al 01/03/2021 sono state trovate:"),
        QStringLiteral("Previsioni totali           : 1"),
        QStringLiteral("Previsioni in corso         : 0"),
        QStringLiteral("Previsioni chiuse           : 1"),
        QStringLiteral("Casi con ambata non sortita : 0 su 1"),
        QStringLiteral("Percentuale esito positivo  : 100%"),
        QStringLiteral("Percentuale esito negativo  : 0%"),
        QStringLiteral("GIOCO D'AMBATA SEMPLICE E DETERMINATA:"),
        QString(38, QLatin1Char('-')),
        QStringLiteral("Totale ambate estratte      : 2"),
        QStringLiteral("Ambate semplici estratte    : 1"),
        QStringLiteral("Ambate determinate estratte : 1"),
        QStringLiteral("Sortite con ritardo  2: 1 volte"),
        QStringLiteral("Sortite con ritardo  3: 1 volte"),
        QStringLiteral("GIOCO LUNGHETTA SU RUOTE FISSE:"),
        QString(31, QLatin1Char('-')),
        QStringLiteral("Ambi                        : 0"),
        QStringLiteral("Ambetti                     : 11"),
        QStringLiteral("Terni                       : 0"),
        QStringLiteral("Quaderne                    : 1"),
        QStringLiteral("Cinquine                    : 0"),
    };
    EXPECT_EQ(r.generale, attese);
}

TEST(CorsaVento, ClassiNumerateDalCasoPiuVecchio)
{
    const RisultatoCorsa r = corsa(archivioClassi(), 3, 3);
    ASSERT_TRUE(r.completata);
    // List1Shadow(0) ascending, each class list newest first.
    ASSERT_EQ(r.casi.size(), 6);
    EXPECT_TRUE(r.casi.first().startsWith(QStringLiteral("    2 ")));
    EXPECT_TRUE(r.casi.last().startsWith(QStringLiteral("   30 ")));
    const auto storici = [](const QStringList &righe) {
        QStringList s;
        for (const QString &riga : righe)
            s << riga.left(5).trimmed();
        return s;
    };
    EXPECT_EQ(storici(r.casiInGioco), (QStringList{"30", "29"}));
    EXPECT_EQ(storici(r.casiNegativi), (QStringList{"27", "8"}));
    EXPECT_EQ(storici(r.casiPositivi), (QStringList{"28", "2"}));

    // Each class from its oldest case, numbered from 1, closed by 73 equals signs.
    EXPECT_EQ(titoli(r.gioco), (QStringList{
                                   QStringLiteral("====================Previsione n°    1 del 27/02/2021===================="),
                                   QStringLiteral("====================Previsione n°    2 del 01/03/2021===================="),
                               }));
    EXPECT_EQ(titoli(r.bloccoNegativi),
              (QStringList{
                  QStringLiteral("====================Previsione n°    1 del 16/01/2021===================="),
                  QStringLiteral("====================Previsione n°    2 del 23/02/2021===================="),
              }));
    EXPECT_EQ(r.bloccoPositivi.mid(0, bloccoCaso2().size()), bloccoCaso2());
    EXPECT_EQ(titoli(r.bloccoPositivi).size(), 2);
    EXPECT_EQ(r.gioco.filter(QStringLiteral("PREVISIONE IN CORSO!!")).size(), 2);
    EXPECT_EQ(r.bloccoNegativi.filter(QStringLiteral("Nessuna ambata estratta entro il periodo :(")).size(), 2);
    EXPECT_TRUE(r.bloccoPositivi.filter(QStringLiteral("Nessuna ambata estratta")).isEmpty());
    for (const QStringList *l : {&r.gioco, &r.bloccoNegativi, &r.bloccoPositivi}) {
        EXPECT_EQ(l->last(), uguali(73));
        EXPECT_EQ(l->filter(QStringLiteral("Nessuna previsione")).size(), 0);
        EXPECT_FALSE(l->contains(QStringLiteral("Nessun caso con ambata non sortita :)")));
    }
    // No lunghetta on all wheels.
    for (const QStringList *l : {&r.gioco, &r.bloccoNegativi, &r.bloccoPositivi})
        EXPECT_TRUE(l->filter(QStringLiteral("TUTTE")).isEmpty());
    EXPECT_EQ(r.statistiche.previsioniInCorso, 2);
    EXPECT_EQ(r.statistiche.casiNegativi, 2);
    EXPECT_EQ(r.statistiche.casiPositivi, 2);
    EXPECT_EQ(r.generale[6], QStringLiteral("Casi con ambata non sortita : 2 su 4"));
    EXPECT_EQ(r.generale[7], QStringLiteral("Percentuale esito positivo  : 50%"));
    EXPECT_TRUE(r.analitica.isEmpty());
}

TEST(CorsaVento, PeriodoSenzaCasi)
{
    const RisultatoCorsa r = corsa(test::archivioOgniDueGiorni(30, {}), 3, 3);
    ASSERT_TRUE(r.completata);
    EXPECT_TRUE(r.casi.isEmpty());
    EXPECT_EQ(r.gioco, bloccoNessunaPrevisione() << uguali(73));
    EXPECT_EQ(r.bloccoNegativi, (QStringList{QStringLiteral("Nessun caso con ambata non sortita :)"), uguali(73)}));
    EXPECT_EQ(r.bloccoPositivi, QStringList{uguali(73)});
    EXPECT_EQ(r.generale[3], QStringLiteral("Previsioni totali           : 0"));
    EXPECT_EQ(r.generale[7], QStringLiteral("Percentuale esito positivo  : 0%"));
    EXPECT_EQ(r.generale[8], QStringLiteral("Percentuale esito negativo  : 100%"));
}
