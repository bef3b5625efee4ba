#include "core/Archivio.h"
#include "core/ControlloCoerenza.h"
#include "core/FileSicuro.h"
#include "core/GruppiClassici.h"
#include "core/Statistiche.h"
#include "shell/motore/ArchiviazioneEstrazione.h"
#include "support/CauseScrittura.h"
#include "support/Fixture.h"
#include "support/Interruzione.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <climits>
#include <functional>
#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioSintetico;
using karvel::test::CartellaTemporanea;

namespace
{

const QStringList kFile = {CartellaProgramma::IndiceAnni,      CartellaProgramma::IndiceEstrazioni,
                           CartellaProgramma::Archivio,        CartellaProgramma::TabellaMesi,
                           CartellaProgramma::StatisticheAmbi, CartellaProgramma::StatisticheGruppi};

// Every file of the folder by name: a failed archiving must leave exactly these.
std::map<QString, QByteArray> cartellaIntera(const CartellaTemporanea &t)
{
    std::map<QString, QByteArray> m;
    for (const QString &nome : QDir(t.cartella().radice()).entryList(QDir::Files))
        m[nome] = t.leggi(nome);
    return m;
}

// A program folder holding `a` as a complete rebuild leaves it: archive,
// indexes and statistics computed from the first draw.
void preparaCartella(const CartellaTemporanea &t, const Estrazioni &a)
{
    t.preparaArchivio(a);
}

ParametriArchiviazione parametriDi(const RecordEstrazione &r)
{
    ParametriArchiviazione p;
    p.data = r.dataTesto();
    for (std::size_t k = 0; k < 55; ++k)
        p.numeri[k] = r.numeri[k];
    return p;
}

} // namespace

TEST(ArchiviazioneEstrazione, ComeUnaRicostruzioneCompleta)
{
    // The synthetic archive, in which the scenarios are looked for after the
    // NAZIONALE wheel began.
    const Estrazioni tutto = archivioSintetico(BaseNazionale + 120);
    auto trova = [&](auto condizione) {
        for (std::size_t k = BaseNazionale + 1; k < tutto.size(); ++k)
            if (condizione(tutto[k - 1], tutto[k]))
                return static_cast<int>(k); // draws before the new one
        return -1;
    };
    struct Caso {
        const char *nome;
        int prima;
    } casi[] = {
        {"primo del nuovo anno", trova([](auto &a, auto &b) { return b.anno() != a.anno(); })},
        {"secondo nello stesso mese", trova([](auto &a, auto &b) { return b.mese() == a.mese(); })},
        {"nuovo mese nello stesso anno", trova([](auto &a, auto &b) { return b.anno() == a.anno() && b.mese() != a.mese(); })},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_GT(c.prima, 0);
        const Estrazioni base(tutto.begin(), tutto.begin() + c.prima);
        const Estrazioni atteso(tutto.begin(), tutto.begin() + c.prima + 1);
        CartellaTemporanea t, riferimento;
        preparaCartella(t, base);
        preparaCartella(riferimento, atteso);

        const EsitoArchiviazione e = archiviaEstrazione(t.cartella(), parametriDi(atteso.back()));
        ASSERT_TRUE(e.ok()) << e.dettaglio.toStdString();
        EXPECT_EQ(e.estrazione, atteso.back());
        for (const QString &f : kFile)
            EXPECT_EQ(t.leggi(f), riferimento.leggi(f)) << f.toStdString();
        EXPECT_EQ(cartellaIntera(t).size(), kFile.size()); // nothing left beside the files
    }

    // The first draw of a year opens its year record and counts from 1.
    const int k = casi[0].prima;
    CartellaTemporanea t;
    preparaCartella(t, Estrazioni(tutto.begin(), tutto.begin() + k));
    ASSERT_TRUE(archiviaEstrazione(t.cartella(), parametriDi(tutto[static_cast<std::size_t>(k)])).ok());
    const auto anni = decodificaTutti<RecordAnno>(t.leggi(CartellaProgramma::IndiceAnni));
    EXPECT_EQ(anni.back(), (RecordAnno{QByteArray::number(tutto[static_cast<std::size_t>(k)].anno()), static_cast<int16_t>(k + 1),
                                       static_cast<int16_t>(k + 1)}));
    const auto archivio = caricaArchivio(t.cartella());
    EXPECT_EQ(archivio.back().numeroAnno, 1);
    EXPECT_EQ(archivio.back().ordinaleMese, 1);
    const auto ambi = decodificaTutti<RecordAmbo>(t.leggi(CartellaProgramma::StatisticheAmbi));
    EXPECT_EQ(ambi[4005].chiave, " " + QByteArray::number(k + 1) + " ");
}

