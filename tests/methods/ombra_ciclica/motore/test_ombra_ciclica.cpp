// The OMBRA CICLICA replay: the sixth pair and its validity, the quartine of
// every case and their check over the 12 following draws, on small archives
// built here with the shadow pairs and case lines an OMBRA search would hand over.

#include "methods/ArchiviMetodi.h"
#include "methods/ombra_ciclica/motore/OmbraCiclica.h"
#include "support/StampaTesto.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace karvel;

namespace
{

// Builds a record holding only the fourth extract of two wheels, written at position 4. Whatever
// else the default RecordEstrazione holds is left as it is, and the sixth pair is built from these
// two numbers.
RecordEstrazione casoCon(int ruotaA, int quartoA, int ruotaB, int quartoB)
{
    RecordEstrazione r;
    r.setNumero(ruotaA, 4, quartoA);
    r.setNumero(ruotaB, 4, quartoB);
    return r;
}

// The OMBRA ranking: pairs and scores.
const std::vector<CoppiaOmbra> Coppie{{12, 21, 30}, {34, 43, 29}, {16, 61, 28}, {17, 71, 27}, {18, 81, 27}};

} // namespace

TEST(SestaCoppia, FigureDelQuartoEstratto)
{
    struct Caso {
        int ruotaA, quartoA, ruotaB, quartoB;
        const char *testo;
    };
    // Each quarto becomes its figure: digits summed until one digit is left, so 19 gives 1+9=10
    // and then 1. The two figures give tens and units, and above 90 they are brought back by 90.
    // The partner takes the reversed digits, 29 with 22. A single digit takes a trailing zero.
    // Equal digits take 9 as units, so 11 is paired with 19.
    const Caso casi[] = {
        {9, 45, 10, 23, "  5  -  50"}, // figures 9 and 5: 95 brought back to 5
        {9, 23, 10, 45, " 59  -  55"}, // figures 5 and 9: 59
        {1, 10, 2, 19, " 11  -  19"},  // figures 1 and 1
        {3, 20, 4, 90, " 29  -  22"},  // figures 2 and 9
        {5, 90, 6, 90, "  9  -  90"},  // 99 brought back to 9
    };
    for (const Caso &c : casi) {
        // With an empty list of shadow pairs nothing can match, so every case here must come out
        // valid.
        const SestaCoppia s = CalcolaSestaCoppia(casoCon(c.ruotaA, c.quartoA, c.ruotaB, c.quartoB), c.ruotaA, c.ruotaB, {});
        EXPECT_EQ(s.testo, QLatin1String(c.testo)) << c.quartoA << " " << c.quartoB;
        EXPECT_TRUE(s.valida);
    }
    const SestaCoppia s = CalcolaSestaCoppia(casoCon(9, 45, 10, 23), 9, 10, {});
    // Each fourth extract is listed with its figure, then the pair in the same padded layout the
    // pair lines use.
    EXPECT_EQ(s.righe,
              (QStringList{QStringLiteral("Quarto estratto:45 Figura: 9"), QStringLiteral("Quarto estratto:23 Figura: 5"),
                           QStringLiteral("Sesta coppia:"), QStringLiteral("  5  -  50")}));
}

// The validity test looks for the first number, as the pair lines hold it, in
// every shadow pair as its line shows it ("a  - b").
TEST(SestaCoppia, ValiditaComeRicercaDiTesto)
{
    const RecordEstrazione caso = casoCon(9, 45, 10, 23); // sixth pair 5 - 50
    struct Caso {
        CoppiaOmbra coppia;
        bool valida;
    };
    // The pair " 45  -  54" is invalid for the same reason: "  5" matches the blank after the dash
    // and the start of 54. A padded text match can therefore hit the front of a larger number.
    const Caso casi[] = {
        {{15, 51, 12}, false},                       // "  5" found across the dash and the blank of 51
        {{16, 61, 12}, true},  {{5, 50, 12}, false}, // the number itself
        {{45, 54, 12}, false}, {{12, 21, 5}, true},  // the score is not looked at
    };
    for (const Caso &c : casi)
        EXPECT_EQ(CalcolaSestaCoppia(caso, 9, 10, {c.coppia}).valida, c.valida) << c.coppia.minore;
    // One matching pair is enough to make the case invalid, whatever its place in the list.
    EXPECT_FALSE(CalcolaSestaCoppia(caso, 9, 10, {Coppie[0], {15, 51, 0}}).valida);
    // The two numbers are returned apart from the text, even when no shadow pair is given.
    const SestaCoppia s = CalcolaSestaCoppia(caso, 9, 10, {});
    EXPECT_EQ(s.primo, 5);
    EXPECT_EQ(s.secondo, 50);
}

