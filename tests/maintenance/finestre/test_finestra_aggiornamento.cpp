/*
 * Drives the two update windows through real clicks: Form93 consumes a downloaded copy of the
 * archive, and Form92 reads the text archive. Each test builds a temporary program folder with
 * ricostruisci, often at the first 7300 real draws. It answers the Form04 notices through an
 * interceptor and checks the labels, the list and the data files, comparing the files with a
 * reference rebuilt from all 7370 draws. Snapshots from istantanea prove that a refused or empty
 * update leaves every file untouched, down to inode and modification time.
 */
#include "maintenance/SupportoAggiornamento.h"
#include "maintenance/finestre/Form92.h"
#include "maintenance/finestre/Form93.h"
#include "widgets/Form04.h"
#include "widgets/Modale.h"
#include "widgets/RegistroFinestre.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

// 7300 local draws against the 7370 of the whole archive leave exactly 70 draws to add, the count
// that Label5(1) and List1 must show.
constexpr std::size_t kLocali = 7300;
// The notice line when the copy holds no draw newer than the local archive.
const QString kGiaAggiornate =
    QStringLiteral("Estrazioni già aggiornate con questo aggiornamento o più recenti rispetto allo stesso.");

// Answers every notice box; keeps its lines and, for the web update, which
// red lamps were still lit when it was shown.
struct Avvisi {
    std::vector<QStringList> righe;
    // Only Form04 boxes are recorded and answered with their first button; the lambda returns 0
    // for every dialog. Each test declares its Avvisi just before the clicks whose notices it
    // counts.
    InterceptoreTemporaneo interceptore{[this](QDialog &d) {
        if (auto *box = qobject_cast<Form04 *>(&d)) {
            righe.push_back(box->righe());
            box->premi(0);
        }
        return 0;
    }};
};

// A real left-button mouse click, so the button reacts as it would to a user.
void clicca(QPushButton *b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}

// Item texts in list order, for comparison with rigaListaAggiornamento.
QStringList righeLista(const QListWidget *l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

// The folder at the first 7300 real draws and the reference rebuilt from all 7370.
struct Reale {
    CartellaTemporanea locale;
    CartellaTemporanea completo;
    // A failed rebuild fails the test inside ricostruisci, through its ASSERT.
    Reale()
    {
        ricostruisci(locale, primi(estrazioniReali(), kLocali));
        ricostruisci(completo, estrazioniReali());
    }
    // An update from 7300 to 7370 draws must leave every data file byte-equal to the complete
    // rebuild.
    void confronta() const
    {
        for (const QString &f : FileDati)
            EXPECT_EQ(locale.leggi(f), completo.leggi(f)) << f.toStdString();
    }
};

} // namespace

