/*
 * Tests three small windows and a set of drawn pictures. Form98 shows one of eleven help texts.
 * Form99 shows the version line, the archive state read from the last entry of the extraction
 * index, and two images that open links. Form12 picks one of NumeroSfondi backgrounds, stored in
 * the last field of record 100 of the settings file, and signals the choice on APPLICA. Modal runs
 * are replaced by InterceptoreTemporaneo callbacks, and each window reads its files from a fresh
 * temporary folder.
 */
#include "core/Dominio.h"
#include "core/Impostazioni.h"
#include "shell/finestre/Form12.h"
#include "shell/finestre/Form98.h"
#include "shell/finestre/Form99.h"
#include "support/Fixture.h"
#include "support/Schermata.h"
#include "widgets/Form04.h"
#include "widgets/Immagini.h"
#include "widgets/Indirizzi.h"
#include "widgets/Modale.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::CartellaTemporanea;
using karvel::test::schermata;

namespace
{

// Builds one index entry from its storico, its date bytes and its number within the year.
RecordIndiceEstrazione voceIndice(int storico, const char *data, int numeroAnno)
{
    RecordIndiceEstrazione r;
    r.storico = static_cast<int16_t>(storico);
    r.data = QByteArray(data);
    r.numeroAnno = static_cast<int16_t>(numeroAnno);
    return r;
}

// Uses isHidden rather than isVisible, so the result is correct for a window that was never shown.
std::vector<int> testiVisibili(const Form98 &f)
{
    std::vector<int> out;
    for (int k = 0; k < Form98::NumeroTesti; ++k)
        if (!f.Text1(k)->isHidden())
            out.push_back(k);
    return out;
}

} // namespace

// ---- Form98 -------------------------------------------------------------------

TEST(Form98, OgniTestoSiMostraDaSoloConLaSuaRigaDiTitolo)
{
    // Expected first line of each help text, indexed like Text1; eleven entries, so valid indices
    // run from 0 to 10.
    const char *titoli[Form98::NumeroTesti] = {
        "Metodo OMBRA (by Dovrenti, programmazione di Sarvelli (Karvel Software)",
        "Metodo FANTASMA (by Dovrenti, programmazione di Sarvelli (Karvel Software)",
        "Metodo OMBRA CICLICA by Dovrenti, programmazione di Sarvelli (Karvel Software).",
        "Metodo OMBRA DETERMINATA DIABOLICA by Dovrenti, programmazione di Sarvelli (Karvel Software).",
        "Metodo OMBRA SOMMA by Dovrenti, programmazione di Sarvelli (Karvel Software).",
        "Metodo OMBRA TEMPLARE by Dovrenti, programmazione di Sarvelli (Karvel Software).",
        "Metodo OMBRA STEALTH by Dovrenti, programmazione di Sarvelli (Karvel Software).",
        "Metodo OMBRA AMBO REALE by Dovrenti, programmazione di Sarvelli (Karvel Software).",
        "Metodo OMBRA STEALTH DIAMETRALE GEMELLA  by Dovrenti, programmazione di Sarvelli (Karvel Software).",
        "Metodo OMBRA AMBO REALE DIAMETRALE GEMELLA by Dovrenti, programmazione di Sarvelli (Karvel Software).",
        "Metodo VEnTO by Velastri, programmazione di Sarvelli (Karvel Software).",
    };
    {
        // A fresh window shows no text until mostraTesto is called.
        Form98 f;
        EXPECT_EQ(f.windowTitle(), "Informazioni ");
        EXPECT_TRUE(testiVisibili(f).empty());
        EXPECT_EQ(f.Command1()->text(), "FINE");
    }
    // Each index shows its own text and hides the other ten. The text must start with its title
    // line, run past 300 characters and sit on a pale yellow base.
    for (int k = 0; k < Form98::NumeroTesti; ++k) {
        SCOPED_TRACE(k);
        Form98 f;
        f.mostraTesto(k);
        EXPECT_EQ(testiVisibili(f), std::vector<int>{k});
        const QString testo = f.Text1(k)->toPlainText();
        EXPECT_EQ(testo.section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(titoli[k]));
        EXPECT_GT(testo.size(), 300);
        EXPECT_EQ(f.Text1(k)->palette().color(QPalette::Base), QColor(255, 255, 192));
    }
    // Indices just outside 0..10 give an empty text rather than another method's.
    EXPECT_TRUE(Form98::testo(-1).isEmpty());
    EXPECT_TRUE(Form98::testo(11).isEmpty());
}

