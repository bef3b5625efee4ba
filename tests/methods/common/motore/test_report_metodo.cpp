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

QByteArray v()
{
    return rigaVersione().toLatin1();
}

TEST(PromemoriaGioco, LayoutConUnPuntoODue)
{
    const QStringList gioco = {"12 - 34", "56 - 78"};
    const QByteArray stato = "Giocate valide in corso da giocare per le 18 estrazioni successive alla data della previsione.";
    const QByteArray corpo = stato + "\r\n\r\nLe previsioni ricavate sono le seguenti:\r\n\r\n12 - 34\r\n56 - 78\r\n\r\n";
    EXPECT_EQ(testoWindows(PromemoriaGiocoLayout(descrizioneMetodo(Metodo::AmboRealeDiametraleGemella),
                                                 QString::fromLatin1(stato), gioco)),
              "Metodo OMBRA AMBO REALE DIAMETRALE GEMELLA\r\n" + corpo + v() +
                  " Metodo OMBRA AMBO REALE DIAMETRALE GEMELLA by DOVRENTI & Karvel Software.\r\n");
    EXPECT_EQ(testoWindows(PromemoriaGiocoLayout(descrizioneMetodo(Metodo::AmboReale), QString::fromLatin1(stato), gioco)),
              "Metodo OMBRA AMBO REALE\r\n" + corpo + v() + " Metodo OMBRA AMBO REALE by DOVRENTI & Karvel Software..\r\n");
    // Form74's extra line, and an empty play list after a run: the fixed lines only.
    EXPECT_EQ(testoWindows(PromemoriaGiocoLayout(descrizioneMetodo(Metodo::DeterminataDiabolica), "S", {},
                                                 "Per sorte di ambata, ambo e ambetto giocare le seguenti sequenze:")),
              "Metodo OMBRA DETERMINATA DIABOLICA\r\nS\r\n\r\nLe previsioni ricavate sono le seguenti:\r\n\r\n"
              "Per sorte di ambata, ambo e ambetto giocare le seguenti sequenze:\r\n\r\n" +
                  v() + " Metodo OMBRA DETERMINATA DIABOLICA by DOVRENTI & Karvel Software..\r\n");
}

TEST(PromemoriaGioco, OmbraCinqueCoppieTagliate)
{
    const QByteArray atteso =
        "Metodo OMBRA: ricerca ambate da giocare su due ruote (by DOVRENTI & Karvel Software)\r\n\r\n"
        "Esito\r\n\r\nLe coppie di numeri da giocare per ambata sono le seguenti:\r\nSI GIOCA PER ESTRATTO:\r\n"
        "12 - 34 xx\r\n 1 -  2\r\n\r\n\r\n\r\n\r\n" +
        v() + " Metodo OMBRA.\r\n\r\n";
    EXPECT_EQ(testoWindows(PromemoriaGiocoOmbra("Esito", {"12 - 34 xxyyzz", " 1 -  2"})), atteso);
}

TEST(PromemoriaGioco, Fantasma)
{
    const QStringList p = {"Ambate     : 82 - 28", "Abbinamenti:  8 - 25", "Lunghetta  : 82 - 28 -  8 - 25"};
    const QByteArray atteso =
        "Metodo FANTASMA - Sequenze valide per il mese di Dicembre 2026:\r\n\r\nLe previsioni ricavate sono le seguenti:\r\n\r\n"
        "Per estratto sulle ruote di MILANO e NAPOLI:\r\nAmbate     : 82 - 28\r\n\r\n"
        "Per gioco di ambo e/o ambetto sulle ruote di MILANO e NAPOLI:\r\n"
        "Abbinare le Ambate     : 82 - 28 con i seguenti Abbinamenti:  8 - 25\r\n\r\n"
        "Per gioco di ambo e terno sulle ruote di MILANO e NAPOLI e NAZIONALE:\r\nGiocare la Lunghetta  : 82 - 28 -  8 - "
        "25\r\n\r\n"
        "Per gioco di ambo su TUTTE LE RUOTE :\r\nAbbinare le Ambate     : 82 - 28 con i seguenti Abbinamenti:  8 - 25\r\n\r\n" +
        v() + " Metodo FANTASMA.\r\n";
    EXPECT_EQ(testoWindows(PromemoriaGiocoFantasma("Sequenze valide per il mese di Dicembre 2026:", p)), atteso);
}

TEST(PromemoriaGioco, Ciclica)
{
    const QByteArray atteso =
        "Metodo OMBRA CICLICA - S\r\n\r\nLe previsioni ricavate sono le seguenti:\r\n\r\n"
        "Per sorte di ambata, ambo e superiori sulle ruote di MILANO / NAPOLI:\r\na\r\nb\r\nc\r\nd\r\ne\r\n\r\n"
        "Per sorte di ambo e superiori sul TUTTE LE RUOTE:\r\nd\r\ne\r\n\r\n" +
        v() + " Metodo OMBRA CICLICA by DOVRENTI & Karvel Software..\r\n";
    EXPECT_EQ(testoWindows(PromemoriaGiocoCiclica("S", "MILANO / NAPOLI", {"a", "b", "c", "d", "e"})), atteso);
}