TEST(FinestraForm93, AggiornaDallaCopiaScaricata)
{
    Reale r;
    // The complete folder's archive file stands as the copy the start-up would have downloaded.
    r.locale.scrivi(CartellaProgramma::CopiaArchivio, r.completo.leggi(CartellaProgramma::Archivio));
    int caption = 0;
    // Counts the caption refreshes; a successful update asks for exactly one.
    Form93 f(r.locale.cartella(), [&] { ++caption; });
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QSignalSpy eseguito(&f, &Form93::aggiornamentoEseguito);
    const RecordEstrazione &ultima = estrazioniReali()[kLocali - 1];
    EXPECT_EQ(f.windowTitle(), "Aggiornamento automatico archivi da web");
    EXPECT_EQ(f.Label1(1)->text(), testoUltimaEstrazione(ultima));
    EXPECT_EQ(f.Label4(3)->text(), estrazioniReali().back().dataTesto());
    EXPECT_TRUE(f.Frame3()->isHidden());
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(f.Picture2(i)->isHidden()) << i;

    Avvisi avvisi;
    clicca(f.Command1());
    ASSERT_EQ(avvisi.righe.size(), 1u);
    EXPECT_EQ(avvisi.righe[0], (QStringList{QString(), "Aggiornamento eseguito correttamente!", QString()}));
    r.confronta();
    // A successful update consumes the copy.
    EXPECT_FALSE(r.locale.cartella().esiste(CartellaProgramma::CopiaArchivio));
    EXPECT_EQ(caption, 1);
    EXPECT_EQ(eseguito.count(), 1);
    // The button stays disabled after success, so the same update cannot run twice.
    EXPECT_FALSE(f.Command1()->isEnabled());
    EXPECT_TRUE(f.Frame3()->isHidden());
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(f.Picture2(i)->isHidden()) << i;
    // 7370 − 7300 = 70 new draws.
    EXPECT_EQ(f.Label5(1)->text(), "70");
    const QStringList lista = righeLista(f.List1());
    ASSERT_EQ(lista.size(), 70);
    // The first listed row is index 7300, the 7301st draw.
    EXPECT_EQ(lista.front(), rigaListaAggiornamento(estrazioniReali()[kLocali]));
    EXPECT_EQ(lista.back(), rigaListaAggiornamento(estrazioniReali().back()));

    // A click on a listed draw shows it in the panel.
    f.List1()->setCurrentRow(69);
    // Row 69 is the last of the 70, draw 7370; selecting it fills the panel.
    const RecordEstrazione &e = estrazioniReali().back();
    EXPECT_EQ(f.Label4(1)->text(), e.dataTesto());
    EXPECT_EQ(f.Label4(2)->text(), "7370");
    EXPECT_EQ(f.Label4(0)->text(), QString::number(e.numeroAnno));
    EXPECT_EQ(f.Label4(4)->text(), QString::number(e.ordinaleMese));
    for (int i = 1; i <= NumeriPerEstrazione; ++i)
        EXPECT_EQ(f.Label3(i)->text(), QString::number(e.numeri[static_cast<std::size_t>(i - 1)])) << i;
    EXPECT_EQ(f.Label2(11)->text(), "NAZIONALE");
}

TEST(FinestraForm93, SenzaCopiaEConCopiaGiaAggiornata)
{
    CartellaTemporanea t;
    const Estrazioni a = archivioSintetico(20);
    ricostruisci(t, a);
    {
        // With no copy in the folder, the click only warns and the button stays enabled for a
        // later try.
        Form93 f(t.cartella(), {});
        EXPECT_EQ(f.Label4(3)->text(), "--");
        Avvisi avvisi;
        clicca(f.Command1());
        ASSERT_EQ(avvisi.righe.size(), 1u);
        EXPECT_EQ(avvisi.righe[0], (QStringList{QString(), "Nessun file di aggiornamento disponibile.", QString()}));
        EXPECT_TRUE(f.Command1()->isEnabled());
    }
    // A copy equal to the local 20 draws, so it holds nothing newer.
    t.scrivi(CartellaProgramma::CopiaArchivio, codificaTutti(a));
    int caption = 0;
    Form93 f(t.cartella(), [&] { ++caption; });
    auto prima = istantanea(t);
    // The first click deletes the copy, as the second click's notice shows, so it is left out of
    // the reference snapshot.
    prima.erase(CartellaProgramma::CopiaArchivio);
    Avvisi avvisi;
    clicca(f.Command1());
    clicca(f.Command1());
    ASSERT_EQ(avvisi.righe.size(), 2u);
    EXPECT_EQ(avvisi.righe[0], (QStringList{QString(), kGiaAggiornate, QString()}));
    EXPECT_EQ(avvisi.righe[1], (QStringList{QString(), "Nessun file di aggiornamento disponibile.", QString()}));
    EXPECT_EQ(istantanea(t), prima);
    EXPECT_EQ(f.Label5(1)->text(), "0");
    EXPECT_EQ(f.List1()->count(), 0);
    EXPECT_EQ(caption, 0);
}