// Pairs of wheels are numbered 1..5. Values out of range give an empty caption rather than a
// failure.
TEST(CoppiaRuote, Caption)
{
    EXPECT_EQ(captionCoppiaRuote(1), QStringLiteral("BARI / CAGLIARI"));
    EXPECT_EQ(captionCoppiaRuote(5), QStringLiteral("TORINO / VENEZIA"));
    EXPECT_EQ(captionCoppiaRuote(0), QString());
    EXPECT_EQ(captionCoppiaRuote(6), QString());
}

// Two cases on TORINO / VENEZIA: the newest (draw 10) valid and followed over
// draws 11..22, the older (draw 3) invalid.
TEST(RipetiCasiCiclica, QuartineAmbateEStatistiche)
{
    const Estrazioni a = test::archivioOgniDueGiorni(
        30, {{3, {{9, {1, 2, 3, 10, 4}}, {10, {6, 7, 8, 11, 9}}}},  // figures 1 and 2: 12 - 21, a shadow pair
             {10, {{9, {1, 2, 3, 45, 4}}, {10, {6, 7, 8, 23, 9}}}}, // 5 - 50
             {12, {{9, {5, 62, 63, 64, 65}}}},                      // colpo 2
             {13, {{9, {21, 70, 5, 12, 80}}}},                      // colpo 3: terno of 5 12 21 50
             {15, {{10, {50, 34, 43, 5, 88}}}},                     // colpo 5: quaderna of 5 34 43 50
             {20, {{8, {16, 50, 61, 5, 1}}}}});                     // colpo 10 on ROMA
    ParametriCiclica p;
    p.coppiaRuote = 5;
    p.mesi = 60;
    p.testoMesi = QStringLiteral("  60");
    // Cases come newest first, as the OMBRA search lists them: index, draw number, date. The
    // printed line right-aligns index and draw in four columns each before the date.
    const std::vector<CasoOmbra> casi{{2, 10, QStringLiteral("20/01/2021")}, {1, 3, QStringLiteral("06/01/2021")}};
    const RisultatoCiclica r = RipetiCasiCiclica(p, a, Coppie, casi);
    EXPECT_EQ(r.coppieOmbra.front(), QStringLiteral(" 12  -  21 30 volte su 59"));
    EXPECT_EQ(r.casiOmbra, (QStringList{QStringLiteral("   2   10 20/01/2021"), QStringLiteral("   1    3 06/01/2021")}));

    // Each quartina is one shadow pair joined with 5 and 50 and sorted ascending. There is one per
    // pair, in ranking order.
    const QStringList quartine{QStringLiteral("  5  -  12  -  21  -  50"), QStringLiteral("  5  -  34  -  43  -  50"),
                               QStringLiteral("  5  -  16  -  50  -  61"), QStringLiteral("  5  -  17  -  50  -  71"),
                               QStringLiteral("  5  -  18  -  50  -  81")};
    const QString sep(77, QLatin1Char('-'));
    const QString ambo = QStringLiteral("Ambo    : 50- 5 sortito sulla ruota di VENEZIA   dopo 5 estrazioni.");
    // On the pair's tab the ambate are listed draw by draw, and inside a draw in the order they
    // stand, so 50 comes before 5 at colpo 5. The wins then follow quartina by quartina.
    QStringList suCoppia{QStringLiteral("Previsione n° 1 calcolata sulla Prima estrazione del mese di Gennaio 2021"),
                         QStringLiteral("Ambate in gioco:"),
                         QStringLiteral("  5  -  50"),
                         QStringLiteral("Ambata:  5 estratta sulla ruota di TORINO     dopo 2 estrazioni!"),
                         QStringLiteral("Ambata:  5 estratta sulla ruota di TORINO     dopo 3 estrazioni!"),
                         QStringLiteral("Ambata: 50 estratta sulla ruota di VENEZIA    dopo 5 estrazioni!"),
                         QStringLiteral("Ambata:  5 estratta sulla ruota di VENEZIA    dopo 5 estrazioni!"),
                         QStringLiteral("Quartine in gioco:")};
    // Quartina 1 wins a terno at colpo 3 and the ambo 50-5 at colpo 5, and quartina 2 a quaderna.
    // Quartine 3 to 5 win only that ambo. Winning numbers keep their order in the draw, as in
    // 21-5-12. The invalid older case stops at its notice, and every case ends with the 77-dash
    // separator.
    suCoppia << quartine << QStringLiteral("Terno   : 21- 5-12 sortito sulla ruota di TORINO    dopo 3 estrazioni.") << ambo
             << QStringLiteral("Quaderna: 50-34-43- 5 sortito sulla ruota di VENEZIA   dopo 5 estrazioni.") << ambo << ambo
             << ambo << sep << QStringLiteral("Previsione n° 2 calcolata sulla Prima estrazione del mese di Gennaio 2021")
             << QStringLiteral("Ambate in gioco:") << QStringLiteral("Condizione non valida.... :(") << sep;
    EXPECT_EQ(r.schede[0], suCoppia);

    const QString amboRoma = QStringLiteral("Ambo    : 50- 5 sortito sulla ruota di ROMA      dopo 10 estrazioni.");
    // The all-wheels tab lists no ambate and adds the ROMA draw at colpo 10. There quartina 3 (5
    // 16 50 61) makes a quaderna and each other quartina an ambo.
    QStringList suTutte{QStringLiteral("Previsione n° 1 calcolata sulla Prima estrazione del mese di Gennaio 2021"),
                        QStringLiteral("Ambate in gioco:"), QStringLiteral("Quartine in gioco:")};
    suTutte << quartine << QStringLiteral("Terno   : 21- 5-12 sortito sulla ruota di TORINO    dopo 3 estrazioni.") << ambo
            << amboRoma << QStringLiteral("Quaderna: 50-34-43- 5 sortito sulla ruota di VENEZIA   dopo 5 estrazioni.") << amboRoma
            << ambo << QStringLiteral("Quaderna: 16-50-61- 5 sortito sulla ruota di ROMA      dopo 10 estrazioni.") << ambo
            << amboRoma << ambo << amboRoma << sep
            << QStringLiteral("Previsione n° 2 calcolata sulla Prima estrazione del mese di Gennaio 2021")
            << QStringLiteral("Ambate in gioco:") << QStringLiteral("Condizione non valida.... :(") << sep;
    EXPECT_EQ(r.schede[1], suTutte);

    // Ambate 4 is the two 5 on TORINO plus 50 and 5 on VENEZIA. Positive results 6 is one per win
    // line on the pair's tab. All-wheels ambi 8 is four on VENEZIA plus four on ROMA, and quaderne
    // 2 is one on VENEZIA and one on ROMA.
    EXPECT_EQ(r.schede[2],
              (QStringList{QStringLiteral("Analisi del metodo OMBRA CICLICA nel corso degli ultimi   60 mesi:"),
                           QStringLiteral("Casistiche valide    : 1"), QStringLiteral("Casistiche non valide: 1"),
                           QStringLiteral("Giocate sulle ruote di TORINO / VENEZIA"), QStringLiteral("Gioco per ambata:"),
                           QStringLiteral("Ambate estratte: 4"), QStringLiteral("Gioco per ambo e sorti superiori:"),
                           QStringLiteral("Casistiche con esito positivo: 6"), QStringLiteral("Casistiche con nessun esito  : 0"),
                           QStringLiteral("Ambi    : 4"), QStringLiteral("Terni   : 1"), QStringLiteral("Quaderne: 1"),
                           QStringLiteral("Giocate su TUTTE LE RUOTE"), QStringLiteral("Ambi    : 8"),
                           QStringLiteral("Terni   : 1"), QStringLiteral("Quaderne: 2")}));
    QStringList giocate{QStringLiteral("Per gioco di ambata:"), QStringLiteral("  5  -  50"),
                        QStringLiteral("Per sorte di ambo e/o superiore:")};
    // The plays are those of the newest case only: its sixth pair for ambata, then its five
    // quartine.
    EXPECT_EQ(r.giocate, giocate + quartine);
    // The date in the status line is the newest case's, draw 10, not the older one's.
    EXPECT_EQ(r.testoStato, QStringLiteral("Sequenze valide per il mese in corso. Giocare le quartine a partire dalla "
                                           "estrazione successiva al 20/01/2021 per 12 colpi."));
    EXPECT_EQ(r.captionScheda, QStringLiteral("STATISTICA SU TORINO / VENEZIA"));
}