// The texts of the windows with the tabs STATISTICA GENERALE:, CASI CON
// AMBATA SORTITA and CASI CON AMBATA NON SORTITA name those tabs and no other,
// and hold every paragraph of their method.
TEST(Form98, TestiDeiMetodiConTreSchede)
{
    // Texts 6 to 9 each hold their own phrases plus a shared set. Only 6, 7 and 8 carry a Nota
    // operativa, and only 6 and 7 mention TUTTE.
    const struct {
        int k;
        std::vector<const char *> contiene;
        bool notaOperativa;
    } casi[] = {
        {6,
         {"estratto, estratto determinato, ambo, ambetto e terno", "per ambetto sulle ruote fisse", "su TUTTE", "NUMERO SPIA",
          "numero preferito", "più frequente di un periodo", "(default 60)"},
         true},
        {7,
         {"estratto, estratto determinato, ambo e ambetto", "2 ambate", "su TUTTE e sulla RUOTA NAZIONALE", "(default 24)"},
         true},
        {8,
         {"ambo, ambetto e terno", "due ruote fisse", "ruote gemelle e diametrali", "NUMERO SPIA", "numero preferito",
          "(default 60)"},
         true},
        {9, {"due numeri", "ruote gemelle e diametrali", "a recupero anche sulla Ruota Nazionale", "(default 24)"}, false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.k);
        const QString t = Form98::testo(c.k);
        for (const char *parte : c.contiene)
            EXPECT_TRUE(t.contains(QString::fromUtf8(parte))) << parte;
        for (const char *parte :
             {"(default 18)", "ESEGUI LA RICERCA", "verde chiaro bordata di giallo", "si evidenziano di giallo",
              "Tab: STATISTICA GENERALE:", "Tab: CASI CON AMBATA SORTITA", "Tab: CASI CON AMBATA NON SORTITA"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(parte))) << parte;
        EXPECT_EQ(t.contains(QStringLiteral("Nota operativa")), c.notaOperativa);
        EXPECT_FALSE(t.contains(QStringLiteral("STATISTICA ANALITICA")));
        EXPECT_EQ(t.contains(QStringLiteral("TUTTE")), c.k == 6 || c.k == 7);
    }
    EXPECT_FALSE(Form98::testo(10).contains(QStringLiteral("STATISTICA ANALITICA")));
}