TEST(FinestraForm93, CopiaGuastaOStatisticheMancanti)
{
    CartellaTemporanea t;
    const Estrazioni a = archivioSintetico(20);
    ricostruisci(t, primi(a, 15));
    QByteArray copia = codificaTutti(a);
    // Record 17, counted from zero, is draw 18. Its 10-byte date starts 2 bytes into the record,
    // and 31 February does not exist.
    copia.replace(17 * RecordEstrazione::Lunghezza + 2, 10, "31/02/1939");
    t.scrivi(CartellaProgramma::CopiaArchivio, copia);
    Form93 f(t.cartella(), {});
    const auto prima = istantanea(t);
    Avvisi avvisi;
    clicca(f.Command1());
    ASSERT_EQ(avvisi.righe.size(), 1u);
    EXPECT_EQ(avvisi.righe[0][0], "Aggiornamento annullato: l'archivio non è stato modificato.");
    EXPECT_EQ(avvisi.righe[0][1], "Estrazione 18 di Karvel02w.Dat (data \"31/02/1939\"):");
    EXPECT_TRUE(avvisi.righe[0][2].startsWith("La data \"31/02/1939\" non è una data esistente"))
        << avvisi.righe[0][2].toStdString();
    // The refused copy writes no file at all.
    EXPECT_EQ(istantanea(t), prima);
    EXPECT_EQ(f.List1()->count(), 0);

    // With the pair statistics gone, the missing-file check answers before the copy is read, and
    // the copy stays in place.
    QFile::remove(t.percorso(CartellaProgramma::StatisticheAmbi));
    clicca(f.Command1());
    ASSERT_EQ(avvisi.righe.size(), 2u);
    EXPECT_EQ(avvisi.righe[1], (QStringList{QString(), "Il file Karvel07.Dat non è presente nella cartella di lavoro.",
                                            "Verificare e riprovare."}));
    EXPECT_TRUE(t.cartella().esiste(CartellaProgramma::CopiaArchivio));
}

TEST(FinestraForm92, AggiornaDallArchivioTesto)
{
    Reale r;
    r.locale.scrivi(CartellaProgramma::ArchivioTesto, archivioReale());
    int caption = 0;
    Form92 f(r.locale.cartella(), [&] { ++caption; });
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.windowTitle(), "Aggiornamento automatico archivi da file");
    EXPECT_EQ(f.Label4(5)->text(), "Il file ARCHIVIO.TXT presente nella cartella di lavoro è aggiornato al: ");
    EXPECT_EQ(f.Label4(3)->text(), estrazioniReali().back().dataTesto());
    EXPECT_EQ(f.Label1(1)->text(), testoUltimaEstrazione(estrazioniReali()[kLocali - 1]));

    Avvisi avvisi;
    clicca(f.Command1());
    ASSERT_EQ(avvisi.righe.size(), 1u);
    EXPECT_EQ(avvisi.righe[0], (QStringList{QString(), "Aggiornamento completato correttamente.", QString()}));
    r.confronta();
    // The update reads the text archive and leaves it as it was.
    EXPECT_EQ(r.locale.leggi(CartellaProgramma::ArchivioTesto), archivioReale());
    EXPECT_EQ(caption, 1);
    EXPECT_EQ(f.Label5(1)->text(), "70");
    EXPECT_EQ(f.List1()->count(), 70);
    EXPECT_FALSE(f.Command1()->isEnabled());

    // The ordinal in month shown is already the true one (7301 is the second draw of its month).
    f.List1()->setCurrentRow(0);
    // Row 0 is draw 7301; its ordinal in month comes from the real draw.
    EXPECT_EQ(f.Label4(2)->text(), "7301");
    EXPECT_EQ(f.Label4(4)->text(), QString::number(estrazioniReali()[kLocali].ordinaleMese));
}