// An invalid current case still gives the status line and the three head
// lines of the plays, with no quartina; a valid case with no win says so.
TEST(RipetiCasiCiclica, CasoCorrenteNonValidoECasoSenzaVincite)
{
    // The newest case (draw 20) is invalid because 12 - 21 is the top shadow pair. The older case
    // (draw 5) is valid but has no win in its 12 draws.
    const Estrazioni a =
        test::archivioOgniDueGiorni(20, {{20, {{1, {1, 2, 3, 10, 4}}, {2, {6, 7, 8, 11, 9}}}},  // 12 - 21: invalid
                                         {5, {{1, {1, 2, 3, 45, 4}}, {2, {6, 7, 8, 23, 9}}}}}); // 5 - 50: valid
    ParametriCiclica p;
    p.coppiaRuote = 1;
    // Monthly draw 18 is titled "Ultima" in each forecast heading, where the default draw 1 is
    // titled "Prima".
    p.estrazioneScelta = 18;
    const RisultatoCiclica r =
        RipetiCasiCiclica(p, a, Coppie, {{2, 20, QStringLiteral("09/02/2021")}, {1, 5, QStringLiteral("10/01/2021")}});
    // An invalid current case still shows its sixth pair 12 - 21 as the ambata. No quartina line
    // follows the ambo heading.
    EXPECT_EQ(r.giocate, (QStringList{QStringLiteral("Per gioco di ambata:"), QStringLiteral(" 12  -  21"),
                                      QStringLiteral("Per sorte di ambo e/o superiore:")}));
    EXPECT_EQ(r.testoStato, QStringLiteral("Sequenze valide per il mese in corso. Giocare le quartine a partire dalla "
                                           "estrazione successiva al 09/02/2021 per 12 colpi."));
    // Tab lines start with the newest case, so its notice is the third line, after the title and
    // the ambate heading.
    EXPECT_EQ(r.schede[0].first(), QStringLiteral("Previsione n° 1 calcolata sulla Ultima estrazione del mese di Febbraio 2021"));
    EXPECT_EQ(r.schede[0][2], QStringLiteral("Condizione non valida.... :("));
    EXPECT_TRUE(r.schede[0].contains(QStringLiteral("Nessuna vincita :(")));
    // Each counter takes one case here: the valid case with no win is counted as senzaEsito, and
    // the draw-20 case as nonValide.
    EXPECT_EQ(r.contatori.senzaEsito, 1);
    EXPECT_EQ(r.contatori.nonValide, 1);
    EXPECT_EQ(r.contatori.valide, 1);
}