TEST(Form98, OgniAperturaRipartedaTestiNascosti)
{
    std::vector<std::vector<int>> visti;
    // Stands in for the modal run: it shows the window, notes which texts are visible, closes it
    // with FINE and returns its result.
    InterceptoreTemporaneo i([&](QDialog &d) {
        auto &f = static_cast<Form98 &>(d);
        f.show();
        visti.push_back(testiVisibili(f));
        QTest::mouseClick(f.Command1(), Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        return f.result();
    });
    // Each mostraAiuto call builds its own window, so the second call sees only text 1, not text 0
    // left over.
    Form98::mostraAiuto(0, nullptr); // OMBRA, closed with FINE
    Form98::mostraAiuto(1, nullptr); // then FANTASMA
    EXPECT_EQ(visti, (std::vector<std::vector<int>>{{0}, {1}}));

    Form98 f;
    f.mostraTesto(10);
    schermata(f, QStringLiteral("form98"));
}

// ---- Form99 -------------------------------------------------------------------

TEST(Form99, VersioneEStatoDellArchivio)
{
    CartellaTemporanea t;
    t.scrivi(CartellaProgramma::IndiceEstrazioni, codificaTutti(std::vector<RecordIndiceEstrazione>{
                                                      voceIndice(7369, "19/08/2026", 41), voceIndice(7370, "21/08/2026", 42)}));
    // Label4 reads the last index entry and shows its number within the year (42), not its storico
    // (7370).
    Form99 f(t.cartella());
    EXPECT_EQ(f.windowTitle(), "Informazioni");
    EXPECT_EQ(f.Label3(0)->text(), rigaVersione());
    EXPECT_EQ(f.Label4()->text(), QString::fromUtf8("Archivi aggiornati alla estrazione n° 42 del 21/08/2026"));
    EXPECT_EQ(f.Command1()->text(), "&CONTINUA");
    EXPECT_EQ(f.Image3(0)->toolTip(), "Collegamento al sito web di Karvel");
    EXPECT_FALSE(f.Image3(2)->toolTip().isEmpty());
    schermata(f, QStringLiteral("form99"));
}

TEST(Form99, IndiceVuotoOIncompletoLasciaLaRigaVuota)
{
    // An empty index and a thirteen-byte one both leave Label4 empty while the version line still
    // shows; so does a folder with no index file.
    for (const QByteArray &indice : {QByteArray(), QByteArray(13, '\x01')}) {
        CartellaTemporanea t;
        t.scrivi(CartellaProgramma::IndiceEstrazioni, indice);
        Form99 f(t.cartella());
        EXPECT_TRUE(f.Label4()->text().isEmpty());
        EXPECT_EQ(f.Label3(0)->text(), rigaVersione());
    }
    CartellaTemporanea senzaIndice;
    Form99 f(senzaIndice.cartella());
    EXPECT_TRUE(f.Label4()->text().isEmpty());
}

TEST(Form99, LeImmaginiApronoIDueIndirizzi)
{
    CartellaTemporanea t;
    Form99 f(t.cartella());
    QStringList aperti;
    // Replaces the link opener with a recorder. Left clicks on images 0 and 2 open their
    // addresses, while the right click on image 0 opens nothing, so exactly two are recorded.
    f.impostaApriCollegamento([&](const QString &indirizzo) { aperti << indirizzo; });
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::mouseClick(f.Image3(0), Qt::LeftButton);
    QTest::mouseClick(f.Image3(2), Qt::LeftButton);
    QTest::mouseClick(f.Image3(0), Qt::RightButton);
    EXPECT_EQ(aperti, (QStringList{indirizzi::SitoKarvel, indirizzi::PaginaSocialKarvel}));
    QTest::mouseClick(f.Command1(), Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
}

TEST(Form99, UnIndirizzoCheNonSiApreMostraIlMessaggio)
{
    // The offscreen platform opens no browser: the default opener reports it.
    QString titolo, testo;
    // The offscreen platform opens no browser, so the default opener fails and shows a box titled
    // ExecuteLink. The test also checks that no override cursor is left set and that the window
    // stays open.
    InterceptoreTemporaneo i([&](QDialog &d) {
        titolo = d.windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(&d))
            testo = box->text();
        return 0;
    });
    CartellaTemporanea t;
    Form99 f(t.cartella());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::mouseClick(f.Image3(0), Qt::LeftButton);
    EXPECT_EQ(titolo, "ExecuteLink");
    EXPECT_TRUE(testo.startsWith("Errore nell'aprire il link: " + indirizzi::SitoKarvel)) << testo.toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(f.isVisible());
}

// ---- Form12 -------------------------------------------------------------------

namespace
{

// Records are eight 16-bit fields (16 bytes). Records 1 to 99 get filler, and record 100 gets
// fixed values with the background index in its last field.
QByteArray fileImpostazioni(int sfondo)
{
    std::vector<RecordOpzioni> records(100);
    for (int n = 1; n <= 100; ++n)
        records[static_cast<std::size_t>(n - 1)].i = {static_cast<int16_t>(n), 1, 2, 3, 4, 5, 6, 7};
    records[99].i = {1280, 800, 19000, 10900, 0, 0, 0, static_cast<int16_t>(sfondo)};
    return codificaTutti(records);
}

// Indices of the Picture1 frames painted in the given colour; the chosen background is framed red
// and the others grey.
std::vector<int> cornici(const Form12 &f, const QColor &colore)
{
    std::vector<int> out;
    for (int k = 0; k < NumeroSfondi; ++k)
        if (f.Picture1(k)->palette().color(QPalette::Window) == colore)
            out.push_back(k);
    return out;
}

const QColor Rosso(255, 0, 0);
const QColor Grigio(224, 224, 224);

} // namespace

TEST(Form12, SiApreSulloSfondoInUso)
{
    struct Caso {
        int memorizzato, atteso;
    };
    // Stored values 8 and -1 fall outside 0..7 and open on background 0, with exactly one red
    // frame and seven grey ones.
    for (const Caso c : {Caso{3, 3}, Caso{0, 0}, Caso{7, 7}, Caso{8, 0}, Caso{-1, 0}}) {
        SCOPED_TRACE(c.memorizzato);
        CartellaTemporanea t;
        t.scrivi(CartellaProgramma::Opzioni, fileImpostazioni(c.memorizzato));
        Form12 f(t.cartella());
        EXPECT_EQ(f.windowTitle(), "Variazione colore del desktop");
        EXPECT_EQ(f.SfondoScelto(), c.atteso);
        EXPECT_EQ(cornici(f, Rosso), std::vector<int>{c.atteso});
        EXPECT_EQ(cornici(f, Grigio).size(), 7u);
    }
}

TEST(Form12, ApplicaMemorizzaLaSceltaETieneGliAltriCampi)
{
    CartellaTemporanea t;
    const QByteArray originale = fileImpostazioni(0);
    t.scrivi(CartellaProgramma::Opzioni, originale);
    Form12 f(t.cartella());
    QSignalSpy applicato(&f, &Form12::sfondoApplicato);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // Clicks only move the red frame and the choice; the file stays unchanged until APPLICA.
    QTest::mouseClick(f.Image1(7), Qt::LeftButton);
    QTest::mouseClick(f.Image1(2), Qt::LeftButton);
    EXPECT_EQ(cornici(f, Rosso), std::vector<int>{2});
    QTest::mouseClick(f.Image1(3), Qt::LeftButton);
    EXPECT_EQ(f.SfondoScelto(), 3);
    EXPECT_EQ(t.leggi(CartellaProgramma::Opzioni), originale); // nothing stored before APPLICA

    QTest::mouseClick(f.Command1(0), Qt::LeftButton);
    QByteArray atteso = originale;
    // Last field of record 100: 99*16+14 = 1598. Only this byte goes from 0 to 3, so the low byte
    // comes first.
    atteso[99 * 16 + 14] = 3;
    EXPECT_EQ(t.leggi(CartellaProgramma::Opzioni), atteso);
    ASSERT_EQ(applicato.count(), 1);
    // The signal fires once, carrying the applied index.
    EXPECT_EQ(applicato.at(0).at(0).toInt(), 3);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_FALSE(f.isVisible());

    // A new window reads the stored 3 back.
    Form12 riaperta(t.cartella());
    EXPECT_EQ(riaperta.SfondoScelto(), 3);
    schermata(riaperta, QStringLiteral("form12"));
}

TEST(Form12, AnnullaNonMemorizzaNulla)
{
    CartellaTemporanea t;
    const QByteArray originale = fileImpostazioni(5);
    t.scrivi(CartellaProgramma::Opzioni, originale);
    Form12 f(t.cartella());
    QSignalSpy applicato(&f, &Form12::sfondoApplicato);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::mouseClick(f.Image1(3), Qt::LeftButton);
    QTest::mouseClick(f.Command1(1), Qt::LeftButton);
    // ANNULLA rejects, emits no signal and writes nothing.
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(applicato.count(), 0);
    EXPECT_EQ(t.leggi(CartellaProgramma::Opzioni), originale);
}

TEST(Form12, UnaScritturaNonRiuscitaLasciaLaFinestraAperta)
{
    CartellaTemporanea t;
    ASSERT_TRUE(QDir(t.cartella().radice()).mkdir(CartellaProgramma::Opzioni));
    QStringList righe;
    InterceptoreTemporaneo i([&](QDialog &d) {
        auto *box = qobject_cast<Form04 *>(&d);
        if (!box)
            return 0;
        righe = box->righe();
        box->premi(0);
        return box->result();
    });
    Form12 f(t.cartella());
    QSignalSpy applicato(&f, &Form12::sfondoApplicato);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // When the write fails, the Form04 notice appears, no signal is emitted and the dialog stays
    // open instead of accepting.
    QTest::mouseClick(f.Command1(0), Qt::LeftButton);
    EXPECT_EQ(righe.value(0), "Impossibile salvare lo sfondo scelto nel file:");
    EXPECT_EQ(applicato.count(), 0);
    EXPECT_TRUE(f.isVisible());
}

TEST(Form12, OttoSfondiDistintiENessunoFuoriIntervallo)
{
    const QSize d(64, 40);
    std::vector<QImage> immagini;
    for (int k = 0; k < NumeroSfondi; ++k) {
        const QPixmap p = Form12::sfondo(k, d);
        ASSERT_FALSE(p.isNull());
        EXPECT_EQ(p.size(), d);
        EXPECT_FALSE(nomeSfondo(k).isEmpty());
        immagini.push_back(p.toImage());
    }
    // Every pair of the eight pictures must differ, and drawing a picture twice must give
    // identical pixels.
    for (std::size_t a = 0; a < immagini.size(); ++a)
        for (std::size_t b = a + 1; b < immagini.size(); ++b)
            EXPECT_NE(immagini[a], immagini[b]) << a << " " << b;
    EXPECT_EQ(Form12::sfondo(2, d).toImage(), immagini[2]); // the same picture at every drawing
    // Indices outside 0..7 and a zero width give a null pixmap.
    EXPECT_TRUE(Form12::sfondo(-1, d).isNull());
    EXPECT_TRUE(Form12::sfondo(8, d).isNull());
    EXPECT_TRUE(Form12::sfondo(0, QSize(0, 10)).isNull());
}

// ---- the other pictures ----------------------------------------------------------

TEST(Immagini, DimensioniRichiesteEIndiciFuoriIntervallo)
{
    // Each picture comes back at exactly the requested size. Install step 4, a lamp of size 0 and
    // a logo with an invalid size give null results.
    EXPECT_EQ(logoKarvel(QSize(250, 84)).size(), QSize(250, 84));
    EXPECT_EQ(logoKarvel(QSize(120, 140)).size(), QSize(120, 140));
    EXPECT_EQ(lampada(Lampada::Verde, 32).size(), QSize(32, 32));
    EXPECT_EQ(spunta(20).size(), QSize(20, 20));
    EXPECT_EQ(icona(Icona::Opzioni, 24).size(), QSize(24, 24));
    EXPECT_EQ(istruzioneInstallazione(3, QSize(300, 200)).size(), QSize(300, 200));
    EXPECT_TRUE(istruzioneInstallazione(4, QSize(300, 200)).isNull());
    EXPECT_TRUE(lampada(Lampada::Rossa, 0).isNull());
    EXPECT_TRUE(logoKarvel(QSize()).isNull());
    EXPECT_FALSE(iconaProgramma().isNull());

    // The lamps tell their state by colour at the centre.
    const QColor verde = lampada(Lampada::Verde, 32).toImage().pixelColor(16, 16);
    const QColor rossa = lampada(Lampada::Rossa, 32).toImage().pixelColor(16, 16);
    const QColor grigia = lampada(Lampada::Grigia, 32).toImage().pixelColor(16, 16);
    // Centre pixel of a 32-pixel lamp: the green lamp's green channel exceeds its red by more than
    // 60, the red lamp the reverse, and the grey lamp has red and green within 20.
    EXPECT_GT(verde.green(), verde.red() + 60);
    EXPECT_GT(rossa.red(), rossa.green() + 60);
    EXPECT_LT(std::abs(grigia.red() - grigia.green()), 20);
}