// A wheel with four numbers and a zero, or a number twice, is a draw no other
// road accepts and the text archive could not hold: refused, nothing written.
TEST(ArchiviazioneEstrazione, RuotaIncompletaONumeroDoppioRifiutati)
{
    const Estrazioni tutto = archivioSintetico(12);
    for (const int caso : {0, 1}) {
        CartellaTemporanea t;
        preparaCartella(t, Estrazioni(tutto.begin(), tutto.end() - 1));
        const QByteArray prima = t.leggi(CartellaProgramma::Archivio);
        ParametriArchiviazione p = parametriDi(tutto.back());
        p.numeri[3] = caso == 0 ? 0 : p.numeri[2];
        const EsitoArchiviazione e = archiviaEstrazione(t.cartella(), p);
        EXPECT_EQ(e.codice, EsitoArchiviazione::DatiNonValidi) << caso;
        EXPECT_EQ(t.leggi(CartellaProgramma::Archivio), prima) << caso;
    }
}

TEST(ArchiviazioneEstrazione, UnGuastoInOgniPassoNonCambiaNulla)
{
    const Estrazioni tutto = archivioSintetico(BaseNazionale + 8);
    CartellaTemporanea t;
    preparaCartella(t, Estrazioni(tutto.begin(), tutto.end() - 1));
    const auto prima = cartellaIntera(t);
    ParametriArchiviazione p = parametriDi(tutto.back());

    // Six files written beside the old ones, then two renames each: 18 operations.
    for (int guasto = 0; guasto < 18; ++guasto) {
        SCOPED_TRACE(guasto);
        p.guastoSimulato = guasto;
        const EsitoArchiviazione e = archiviaEstrazione(t.cartella(), p);
        EXPECT_EQ(e.codice, EsitoArchiviazione::ErroreScrittura);
        EXPECT_NE(e.passo, PassoArchiviazione::Nessuno);
        if (guasto < 6) {
            EXPECT_EQ(static_cast<int>(e.passo), guasto + 1); // the files in the order of the steps
        }
        EXPECT_EQ(cartellaIntera(t), prima);
        const QStringList righe = messaggioArchiviazione(e);
        ASSERT_EQ(righe.size(), 3);
        EXPECT_TRUE(righe[0].startsWith("Archiviazione non eseguita: impossibile scrivere il file Karvel0"))
            << righe[0].toStdString();
        EXPECT_EQ(righe[1], "Errore di scrittura sul disco.");
        EXPECT_EQ(righe[2], "Gli archivi non sono stati modificati.");
    }
    p.guastoSimulato = 18;
    EXPECT_TRUE(archiviaEstrazione(t.cartella(), p).ok());
    EXPECT_EQ(contaEstrazioni(t.cartella()), static_cast<int>(tutto.size()));
}

// The notice names the file and tells the cause of the call that failed,
// from its errno, whether a write or a rename failed. Before, a full disk, a
// read-only mount or a missing permission all read "Impossibile scrivere il
// file Karvel02.Dat".
TEST(ArchiviazioneEstrazione, IlMessaggioDiceLaCausa)
{
    const Estrazioni tutto = archivioSintetico(12);
    CartellaTemporanea t;
    preparaCartella(t, Estrazioni(tutto.begin(), tutto.end() - 1));
    const auto prima = cartellaIntera(t);
    for (const auto &c : test::causeScrittura())
        for (const bool rinomina : {false, true}) {
            SCOPED_TRACE(std::string(c.testo) + (rinomina ? " (rinomina)" : " (scrittura)"));
            ParametriArchiviazione p = parametriDi(tutto.back());
            if (rinomina) {
                // Six new contents written; Karvel04.Dat and Karvel01.Dat swapped; Karvel02.Dat aside.
                p.guastoSimulato = 10;
                p.codiceGuasto = c.codice;
            } else {
                simulaErroreDisco(c.codice, 2); // the third new content, Karvel02.Dat's
            }
            const EsitoArchiviazione e = archiviaEstrazione(t.cartella(), p);
            simulaErroreDisco(0);
            ASSERT_EQ(e.codice, EsitoArchiviazione::ErroreScrittura);
            EXPECT_EQ(e.passo, PassoArchiviazione::Archivio);
            EXPECT_EQ(messaggioArchiviazione(e),
                      (QStringList{"Archiviazione non eseguita: impossibile scrivere il file Karvel02.Dat.",
                                   QString::fromUtf8(c.testo), "Gli archivi non sono stati modificati."}));
            EXPECT_EQ(cartellaIntera(t), prima);
        }
}