// The newest case in the last archived draw: the draws after it are not
// there, read as zeros and never match, not even the quartina of a missing pair.
TEST(RipetiCasiCiclica, DopoLArchivioNessunaVincitaEMenoDiCinqueCoppie)
{
    // The only case sits in draw 10 of 10, so all 12 following colpi lie past the archive.
    const Estrazioni a = test::archivioOgniDueGiorni(10, {{10, {{9, {1, 2, 3, 45, 4}}, {10, {6, 7, 8, 23, 9}}}}});
    ParametriCiclica p;
    p.coppiaRuote = 5;
    // With two shadow pairs there are two quartine, and the plays are the three head lines plus
    // those two.
    const RisultatoCiclica r = RipetiCasiCiclica(p, a, {Coppie[0], Coppie[1]}, {{1, 10, QStringLiteral("20/01/2021")}});
    EXPECT_EQ(r.quartine, (QStringList{QStringLiteral("  5  -  12  -  21  -  50"), QStringLiteral("  5  -  34  -  43  -  50")}));
    EXPECT_EQ(r.giocate.size(), 5);
    EXPECT_TRUE(r.schede[0].contains(QStringLiteral("Nessuna vincita :(")));
    EXPECT_EQ(r.contatori.ambateEstratte, 0);
    // The all-wheels counters for ambi, terni and quaderne all stay at zero.
    EXPECT_EQ(r.contatori.tutte, (std::array<int, 3>{}));
}

TEST(RipetiCasiCiclica, NessunCaso)
{
    // Default parameters and no case at all: nothing to replay.
    const RisultatoCiclica r = RipetiCasiCiclica({}, test::archivioOgniDueGiorni(10, {}), Coppie, {});
    // With no case, the status line keeps its in-progress text instead of a play date.
    EXPECT_EQ(r.testoStato, QStringLiteral("RICERCA IN CORSO........"));
    EXPECT_TRUE(r.giocate.isEmpty());
    EXPECT_TRUE(r.schede[0].isEmpty());
    EXPECT_TRUE(r.schede[1].isEmpty());
    // The statistics tab is still written in full, 16 lines, with zero counts.
    EXPECT_EQ(r.schede[2].size(), 16);
    EXPECT_EQ(r.schede[2][1], QStringLiteral("Casistiche valide    : 0"));
}