TEST(ReportStatistica, SchedeCodaEAccenti)
{
    const DescrizioneMetodo &f = descrizioneMetodo(Metodo::Fantasma);
    EXPECT_EQ(fileStatistica(f), "Statistica metodo FANTASMA.Txt");
    EXPECT_EQ(codaStatistica(f), rigaVersione() + " Metodo FANTASMA by DOVRENTI & Karvel Software.");
    EXPECT_EQ(codaStatistica(descrizioneMetodo(Metodo::Vento)), rigaVersione() + " Metodo VENTO by Velastri & Karvel Software.");
    const QStringList righe =
        ReportStatisticaSchede("Metodo FANTASMA - X", {{"T0", {"a", "b"}}, {"T1", {}}, {"T2", {"c"}}}, codaStatistica(f));
    EXPECT_EQ(testoWindows(righe), "Metodo FANTASMA - X\r\n\r\nT0\r\n\r\na\r\nb\r\n\r\nT1\r\n\r\n\r\nT2\r\n\r\nc\r\n\r\n" + v() +
                                       " Metodo FANTASMA by DOVRENTI & Karvel Software.\r\n");
    EXPECT_EQ(testoWindows(ReportStatistica("H", {"x"}, "F")), QByteArray("H\r\n\r\nx\r\n\r\nF\r\n"));
    // Single-byte Western code page: è and ° are one byte each.
    const QByteArray ombra = testoWindows(ReportStatisticaOmbra("R", {"1 - 2"}, "F"));
    EXPECT_TRUE(ombra.contains(
        "Nella coppia: 1 - 2 almeno uno dei due numeri \xe8 stato estratto entro il numero di colpi previsto.\r\n"));
    EXPECT_TRUE(ombra.contains("Nella coppia:  almeno")); // a missing pair keeps its line
    EXPECT_EQ(ombra.count("Nella coppia:"), 5);
    EXPECT_EQ(testoWindows({QStringLiteral("N° €")}), QByteArray("N\xb0 \x80\r\n"));
    EXPECT_EQ(testoWindows({QStringLiteral("a\u4e00b")}), QByteArray("a?b\r\n"));
}

TEST(ScriviReport, SostituisceOFallisceConUnMessaggio)
{
    test::CartellaTemporanea t;
    t.scrivi(FilePromemoria, QByteArray(5000, 'x'));
    ASSERT_TRUE(scriviReport(t.cartella(), FilePromemoria, {"uno", "due"}));
    EXPECT_EQ(t.leggi(FilePromemoria), QByteArray("uno\r\ndue\r\n"));

    QDir(t.cartella().radice()).mkpath(QStringLiteral("Bloccato.Txt/dentro"));
    QString errore;
    EXPECT_FALSE(scriviReport(t.cartella(), QStringLiteral("Bloccato.Txt"), {"x"}, &errore));
    EXPECT_EQ(errore, "Impossibile scrivere il file Bloccato.Txt.");
}

TEST(TabellaMetodi, IndiciDelMenuEDefault)
{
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
        EXPECT_EQ(&descrizioneMetodo(attesi[k]), d);
    }
    EXPECT_EQ(metodoDaIndiceMenu(10), nullptr);
    EXPECT_EQ(metodoDaIndiceMenu(11), nullptr);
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

TEST(OpzioniOmbra, Record70)
{
    test::CartellaTemporanea t;
    EXPECT_FALSE(OpzioniOmbra::leggi(t.cartella()).controlliTest); // no settings file: zeros
    const struct {
        int i0, i1;
        bool test, singola;
    } casi[] = {{0, 0, false, false}, {1, 0, true, false}, {2, 5, false, true}, {-1, -1, false, true}};
    for (const auto &c : casi) {
        QByteArray file(16 * 100, '\0');
        file[16 * 69] = static_cast<char>(c.i0 & 0xff);
        file[16 * 69 + 1] = static_cast<char>((c.i0 >> 8) & 0xff);
        file[16 * 69 + 2] = static_cast<char>(c.i1 & 0xff);
        file[16 * 69 + 3] = static_cast<char>((c.i1 >> 8) & 0xff);
        t.scrivi(QStringLiteral("Karvel00.Dat"), file);
        const OpzioniOmbra o = OpzioniOmbra::leggi(t.cartella());
        EXPECT_EQ(o.controlliTest, c.test) << c.i0;
        EXPECT_EQ(o.ruotaSingola, c.singola) << c.i1;
    }
    EXPECT_FALSE(extraAmministratore(t.cartella()));
    t.scrivi(FileAmministratore, QByteArray());
    EXPECT_TRUE(extraAmministratore(t.cartella()));
}

} // namespace
} // namespace karvel