TEST(ArchiviazioneEstrazione, DatiNonValidiOArchivioIncoerenteNonScrivonoNulla)
{
    const Estrazioni tutto = archivioSintetico(40);
    const Estrazioni base(tutto.begin(), tutto.end() - 1);
    const RecordEstrazione &nuova = tutto.back();
    const QDate ultima = QDate::fromString(base.back().dataTesto(), QStringLiteral("dd/MM/yyyy"));

    struct Caso {
        const char *nome;
        std::function<void(ParametriArchiviazione &, const CartellaTemporanea &)> guasta;
        EsitoArchiviazione::Codice codice;
    } casi[] = {
        {"data uguale all'ultima", [&](auto &p, auto &) { p.data = base.back().dataTesto(); }, EsitoArchiviazione::DatiNonValidi},
        {"data che non esiste", [](auto &p, auto &) { p.data = QStringLiteral("31/04/1939"); },
         EsitoArchiviazione::DatiNonValidi},
        {"data mal scritta", [](auto &p, auto &) { p.data = QStringLiteral("1/5/1939"); }, EsitoArchiviazione::DatiNonValidi},
        {"due anni dopo", [&](auto &p, auto &) { p.data = ultima.addYears(2).toString(QStringLiteral("dd/MM/yyyy")); },
         EsitoArchiviazione::DatiNonValidi},
        {"numero oltre 90", [](auto &p, auto &) { p.numeri[17] = 91; }, EsitoArchiviazione::DatiNonValidi},
        {"numero negativo", [](auto &p, auto &) { p.numeri[0] = -1; }, EsitoArchiviazione::DatiNonValidi},
        {"indice più corto dell'archivio",
         [&](auto &, auto &t) {
             t.scrivi(CartellaProgramma::IndiceEstrazioni, codificaTutti(costruisciIndiceEstrazioni(base)).chopped(14));
         },
         EsitoArchiviazione::ArchivioIncoerente},
        {"indice degli anni indietro",
         [&](auto &, auto &t) {
             auto anni = costruisciIndiceAnni(base);
             anni.back().ultimo = static_cast<int16_t>(anni.back().ultimo - 1);
             t.scrivi(CartellaProgramma::IndiceAnni, codificaTutti(anni));
         },
         EsitoArchiviazione::ArchivioIncoerente},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        CartellaTemporanea t;
        preparaCartella(t, base);
        ParametriArchiviazione p = parametriDi(nuova);
        c.guasta(p, t);
        const auto prima = cartellaIntera(t);
        const EsitoArchiviazione e = archiviaEstrazione(t.cartella(), p);
        EXPECT_EQ(e.codice, c.codice);
        EXPECT_FALSE(e.dettaglio.isEmpty());
        EXPECT_EQ(cartellaIntera(t), prima);
    }
}

// The pair and group statistics are brought forward by each archiving: on a
// missing file the counts of the new draw alone were written (a pair file of
// zero keys and one draw's pairs, which the check then took as sound). A
// folder without either file is now refused untouched, and the start offers
// the rebuild, which makes both again.
TEST(ArchiviazioneEstrazione, SenzaUnFileDelleStatisticheNonSiArchivia)
{
    const Estrazioni tutto = archivioSintetico(20);
    for (const QString &manca : {CartellaProgramma::StatisticheGruppi, CartellaProgramma::StatisticheAmbi}) {
        SCOPED_TRACE(manca.toStdString());
        CartellaTemporanea t;
        preparaCartella(t, Estrazioni(tutto.begin(), tutto.end() - 1));
        ASSERT_TRUE(QFile::remove(t.percorso(manca)));
        const auto prima = cartellaIntera(t);
        const EsitoArchiviazione e = archiviaEstrazione(t.cartella(), parametriDi(tutto.back()));
        EXPECT_EQ(e.codice, EsitoArchiviazione::ArchivioIncoerente);
        EXPECT_TRUE(e.dettaglio.contains(manca)) << e.dettaglio.toStdString();
        EXPECT_EQ(cartellaIntera(t), prima);
    }
}

