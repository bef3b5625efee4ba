// The OMBRA search on small archives whose counts are known by construction:
// the cases it takes, the rows, pairs and outcome lines it writes, the
// automatic lowering of the threshold and the parameters it refuses.

#include "FixtureOmbra.h"
#include "methods/common/motore/RigaCaso.h"
#include "methods/ombra/motore/RicercaOmbra.h"

#include <gtest/gtest.h>
#include <tuple>

namespace karvel
{
namespace
{

using test::mesiDiLunghezza;
using test::mesiOmbra;
using test::parametriProva;

// 61 months: in each of the 59 cases before the newest, the draw after the
// case brings 5 on BARI. Every rule whose shadow pair is 5/50 wins 59 times.
TEST(RicercaOmbra, RigheCoppieEGiocataDiUnArchivioNoto)
{
    const Estrazioni archivio = mesiOmbra(61);
    const RisultatoOmbra r = eseguiRicercaOmbra(archivio, parametriProva(archivio, 60, QStringLiteral("  1")));
    ASSERT_EQ(r.esito, StatoRicercaOmbra::Completata);

    // 60 cases, the first draw of months 2..61; the newest is the last draw.
    ASSERT_EQ(r.casi.size(), 60);
    EXPECT_EQ(r.casi.front(), QStringLiteral("   1    3 05/02/2001"));
    EXPECT_EQ(r.casi.back(), QStringLiteral("  60  121 05/01/2006"));
    EXPECT_EQ(r.casoRecente, r.casi.back());

    // Each of the 55 sources (wheel, position) reaches 5 and 50 with one increment each.
    EXPECT_EQ(r.righeRisultato.size(), 110);
    EXPECT_EQ(r.righeRisultato.mid(0, 6), QStringList({
                                              QStringLiteral("BARI        1   4:  59/60"),
                                              QStringLiteral("BARI        1  49:  59/60"),
                                              QStringLiteral("BARI        2   3:  59/60"),
                                              QStringLiteral("BARI        2  48:  59/60"),
                                              QStringLiteral("BARI        3   5:  59/60"),
                                              QStringLiteral("BARI        3  50:  59/60"),
                                          }));
    EXPECT_EQ(r.righeRisultato.back(), QStringLiteral("NAZIONALE   5  50:  59/60"));
    EXPECT_EQ(r.casiPossibili, QStringLiteral("Casi possibili: 110"));
    EXPECT_EQ(r.soglia, QStringLiteral(" 59/60"));
    EXPECT_FALSE(r.righeAbbassamento.has_value());

    // The pair on the newest case: 45 + 5 = 50 with its partner written "05".
    EXPECT_EQ(r.righeCoppie[4], QStringLiteral("BARI        3   5:  59/60 50 05"));
    EXPECT_EQ(r.righeCoppie[5], QStringLiteral("BARI        3  50:  59/60  5 50"));
    // One 5 in each of the 59 windows; the newest case adds nothing.
    EXPECT_EQ(r.righeFrequenze[5], QStringLiteral("BARI        3  50:  59/60  5 50  5 50  59"));
    EXPECT_EQ(r.numeroFrequenze, QStringLiteral("110"));

    EXPECT_EQ(r.punteggi.front(), QStringLiteral("  5 50 59 59 0"));
    EXPECT_EQ(r.punteggi[4], QStringLiteral(" 50 05 59 59 0"));
    EXPECT_EQ(r.coppie, QStringList({QStringLiteral("  5  -  50 59 volte su 59")}));
    const QString nonSortita = QStringLiteral("Non sortita....");
    const QString vuota = QStringLiteral("Ambate: ");
    EXPECT_EQ(r.giocata, QStringList({QStringLiteral("Ambate:   5  -  50 "), nonSortita, vuota, nonSortita, vuota, nonSortita,
                                      vuota, nonSortita, vuota, nonSortita}));
    ASSERT_EQ(r.casiRecenti.size(), 60);
    EXPECT_EQ(r.casiRecenti.front(), r.casi.back());

    // The rows the lists are written from, which the window and OMBRA CICLICA read.
    ASSERT_EQ(r.regole.size(), 110u);
    const RegolaTrovata &quinta = r.regole[5];
    EXPECT_EQ(std::make_tuple(quinta.regola.ruota, quinta.regola.posizione, quinta.regola.incremento), std::make_tuple(1, 3, 50));
    EXPECT_EQ(std::make_tuple(quinta.conteggio, quinta.numero, quinta.apparizioni), std::make_tuple(59, 5, 59));
    EXPECT_EQ(r.regole[4].numero, 50);
    ASSERT_EQ(r.elencoCasi.size(), 60u);
    EXPECT_EQ(std::make_tuple(r.elencoCasi.back().numero, r.elencoCasi.back().storico, r.elencoCasi.back().data),
              std::make_tuple(60, 121, QStringLiteral("05/01/2006")));
    ASSERT_EQ(r.elencoCasiRecenti.size(), 60u);
    EXPECT_EQ(r.elencoCasiRecenti.front().storico, 121);
    ASSERT_EQ(r.classifica.size(), 1u);
    EXPECT_EQ(std::make_tuple(r.classifica[0].minore, r.classifica[0].maggiore, r.classifica[0].punteggio),
              std::make_tuple(5, 50, 59));
    ASSERT_EQ(r.giocateOmbra.size(), 5u);
    EXPECT_EQ(r.giocateOmbra[0].coppia->minore, 5);
    EXPECT_FALSE(r.giocateOmbra[0].uscita);
    EXPECT_FALSE(r.giocateOmbra[1].coppia.has_value());

    EXPECT_EQ(r.didascalia,
              QStringLiteral("Alla Prima estrazione del mese, giocando per estratto per   1 colpi, sulle ruota/e di "
                             "BARI CAGLIARI , dal 05/01/2006 al 05/02/2001 risultano i seguenti numeri:"));
    EXPECT_EQ(r.rigaGioco, QStringLiteral("Giocare per estratto per 1 colpi."));
}

// The newest case's own following draws decide the outcome line: here the
// archive holds the draw after it, with 50 on CAGLIARI at position 1 and on
// BARI at position 2 (CAGLIARI is named, it holds the pair first).
TEST(RicercaOmbra, EsitoDellaCoppiaDopoIlCasoRecente)
{
    Estrazioni archivio = mesiOmbra(61);
    RecordEstrazione dopo = archivio[1];
    dopo.storico = static_cast<int16_t>(archivio.size() + 1);
    dopo.data = "20/01/2006";
    dopo.ordinaleMese = 2;
    dopo.numeri = {};
    dopo.setNumero(1, 2, 50);
    dopo.setNumero(2, 1, 50);
    archivio.push_back(dopo);
    ParametriOmbra p = parametriProva(archivio, 60, QStringLiteral("  1"));
    const RisultatoOmbra r = eseguiRicercaOmbra(archivio, p);
    ASSERT_EQ(r.esito, StatoRicercaOmbra::Completata);
    // The last draw is the second of its month: case 60 is the first one, taken before the end, never scored.
    EXPECT_EQ(r.coppie.front(), QStringLiteral("  5  -  50 59 volte su 59"));
    EXPECT_EQ(r.giocata[1], QStringLiteral("Estratta dopo 1 estrazioni ruota di CAGLIARI  "));
}

TEST(RicercaOmbra, CasiScelti)
{
    // Months of 4, 4, 4, 4, 3, 4 draws and a current month of 2: storico 1-4, 5-8, 9-12, 13-16, 17-19, 20-23, 24-25.
    const Estrazioni archivio = mesiDiLunghezza({4, 4, 4, 4, 3, 4, 2});
    const struct {
        const char *nome;
        int k;
        int mesi;
        std::vector<int> storici; // of the case lines
        std::vector<int> slot;    // of the case table
    } casi[] = {
        {"prima: nessuno spostamento", 1, 3, {17, 20, 24}, {17, 20, 25}},
        {"seconda, l'ultima estrazione e' la seconda del mese", 2, 3, {18, 21, 25}, {18, 21, 25}},
        {"terza: mese in corso senza terza, un mese indietro", 3, 3, {15, 19, 22}, {15, 19, 25}},
        {"quarta: maggio non ne ha, la lista si ferma prima", 4, 3, {16}, {16}},
        {"ultima: l'ultima di ogni mese chiuso", EstrazioneUltima, 3, {16, 19, 23}, {16, 19, 25}},
        {"tutti i mesi dell'archivio", 1, 7, {1, 5, 9, 13, 17, 20, 24}, {1, 5, 9, 13, 17, 20, 25}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        const RisultatoOmbra r = eseguiRicercaOmbra(archivio, parametriProva(archivio, c.mesi, QStringLiteral("  2"), c.k));
        ASSERT_EQ(r.esito, StatoRicercaOmbra::Completata);
        std::vector<int> storici, slot;
        for (int i = 0; i < r.casi.size(); ++i) {
            EXPECT_EQ(valoreCampo(r.casi[i], 1, 4), i + 1);
            storici.push_back(valoreCampo(r.casi[i], 5, 5));
            slot.push_back(r.tabellaCasi[static_cast<std::size_t>(i + 1)]);
        }
        EXPECT_EQ(storici, c.storici);
        EXPECT_EQ(slot, c.slot);
        EXPECT_EQ(r.tabellaCasi[c.storici.size() + 1], 0);
    }
    const RisultatoOmbra ultima = eseguiRicercaOmbra(archivio, parametriProva(archivio, 3, QStringLiteral("  2"), 18));
    EXPECT_EQ(ultima.casi.front(), QStringLiteral("   1   16 24/04/2001"));
    EXPECT_TRUE(ultima.didascalia.startsWith(QStringLiteral("Alla Ultima estrazione del mese,")));
}

TEST(RicercaOmbra, ParametriRifiutati)
{
    const Estrazioni archivio = mesiDiLunghezza({4, 4, 4, 4, 3, 4, 2});
    const QStringList ruote{QString(), QStringLiteral("Selezionare DUE ruote qualsiasi delle 11 previste!"), QString()};
    const struct {
        const char *nome;
        std::function<void(ParametriOmbra &)> cambia;
        StatoRicercaOmbra esito;
        QString riga2; // empty: the notice of the interrupted evaluation
    } casi[] = {
        {"nessuna ruota", [](ParametriOmbra &p) { p.ruote = {}; }, StatoRicercaOmbra::Rifiutata, ruote[1]},
        {"una ruota", [](ParametriOmbra &p) { p.ruote[2] = false; }, StatoRicercaOmbra::Rifiutata, ruote[1]},
        {"tre ruote", [](ParametriOmbra &p) { p.ruote[11] = true; }, StatoRicercaOmbra::Rifiutata, ruote[1]},
        {"tre ruote anche con una ammessa",
         [](ParametriOmbra &p) {
             p.ruote[11] = true;
             p.unaRuotaAmmessa = true;
         },
         StatoRicercaOmbra::Rifiutata, ruote[1]},
        {"colpi 0", [](ParametriOmbra &p) { p.colpi = 0; }, StatoRicercaOmbra::Rifiutata,
         QStringLiteral("Selezionare un numero di colpi compreso tra 1 e 12.")},
        {"colpi oltre le righe delle griglie", [](ParametriOmbra &p) { p.colpi = 13; }, StatoRicercaOmbra::Rifiutata,
         QStringLiteral("Selezionare un numero di colpi compreso tra 1 e 12.")},
        {"estrazioni vuote", [](ParametriOmbra &p) { p.estrazioni = 0; }, StatoRicercaOmbra::Rifiutata,
         QStringLiteral("Indicare un numero compreso tra 1 e 25.")},
        {"estrazioni negative", [](ParametriOmbra &p) { p.estrazioni = -3; }, StatoRicercaOmbra::Rifiutata,
         QStringLiteral("Indicare un numero compreso tra 1 e 25.")},
        {"estrazioni oltre l'archivio", [](ParametriOmbra &p) { p.estrazioni = 26; }, StatoRicercaOmbra::Rifiutata,
         QStringLiteral("Indicare un numero compreso tra 1 e 25.")},
        {"mesi 0", [](ParametriOmbra &p) { p.mesi = 0; }, StatoRicercaOmbra::Interrotta, {}},
        {"mesi negativi", [](ParametriOmbra &p) { p.mesi = -4; }, StatoRicercaOmbra::Interrotta, {}},
        {"mesi oltre l'archivio", [](ParametriOmbra &p) { p.mesi = 8; }, StatoRicercaOmbra::Interrotta, {}},
        {"tutti i mesi ma uno indietro",
         [](ParametriOmbra &p) {
             p.estrazioneScelta = 3;
             p.mesi = 7;
         },
         StatoRicercaOmbra::Interrotta,
         {}},
        {"nessun mese con la quinta", [](ParametriOmbra &p) { p.estrazioneScelta = 5; }, StatoRicercaOmbra::Interrotta, {}},
        {"soglia vuota", [](ParametriOmbra &p) { p.soglia = SogliaOmbra::leggi(QStringLiteral("   "), p.mesi); },
         StatoRicercaOmbra::Rifiutata, QStringLiteral("Selezionare un valore compreso tra 0 e 3.")},
        {"soglia negativa", [](ParametriOmbra &p) { p.soglia = SogliaOmbra::leggi(QStringLiteral(" -1/3"), p.mesi); },
         StatoRicercaOmbra::Rifiutata, QStringLiteral("Selezionare un valore compreso tra 0 e 3.")},
        {"soglia oltre i mesi", [](ParametriOmbra &p) { p.soglia = SogliaOmbra::leggi(QStringLiteral("  4/3"), p.mesi); },
         StatoRicercaOmbra::Rifiutata, QStringLiteral("Selezionare un valore compreso tra 0 e 3.")},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        ParametriOmbra p = parametriProva(archivio, 3, QStringLiteral("  2"));
        c.cambia(p);
        int chiamate = 0;
        AvanzamentoFunzioni passi([&](int, int) { ++chiamate; });
        const RisultatoOmbra r = eseguiRicercaOmbra(archivio, p, passi);
        EXPECT_EQ(r.esito, c.esito);
        EXPECT_EQ(r.avviso.size(), 3);
        if (c.esito == StatoRicercaOmbra::Interrotta) {
            EXPECT_EQ(r.avviso, avvisoRicercaInterrotta());
            EXPECT_EQ(r.pulsanteAvviso, QStringLiteral("Ok!"));
        } else {
            EXPECT_EQ(r.avviso.value(1), c.riga2);
        }
        EXPECT_TRUE(r.casi.isEmpty());
        EXPECT_TRUE(r.coppie.isEmpty());
        EXPECT_EQ(chiamate, 0);
    }

    ParametriOmbra una = parametriProva(archivio, 3, QStringLiteral("  2"));
    una.ruote[2] = false;
    una.unaRuotaAmmessa = true;
    const RisultatoOmbra r = eseguiRicercaOmbra(archivio, una);
    EXPECT_EQ(r.esito, StatoRicercaOmbra::Completata);
    EXPECT_EQ(r.contesto.ruoteGioco, (std::array<int, 2>{1, 0}));

    EXPECT_EQ(eseguiRicercaOmbra(Estrazioni{}, una).esito, StatoRicercaOmbra::Rifiutata);
}

TEST(RicercaOmbra, AbbassamentoDellaSoglia)
{
    const Estrazioni archivio = mesiOmbra(61);
    ParametriOmbra p = parametriProva(archivio, 60, QStringLiteral("  1"));

    // Nothing reaches 60 of 60: one step down gives the 110 rows of 59.
    p.soglia = SogliaOmbra::leggi(QStringLiteral(" 60/60"), p.mesi);
    RisultatoOmbra r = eseguiRicercaOmbra(archivio, p);
    EXPECT_EQ(r.soglia, QStringLiteral(" 59/60"));
    EXPECT_EQ(r.righeAbbassamento, 110);
    EXPECT_EQ(r.righeRisultato.size(), 110);

    // A typed threshold compares as text: "0000" lies above every result text
    // and lowering it would go below 0, so the search ends with no rows.
    p.soglia = SogliaOmbra::leggi(QStringLiteral("0000"), p.mesi);
    r = eseguiRicercaOmbra(archivio, p);
    EXPECT_EQ(r.esito, StatoRicercaOmbra::Completata);
    EXPECT_EQ(r.soglia, QStringLiteral("0000"));
    EXPECT_TRUE(r.righeRisultato.isEmpty());
    EXPECT_TRUE(r.coppie.isEmpty());
    EXPECT_TRUE(r.giocata.isEmpty());
    // Nothing ranked: no case is listed newest first either, and CICLICA replays none.
    EXPECT_EQ(r.casi.size(), 60);
    EXPECT_TRUE(r.casiRecenti.isEmpty());
    EXPECT_TRUE(r.elencoCasiRecenti.empty());

    // "9" lies above every result text too; lowered it becomes "  8   ",
    // which the texts of 59 ("  59/60" starts with a blank and a 5) pass.
    p.soglia = SogliaOmbra::leggi(QStringLiteral("9"), p.mesi);
    r = eseguiRicercaOmbra(archivio, p);
    EXPECT_EQ(r.soglia, QStringLiteral("  8   "));
    EXPECT_EQ(r.righeRisultato.size(), 110);
}

TEST(RicercaOmbra, AvanzamentoPerCaso)
{
    const Estrazioni archivio = mesiOmbra(13);
    std::vector<std::pair<int, int>> visti;
    AvanzamentoFunzioni passi([&](int v, int m) { visti.emplace_back(v, m); });
    eseguiRicercaOmbra(archivio, parametriProva(archivio, 12, QStringLiteral("  9")), passi);
    // Cases 1..12 and the empty slot 13 that ends the loop.
    ASSERT_EQ(visti.size(), 13u);
    for (std::size_t i = 0; i < visti.size(); ++i)
        EXPECT_EQ(visti[i], std::make_pair(static_cast<int>(i) + 1, 13));
}

// Draws after the draw count stay out of the search, as if not yet drawn.
TEST(RicercaOmbra, NumeroDiEstrazioniRidotto)
{
    const Estrazioni archivio = mesiOmbra(62);
    ParametriOmbra p = parametriProva(archivio, 60, QStringLiteral("  1"));
    p.estrazioni = static_cast<int>(archivio.size()) - 2;
    const RisultatoOmbra r = eseguiRicercaOmbra(archivio, p);
    ASSERT_EQ(r.esito, StatoRicercaOmbra::Completata);
    EXPECT_EQ(r.contesto.totale, static_cast<int>(archivio.size()) - 2);
    const RisultatoOmbra intero = eseguiRicercaOmbra(mesiOmbra(61), parametriProva(mesiOmbra(61), 60, QStringLiteral("  1")));
    EXPECT_EQ(r.casi, intero.casi);
    EXPECT_EQ(r.coppie, intero.coppie);
}

TEST(RicercaOmbra, Traccia)
{
    // The draw after each case brings both 5 and 50: two groups of match
    // lines, one closing pair of lines, per rule and case.
    const Estrazioni archivio = mesiOmbra(4, {5, 50, 0, 0, 0});
    ParametriOmbra p = parametriProva(archivio, 3, QStringLiteral("  1"));
    QStringList traccia;
    p.traccia = [&traccia](const QString &riga) { traccia << riga; };
    eseguiRicercaOmbra(archivio, p);
    const QString riga1 =
        QStringLiteral("Estrazione capolista: 3     Estrazione da analizzare:  1 2 45 3 4 Posizione: 3 Incremento: 50");
    const int i = static_cast<int>(traccia.indexOf(riga1));
    ASSERT_GE(i, 0);
    EXPECT_EQ(traccia.mid(i, 8), QStringList({
                                     riga1,
                                     QStringLiteral("Record: 4 Stringa di numeri: 5 50 0 0 0 0 0 0 0 0"),
                                     QStringLiteral("Numeri in gioco: 5 50  Estratto il 5"),
                                     riga1,
                                     QStringLiteral("Record: 4 Stringa di numeri: 5 50 0 0 0 0 0 0 0 0"),
                                     QStringLiteral("Numeri in gioco: 5 50  Estratto il 50"),
                                     QStringLiteral("Ruota: 1  Posizione: 3  Incremento: 50 Frequenza: 1 "),
                                     QStringLiteral("--Fine riga--"),
                                 }));
    // Two cases have a window in the archive; the newest has none.
    EXPECT_EQ(traccia.count(QStringLiteral("--Fine riga--")), 2 * 110);
}

// Numbers out of 1..90 in a damaged archive are no Lotto numbers: they never
// match and never index past the tables (the sanitizer builds would see it).
TEST(RicercaOmbra, NumeriDanneggiati)
{
    Estrazioni archivio = mesiOmbra(25);
    for (std::size_t s = 0; s < archivio.size(); s += 3) {
        archivio[s].setNumero(1, 3, 32000);
        archivio[s].setNumero(2, 1, -40);
        archivio[s].setNumero(11, 5, 91);
    }
    for (int k : {1, 2, EstrazioneUltima}) {
        ParametriOmbra p = parametriProva(archivio, 24, QStringLiteral(" 12"), k);
        p.ruote[2] = false;
        p.ruote[11] = true;
        QStringList traccia;
        p.traccia = [&traccia](const QString &riga) { traccia << riga; };
        const RisultatoOmbra r = eseguiRicercaOmbra(archivio, p);
        EXPECT_EQ(r.esito, StatoRicercaOmbra::Completata) << k;
        EXPECT_EQ(r.giocata.size(), 10) << k;
    }
}

TEST(ParametriOmbra, SogliaEDidascalie)
{
    const QStringList voci = vociSoglia(24);
    ASSERT_EQ(voci.size(), 24);
    EXPECT_EQ(voci.front(), QStringLiteral("  1/24"));
    EXPECT_EQ(voci.back(), QStringLiteral(" 24/24"));
    EXPECT_EQ(sogliaPredefinita(24), QStringLiteral(" 23/24"));
    EXPECT_EQ(vociSoglia(9).front(), QStringLiteral("  1/9 "));
    EXPECT_EQ(sogliaPredefinita(60), QStringLiteral(" 59/60"));
    EXPECT_TRUE(vociSoglia(0).isEmpty());
    EXPECT_EQ(captionEstrazioneScelta(1), QStringLiteral("Prima"));
    EXPECT_EQ(captionEstrazioneScelta(17), QStringLiteral("Diciasettesima"));
    EXPECT_EQ(captionEstrazioneScelta(18), QStringLiteral("Ultima"));
}

// The threshold read into counts reaches exactly the result texts that are not
// below it as text, typed or lowered (the result text is the count in 3 and "/M"
// in 3; a count of 1000 shows its first three digits).
TEST(ParametriOmbra, SogliaLettaComeIlConfrontoDeiTesti)
{
    const auto testoRisultato = [](int conteggio, int mesi) {
        return QString::number(conteggio).rightJustified(3, QLatin1Char(' '), true) +
               (QLatin1Char('/') + QString::number(mesi)).leftJustified(3, QLatin1Char(' '), true);
    };
    const struct {
        const char *testo;
        int mesi;
    } casi[] = {{" 59/60", 60}, {" 60/60", 60}, {"  0/60", 60}, {"5/60", 60},   {"  3", 24},      {"9", 60},
                {"0000", 60},   {"", 12},       {"abc", 12},    {" 23/24", 24}, {"119/120", 120}, {"103/1040", 1040},
                {"  7/9 ", 9},  {"  7/9", 9},   {" 7/9", 9},    {"100", 1040},  {" -1/3", 3},     {"~", 5}};
    for (const auto &c : casi) {
        const QString testo = QLatin1String(c.testo);
        SCOPED_TRACE(c.testo);
        const SogliaOmbra s = SogliaOmbra::leggi(testo, c.mesi);
        EXPECT_EQ(s.testo, testo);
        for (int conteggio = 0; conteggio <= 1100; ++conteggio) {
            const QString risultato = testoRisultato(conteggio, c.mesi);
            const int mostrato = SogliaOmbra::conteggioMostrato(conteggio);
            ASSERT_EQ(mostrato >= s.minimo, QString::compare(risultato, testo) >= 0) << conteggio;
            for (int t : {0, 1, 5, 58, 102})
                ASSERT_EQ(mostrato >= s.minimoAbbassata(t), QString::compare(risultato, s.testoAbbassata(t)) >= 0)
                    << conteggio << " lowered to " << t;
        }
    }
    const SogliaOmbra s = SogliaOmbra::leggi(QStringLiteral("5/60"), 60);
    EXPECT_TRUE(s.leggibile);
    EXPECT_EQ(s.valore, 5);
    EXPECT_EQ(s.partenza, 5);
    EXPECT_EQ(s.testoAbbassata(4), QStringLiteral("  40  "));
    EXPECT_EQ(SogliaOmbra::leggi(QStringLiteral("119/120"), 120).testoAbbassata(118), QStringLiteral("118/12"));
    EXPECT_FALSE(SogliaOmbra::leggi(QStringLiteral("  /5"), 60).leggibile);
    EXPECT_EQ(SogliaOmbra::leggi(QStringLiteral(" 12x"), 60).valore, 12);
}

} // namespace
} // namespace karvel