TEST(FinestraForm92, FileMancantiERigheGuaste)
{
    CartellaTemporanea t;
    const Estrazioni a = archivioSintetico(20);
    ricostruisci(t, primi(a, 15));
    QFile::remove(t.percorso(CartellaProgramma::ArchivioTesto));
    {
        Form92 f(t.cartella(), {});
        EXPECT_EQ(f.Label4(3)->text(), "--");
        Avvisi avvisi;
        clicca(f.Command1());
        ASSERT_EQ(avvisi.righe.size(), 1u);
        EXPECT_EQ(avvisi.righe[0], (QStringList{"Il file ARCHIVIO.TXT non è presente nella cartella di lavoro.",
                                                "Verificare e riprovare.", QString()}));
        // Unlike Form93 without a copy, a missing text archive disables the button.
        EXPECT_FALSE(f.Command1()->isEnabled());
    }
    QByteArray testo = testoDi(a);
    testo.replace(static_cast<qsizetype>(18) * (LunghezzaRigaTesto + 2) + 20, 2, "99"); // draw 17
    t.scrivi(CartellaProgramma::ArchivioTesto, testo);
    Form92 f(t.cartella(), {});
    const auto prima = istantanea(t);
    Avvisi avvisi;
    clicca(f.Command1());
    ASSERT_EQ(avvisi.righe.size(), 1u);
    EXPECT_EQ(avvisi.righe[0][1], QStringLiteral("Riga 19 di Archivio.Txt (data \"%1\"):").arg(a[16].dataTesto()));
    EXPECT_EQ(avvisi.righe[0][2], "Sulla ruota di BARI il numero 99 è maggiore di 90.");
    EXPECT_EQ(istantanea(t), prima);
    EXPECT_FALSE(f.Command1()->isEnabled());
}

// On damaged files the update writes nothing and offers the complete rebuild,
// as the start-up does: RICOSTRUZIONE opens it, ANNULLA does not.
TEST(FinestraForm92, ArchiviDanneggiatiOffronoLaRicostruzione)
{
    // Choice 0 presses RICOSTRUZIONE and choice 1 presses ANNULLA.
    for (int scelta : {0, 1}) {
        CartellaTemporanea t;
        const Estrazioni a = archivioSintetico(20);
        ricostruisci(t, primi(a, 15));
        t.scrivi(CartellaProgramma::ArchivioTesto, testoDi(a));
        // Cutting three bytes off the pair statistics damages the archives while the text archive
        // still holds five new draws.
        QByteArray ambi = t.leggi(CartellaProgramma::StatisticheAmbi);
        ambi.chop(3);
        t.scrivi(CartellaProgramma::StatisticheAmbi, ambi);
        const auto prima = istantanea(t);
        int ricostruzioni = 0;
        // The Form91 opener only counts and checks the folder, so no real rebuild runs.
        registroFinestre().registra(Finestra::Form91, [&](const ContestoApertura &c) {
            EXPECT_EQ(c.cartella.percorso(CartellaProgramma::Archivio), t.percorso(CartellaProgramma::Archivio));
            ++ricostruzioni;
        });
        Form92 f(t.cartella(), {});
        std::vector<QStringList> righe, pulsanti;
        InterceptoreTemporaneo risponde([&](QDialog &d) {
            if (auto *box = qobject_cast<Form04 *>(&d)) {
                righe.push_back(box->righe());
                pulsanti.push_back(box->pulsantiVisibili());
                box->premi(scelta);
            }
            return 0;
        });
        clicca(f.Command1());
        ASSERT_EQ(righe.size(), 1u) << "choice " << scelta;
        EXPECT_EQ(righe[0][0], "Aggiornamento annullato: gli archivi sono danneggiati.");
        EXPECT_EQ(pulsanti[0], (QStringList{"RICOSTRUZIONE", "ANNULLA"}));
        EXPECT_EQ(ricostruzioni, scelta == 0 ? 1 : 0);
        // Under either choice the update itself writes nothing.
        EXPECT_EQ(istantanea(t), prima);
    }
}