// The archiving replaces six files with twelve renames. Whichever rename the
// process dies after, the next start finds the six files all new: the
// journal written before the first rename completes the change. Before, a
// stop after rename 1 left Karvel02.Dat missing, after rename 2 the draws
// counted one more than the index and statistics, and so on.
TEST(ArchiviazioneEstrazione, InterrottaDopoOgniRinominaAllAvvioTuttoNuovo)
{
    const Estrazioni tutto = archivioSintetico(12);
    const Estrazioni prima(tutto.begin(), tutto.end() - 1);
    const ParametriArchiviazione p = parametriDi(tutto.back());

    CartellaTemporanea riferimento;
    preparaCartella(riferimento, prima);
    const auto vecchio = cartellaIntera(riferimento);
    ASSERT_TRUE(archiviaEstrazione(riferimento.cartella(), p).ok());
    const auto nuovo = cartellaIntera(riferimento);
    ASSERT_NE(vecchio, nuovo);

    for (int k = 0; k <= 13; ++k) {
        CartellaTemporanea t;
        preparaCartella(t, prima);
        const test::FineFiglio fine = test::eseguiInterrotto(k, [&] { return archiviaEstrazione(t.cartella(), p).ok(); });
        ASSERT_EQ(fine, k <= 12 ? test::FineFiglio::Fermato : test::FineFiglio::Completato) << k;
        // The next start.
        EXPECT_TRUE(ScritturaAtomica::completaInterrotta(t.cartella().radice())) << k;
        EXPECT_EQ(cartellaIntera(t), nuovo) << k;
        EXPECT_TRUE(test::residui(t.cartella().radice()).isEmpty()) << k;
        EXPECT_TRUE(controllaCoerenza(t.cartella()).ok()) << k;
    }

    // The same stop, then a new archiving straight away: it completes the first change before its own.
    CartellaTemporanea t;
    preparaCartella(t, prima);
    ASSERT_EQ(test::eseguiInterrotto(5, [&] { return archiviaEstrazione(t.cartella(), p).ok(); }), test::FineFiglio::Fermato);
    ParametriArchiviazione dopo = p;
    dopo.data = QDate::fromString(p.data, QStringLiteral("dd/MM/yyyy")).addDays(2).toString(QStringLiteral("dd/MM/yyyy"));
    const EsitoArchiviazione e = archiviaEstrazione(t.cartella(), dopo);
    ASSERT_TRUE(e.ok()) << e.dettaglio.toStdString();
    EXPECT_EQ(caricaArchivio(t.cartella()).size(), 13u);
}

// An archiving on damaged files is refused and writes nothing. Before: a
// 1 GB pair file was loaded whole (seconds, gigabytes), group values near
// the 32-bit limit overflowed, a short archive got its last draw twice.
TEST(ArchiviazioneEstrazione, SuFileDanneggiatiRifiutata)
{
    const Estrazioni tutto = archivioSintetico(30);
    const ParametriArchiviazione p = parametriDi(tutto.back());
    const struct {
        const char *nome;
        test::Danno danno;
    } casi[] = {
        // (a 1 GB pair file is refused by its length alone: see the consistency check's tests)
        {"ambi con un byte in più", test::dimensioneFile(CartellaProgramma::StatisticheAmbi,
                                                         qint64(RecordAmbo::RecordConteggio) * RecordAmbo::Lunghezza + 1)},
        {"gruppi al limite", test::gruppiAlLimite()},
        {"archivio senza gli ultimi byte", test::modificaFile(CartellaProgramma::Archivio, [](QByteArray &b) { b.chop(3); })},
    };
    for (const auto &c : casi) {
        CartellaTemporanea t;
        preparaCartella(t, Estrazioni(tutto.begin(), tutto.end() - 1));
        c.danno(t);
        const auto prima = cartellaIntera(t);
        const EsitoArchiviazione e = archiviaEstrazione(t.cartella(), p);
        EXPECT_EQ(e.codice, EsitoArchiviazione::ArchivioIncoerente) << c.nome;
        EXPECT_EQ(messaggioArchiviazione(e).value(2), "Eseguire la ricostruzione completa degli archivi.") << c.nome;
        EXPECT_EQ(cartellaIntera(t), prima) << c.nome;
    }
}
