// The play reminder and the statistics files of the method windows, byte for byte.

#include "methods/common/motore/ReportMetodo.h"

#include "core/Dominio.h"
#include "support/Fixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace karvel
{
namespace
{

// The version line as Latin-1 bytes, so it joins the expected QByteArray texts.
QByteArray v()
{
    return rigaVersione().toLatin1();
}

// The reminder is the method header, the status, a blank, the fixed heading, a blank, the play
// lines, a blank, then the version line and the by-line, each ending in CRLF.
TEST(PromemoriaGioco, LayoutConUnPuntoODue)
{
    const QStringList gioco = {"12 - 34", "56 - 78"};
    const QByteArray stato = "Giocate valide in corso da giocare per le 18 estrazioni successive alla data della previsione.";
    const QByteArray corpo = stato + "\r\n\r\nLe previsioni ricavate sono le seguenti:\r\n\r\n12 - 34\r\n56 - 78\r\n\r\n";
    // For this method the by-line ends in a single period.
    EXPECT_EQ(testoWindows(PromemoriaGiocoLayout(descrizioneMetodo(Metodo::AmboRealeDiametraleGemella),
                                                 QString::fromLatin1(stato), gioco)),
              "Metodo OMBRA AMBO REALE DIAMETRALE GEMELLA\r\n" + corpo + v() +
                  " Metodo OMBRA AMBO REALE DIAMETRALE GEMELLA by DOVRENTI & Karvel Software.\r\n");
    // For OMBRA AMBO REALE, and also for DETERMINATA DIABOLICA below, the by-line ends in two
    // periods, so the ending is decided per method.
    EXPECT_EQ(testoWindows(PromemoriaGiocoLayout(descrizioneMetodo(Metodo::AmboReale), QString::fromLatin1(stato), gioco)),
              "Metodo OMBRA AMBO REALE\r\n" + corpo + v() + " Metodo OMBRA AMBO REALE by DOVRENTI & Karvel Software..\r\n");
    // Form74's extra line, and an empty play list after a run: the fixed lines only.
    EXPECT_EQ(testoWindows(PromemoriaGiocoLayout(descrizioneMetodo(Metodo::DeterminataDiabolica), "S", {},
                                                 "Per sorte di ambata, ambo e ambetto giocare le seguenti sequenze:")),
              "Metodo OMBRA DETERMINATA DIABOLICA\r\nS\r\n\r\nLe previsioni ricavate sono le seguenti:\r\n\r\n"
              "Per sorte di ambata, ambo e ambetto giocare le seguenti sequenze:\r\n\r\n" +
                  v() + " Metodo OMBRA DETERMINATA DIABOLICA by DOVRENTI & Karvel Software..\r\n");
}

TEST(ReportStatistica, SchedeCodaEAccenti)
{
    const DescrizioneMetodo &f = descrizioneMetodo(Metodo::Fantasma);
    EXPECT_EQ(fileStatistica(f), "Statistica metodo FANTASMA.Txt");
    // The author named in the by-line comes from the method's row, so two methods can differ
    // there.
    EXPECT_EQ(codaStatistica(f), rigaVersione() + " Metodo FANTASMA by DOVRENTI & Karvel Software.");
    EXPECT_EQ(codaStatistica(descrizioneMetodo(Metodo::Vento)), rigaVersione() + " Metodo VENTO by Velastri & Karvel Software.");
    // Each section is its title, a blank, its lines and a blank; an empty section such as T1
    // therefore leaves two blank lines after its title.
    const QStringList righe =
        righeReportSchede("Metodo FANTASMA - X", {{"T0", {"a", "b"}}, {"T1", {}}, {"T2", {"c"}}}, codaStatistica(f));
    EXPECT_EQ(testoWindows(righe), "Metodo FANTASMA - X\r\n\r\nT0\r\n\r\na\r\nb\r\n\r\nT1\r\n\r\n\r\nT2\r\n\r\nc\r\n\r\n" + v() +
                                       " Metodo FANTASMA by DOVRENTI & Karvel Software.\r\n");
    // The plain statistics layout is the header, a blank, the lines, a blank and the footer.
    EXPECT_EQ(testoWindows(righeReportStatistica("H", {"x"}, "F")), QByteArray("H\r\n\r\nx\r\n\r\nF\r\n"));
    // Single-byte Western code page: ° and € are one byte each.
    EXPECT_EQ(testoWindows({QStringLiteral("N° €")}), QByteArray("N\xb0 \x80\r\n"));
    // A character the code page cannot hold becomes a single '?', keeping one byte per character.
    EXPECT_EQ(testoWindows({QStringLiteral("a\u4e00b")}), QByteArray("a?b\r\n"));
}

TEST(ScriviReport, SostituisceOFallisceConUnMessaggio)
{
    test::CartellaTemporanea t;
    // A longer existing file must shrink to the new 10 bytes, not keep its old tail.
    t.scrivi(FilePromemoria, QByteArray(5000, 'x'));
    ASSERT_TRUE(scriviReport(t.cartella(), FilePromemoria, {"uno", "due"}));
    EXPECT_EQ(t.leggi(FilePromemoria), QByteArray("uno\r\ndue\r\n"));

    QDir(t.cartella().radice()).mkpath(QStringLiteral("Bloccato.Txt/dentro"));
    QString errore;
    // On failure the message names the file and is written through the optional error pointer.
    EXPECT_FALSE(scriviReport(t.cartella(), QStringLiteral("Bloccato.Txt"), {"x"}, &errore));
    EXPECT_EQ(errore, "Impossibile scrivere il file Bloccato.Txt.");
}

TEST(TabellaMetodi, IndiciDelMenuEDefault)
{
    // Menu positions 10 and 11 belong to no method, so Vento sits at 12.
    const int indici[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12};
    const Metodo attesi[] = {Metodo::Ombra,
                             Metodo::Fantasma,
                             Metodo::OmbraCiclica,
                             Metodo::DeterminataDiabolica,
                             Metodo::OmbraSomma,
                             Metodo::OmbraTemplare,
                             Metodo::OmbraStealth,
                             Metodo::AmboReale,
                             Metodo::StealthDiametraleGemella,
                             Metodo::AmboRealeDiametraleGemella,
                             Metodo::Vento};
    for (int k = 0; k < 11; ++k) {
        const DescrizioneMetodo *d = metodoDaIndiceMenu(indici[k]);
        ASSERT_NE(d, nullptr) << indici[k];
        EXPECT_EQ(d->metodo, attesi[k]);
        // The lookup by menu index and by method must return the same table row, compared by
        // address.
        EXPECT_EQ(&descrizioneMetodo(attesi[k]), d);
    }
    EXPECT_EQ(metodoDaIndiceMenu(10), nullptr);
    EXPECT_EQ(metodoDaIndiceMenu(11), nullptr);
    // The help index is separate from the menu index: Vento is 12 in the menu but 10 for help.
    EXPECT_EQ(descrizioneMetodo(Metodo::Vento).indiceAiuto, 10);
    EXPECT_EQ(descrizioneMetodo(Metodo::AmboRealeDiametraleGemella).recordParametri, 78);
    EXPECT_EQ(descrizioneMetodo(Metodo::Fantasma).nomeForm, "Form72");
}

} // namespace
} // namespace karvel

namespace karvel
{
namespace
{

TEST(Amministratore, FileSegnalatore)
{
    test::CartellaTemporanea t;
    EXPECT_FALSE(extraAmministratore(t.cartella()));
    // An empty file is enough, since only the file's presence is checked.
    t.scrivi(FileAmministratore, QByteArray());
    EXPECT_TRUE(extraAmministratore(t.cartella()));
}

} // namespace
} // namespace karvel
