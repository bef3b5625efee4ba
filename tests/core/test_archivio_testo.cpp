/*
 * Tests the text form of the archive. It has fixed-width lines of 185 bytes, each ending in CRLF:
 * two header lines, one line per draw, two footer lines and a version line. Draws are written with
 * rigaEstrazione and scriviArchivioTesto and read back with leggiArchivioTesto. A bad line must be
 * rejected with its line number and reason, and no draws returned. The wheel rule is checked
 * against a plain reference, both on random records and on written lines read back.
 */
#include "core/ArchivioTesto.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

#include <random>

using namespace karvel;
using karvel::test::archivioDi;
using karvel::test::archivioReale;
using karvel::test::archivioSintetico;

namespace
{
// Date in columns 1-10, storico right-aligned in 11-15 and yearly number in 16-19. Then come
// eleven wheels of five two-column numbers, each wheel closed by '|'. Undrawn wheels are five
// zeros.
const QByteArray kRigaBuona =
    "07/01/1939    1   1|58 22 47 49 69| 0  0  0  0  0|27 57 81 43 61| 0  0  0  0  0|40 38 57 67  7|85 44 48 88 55|"
    "73 80 39 38 57|73 24  4 39 22|19 43 10 31 27| 9 43 61 14 75| 0  0  0  0  0|";

QByteArray fileDi(const QList<QByteArray> &righeEstrazione)
{
    QByteArray out = intestazione1() + "\r\n" + intestazione2() + "\r\n";
    for (const QByteArray &r : righeEstrazione)
        out += r + "\r\n";
    return out + piede1() + "\r\n" + piede2() + "\r\n" + "Karvel versione 1.00 1939\r\n";
}

// Overwrites text in place from a 1-based column, so the line keeps its length.
QByteArray conCampo(QByteArray riga, int colonna, const QByteArray &testo)
{
    return riga.replace(colonna - 1, testo.size(), testo);
}
} // namespace

TEST(ArchivioTesto, RigheDiIntestazioneEPiede)
{
    EXPECT_EQ(intestazione1().left(26), QByteArray("Data      N\xb0"
                                                   "Es N\xb0"
                                                   "Es|------"));
    EXPECT_EQ(intestazione2().left(35), "estrazioneStor.Anno|BARI          |");
    EXPECT_TRUE(piede1().endsWith("|NAZIONALE     |"));
    EXPECT_TRUE(piede2().startsWith("estrazioneStor.anno|---"));
    for (const QByteArray &r : {intestazione1(), intestazione2(), piede1(), piede2()})
        EXPECT_EQ(r.size(), LunghezzaRigaTesto);
}

TEST(ArchivioTesto, RigaDiUnaEstrazione)
{
    // Wheels are given by index from 1. Wheels 2, 4 and 11 are absent and must come out as five
    // zeros.
    const Estrazioni a = archivioDi({{"07/01/1939",
                                      {{1, {58, 22, 47, 49, 69}},
                                       {3, {27, 57, 81, 43, 61}},
                                       {5, {40, 38, 57, 67, 7}},
                                       {6, {85, 44, 48, 88, 55}},
                                       {7, {73, 80, 39, 38, 57}},
                                       {8, {73, 24, 4, 39, 22}},
                                       {9, {19, 43, 10, 31, 27}},
                                       {10, {9, 43, 61, 14, 75}}}}});
    EXPECT_EQ(rigaEstrazione(a[0]), kRigaBuona);
}

TEST(ArchivioTesto, FileCompletoEdArchivioVuoto)
{
    // With no draws the file holds only the four fixed lines and the version line. The version
    // line is padded with blanks to the full line length after the version and one blank.
    const QByteArray vuoto = scriviArchivioTesto({}, QStringLiteral("Karvel versione 1.00"));
    const QList<QByteArray> righe = righeDi(vuoto);
    ASSERT_EQ(righe.size(), 5);
    EXPECT_TRUE(vuoto.endsWith("\r\n"));
    EXPECT_EQ(righe[4], QByteArray("Karvel versione 1.00 ").leftJustified(185));

    const Estrazioni a = archivioSintetico(12);
    const QByteArray testo = scriviArchivioTesto(a, QStringLiteral("Karvel versione 1.00"));
    const QList<QByteArray> r = righeDi(testo);
    // Twelve draws plus the five fixed lines make 17 lines, each ending in CRLF.
    ASSERT_EQ(r.size(), 17);
    for (const QByteArray &riga : r)
        EXPECT_EQ(riga.size(), 185);
    EXPECT_EQ(testo.count("\r\n"), 17);
    EXPECT_EQ(r[16].left(25), "Karvel versione 1.00 1939");
    // The first draw's storico, right-aligned in columns 11-15.
    EXPECT_EQ(r[2].mid(10, 5), "    1");
    EXPECT_EQ(ultimaDataArchivioTesto(testo), a.back().data);

    const LetturaArchivioTesto letto = leggiArchivioTesto(testo);
    ASSERT_TRUE(letto.ok()) << letto.errore.toStdString();
    // Reading the written text gives back the same records.
    EXPECT_EQ(letto.archivio, a);
}

TEST(ArchivioTesto, RigheCheNonSonoEstrazioni)
{
    EXPECT_FALSE(eRigaEstrazione(intestazione1()));
    EXPECT_FALSE(eRigaEstrazione(piede2()));
    EXPECT_FALSE(eRigaEstrazione("Karvel versione 1.00 2026"));
    EXPECT_FALSE(eRigaEstrazione("-----"));
    EXPECT_TRUE(eRigaEstrazione(kRigaBuona));
    EXPECT_TRUE(eRigaEstrazione("4294967296 x")); // too long for an int, and still no 0
    EXPECT_EQ(ultimaDataArchivioTesto(fileDi({})), QByteArray());
}

TEST(ArchivioTesto, RigheErrateRifiutateConNumeroDiRigaEMotivo)
{
    // The second draw of the file has a later date, storico 2 and yearly number 2. Each case below
    // spoils one field of it.
    const QByteArray seconda = conCampo(conCampo(conCampo(kRigaBuona, 1, "14/01/1939"), 11, "    2"), 16, "   2");
    struct Caso {
        const char *nome;
        QByteArray riga;
        const char *motivo;
    };
    // In the last case a blank inserted after column 60 shifts the rest, while the line keeps its
    // length: 60 + 1 + 124 bytes.
    const Caso casi[] = {
        {"troncata", seconda.left(120), "troppo corta"},
        {"oltre 90", conCampo(seconda, 21, "91"), "maggiore di 90"},
        {"ruota in parte a zero", conCampo(seconda, 21, " 0"), "cinque zeri"},
        {"numero doppio", conCampo(seconda, 24, "58"), "compare due volte"},
        {"data inesistente", conCampo(seconda, 1, "31/04/1939"), "non è una data"},
        {"29 febbraio non bisestile", conCampo(seconda, 1, "29/02/1939"), "non è una data"},
        {"data all'indietro", conCampo(seconda, 1, "01/01/1939"), "non è successiva"},
        {"stessa data", conCampo(seconda, 1, "07/01/1939"), "non è successiva"},
        {"lettere al posto dei numeri", conCampo(seconda, 51, "x7"), "non è un numero"},
        {"storico non numerico", conCampo(seconda, 11, "  abc"), "storico"},
        {"storico fuori sequenza", conCampo(seconda, 11, "    5"), "non segue"},
        {"colonne spostate", seconda.left(60) + " " + seconda.mid(60, 124), "non sono al loro posto"},
    };
    for (const Caso &c : casi) {
        const LetturaArchivioTesto letto = leggiArchivioTesto(fileDi({kRigaBuona, c.riga}));
        EXPECT_FALSE(letto.ok()) << c.nome;
        EXPECT_TRUE(letto.errore.startsWith("Riga 4 di Archivio.Txt: ")) << c.nome << ": " << letto.errore.toStdString();
        EXPECT_TRUE(letto.errore.contains(QString::fromUtf8(c.motivo))) << c.nome << ": " << letto.errore.toStdString();
        EXPECT_TRUE(letto.archivio.empty());
    }
    // A wheel of five zeros is a wheel not drawn, and sound.
    const LetturaArchivioTesto buono = leggiArchivioTesto(fileDi({kRigaBuona, conCampo(seconda, 21, " 0  0  0  0  0")}));
    ASSERT_TRUE(buono.ok()) << buono.errore.toStdString();
    EXPECT_EQ(buono.archivio.size(), 2u);
    // The second draw of the month gets ordinal 2.
    EXPECT_EQ(buono.archivio[1].ordinaleMese, 2);
}

TEST(ArchivioTesto, ArchivioReale)
{
    const QByteArray testo = archivioReale();
    ASSERT_FALSE(testo.isEmpty());
    const LetturaArchivioTesto letto = leggiArchivioTesto(testo);
    ASSERT_TRUE(letto.ok()) << letto.errore.toStdString();
    const Estrazioni &a = letto.archivio;
    ASSERT_EQ(a.size(), 7370u);
    EXPECT_EQ(a[0].data, "07/01/1939");
    // The record just before BaseNazionale has wheel 11 all zeros, while the record at
    // BaseNazionale has no zero there.
    EXPECT_EQ(a[BaseNazionale - 1].data, "30/04/2005");
    EXPECT_EQ(a[BaseNazionale].data, "04/05/2005");
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(a[BaseNazionale - 1].numero(11, p), 0);
        EXPECT_NE(a[BaseNazionale].numero(11, p), 0);
    }
    EXPECT_EQ(a.back().data, "21/08/2026");
    EXPECT_EQ(a.back().numeroAnno, 134);
    EXPECT_EQ(ultimaDataArchivioTesto(testo), "21/08/2026");
    // Written back, the file is the same byte for byte.
    EXPECT_EQ(scriviArchivioTesto(a, QStringLiteral("Karvel versione 1.00")), testo);
}

// The check of the eleven wheels against a plain reading of the rule (five
// distinct numbers 1..90, or five zeros), on records drawn at random from a
// small range so that repeats, zeros and stray values are frequent, and on
// cases at the edges of the eight-number blocks.
TEST(ArchivioTesto, RuoteRegolariComeLaRegola)
{
    // The reference rule, wheel by wheel: any value outside 0..90 or any repeated nonzero value
    // fails, and zeros pass only when all of the wheel is zero.
    const auto regola = [](const RecordEstrazione &r) {
        for (int w = 1; w <= NumeroRuote; ++w) {
            int zeri = 0;
            for (int p = 1; p <= NumeriPerRuota; ++p) {
                const int n = r.numero(w, p);
                zeri += n == 0;
                if (n < 0 || n > 90)
                    return false;
                for (int q = p + 1; q <= NumeriPerRuota; ++q)
                    if (n != 0 && r.numero(w, q) == n)
                        return false;
            }
            if (zeri != 0 && zeri != NumeriPerRuota)
                return false;
        }
        return true;
    };
    // The values run 1, 2, 3 and on in order, all distinct and nonzero, so the record is sound.
    RecordEstrazione sana;
    for (int k = 0; k < NumeriPerEstrazione; ++k)
        sana.numeri[static_cast<std::size_t>(k)] = static_cast<int16_t>(k + 1);
    ASSERT_TRUE(ruoteRegolari(sana));
    // One change at each position of the record: a zero, a value out of range, a repeat of the wheel's first number.
    for (int k = 0; k < NumeriPerEstrazione; ++k)
        for (int v : {0, -1, 91, 32767, -32768}) {
            // A single zero leaves its wheel only partly zero, while -1, 91 and the int16 extremes
            // are out of range.
            RecordEstrazione r = sana;
            r.numeri[static_cast<std::size_t>(k)] = static_cast<int16_t>(v);
            EXPECT_FALSE(ruoteRegolari(r)) << "position " << k << " value " << v;
        }
    for (int k = 0; k < NumeriPerEstrazione; ++k) {
        RecordEstrazione r = sana;
        // primo and ultimo are the first and last positions of k's wheel. Copying the other end's
        // value makes a repeat within the wheel, taking the first value when k is itself the last.
        const int primo = k - k % NumeriPerRuota, ultimo = primo + NumeriPerRuota - 1;
        r.numeri[static_cast<std::size_t>(k)] = r.numeri[static_cast<std::size_t>(k == ultimo ? primo : ultimo)];
        EXPECT_FALSE(ruoteRegolari(r)) << "repeat at " << k;
        // The same number on two wheels is no fault.
        RecordEstrazione d = sana;
        // The value from the same position on the next wheel, wrapping from the last wheel to the
        // first, repeats only across wheels.
        d.numeri[static_cast<std::size_t>(k)] = d.numeri[static_cast<std::size_t>((k + NumeriPerRuota) % NumeriPerEstrazione)];
        EXPECT_TRUE(ruoteRegolari(d)) << "same number on another wheel, " << k;
    }
    // A fixed seed keeps the run repeatable.
    std::mt19937 caso(12345);
    for (int prova = 0; prova < 20000; ++prova) {
        RecordEstrazione r;
        // Every fourth trial draws from 1..6, so five numbers often repeat.
        const int massimo = prova % 4 == 0 ? 6 : 90;
        for (int w = 1; w <= NumeroRuote; ++w) {
            // One wheel in eight is all zeros. In another eighth, about a third of the numbers
            // become values from -100 to 99, which gives zeros and out-of-range values.
            const int tipo = static_cast<int>(caso() % 8);
            for (int p = 1; p <= NumeriPerRuota; ++p) {
                int n = static_cast<int>(caso() % static_cast<unsigned>(massimo)) + 1;
                if (tipo == 0)
                    n = 0;
                else if (tipo == 1 && caso() % 3 == 0)
                    n = static_cast<int>(caso() % 200) - 100;
                r.setNumero(w, p, n);
            }
        }
        ASSERT_EQ(ruoteRegolari(r), regola(r)) << "draw " << prova;
    }
}

// Lines written from random draws (repeats, zeros, one-digit numbers
// frequent) read back: the numbers as written when each wheel keeps the rule,
// otherwise the message of the first fault.
TEST(ArchivioTesto, RigheCasualiRilette)
{
    std::mt19937 caso(777);
    int sane = 0;
    for (int prova = 0; prova < 5000; ++prova) {
        RecordEstrazione r;
        r.storico = 1;
        r.data = "07/01/1939";
        r.numeroAnno = 1;
        // Every third trial draws from 12 values, making repeats common, and one wheel in six is
        // all zeros. About once in fifty a number loses the added 1, which can give a stray 0 or a
        // repeat.
        const int massimo = prova % 3 == 0 ? 12 : 90;
        for (int w = 1; w <= NumeroRuote; ++w) {
            const bool zeri = caso() % 6 == 0;
            for (int p = 1; p <= NumeriPerRuota; ++p)
                r.setNumero(w, p,
                            zeri ? 0 : static_cast<int>(caso() % static_cast<unsigned>(massimo)) + (caso() % 50 == 0 ? 0 : 1));
        }
        // A written line read back must fail with exactly the message erroreNumeriRuote gives for
        // the record, or with none when the record is sound.
        const RigaLetta letta = leggiRigaEstrazione(rigaEstrazione(r));
        EXPECT_EQ(letta.errore, erroreNumeriRuote(r)) << "draw " << prova;
        if (letta.errore.isEmpty()) {
            ++sane;
            // A sound line gives back the numbers exactly as written.
            EXPECT_EQ(letta.record.numeri, r.numeri) << "draw " << prova;
        }
    }
    EXPECT_GT(sane, 100); // both kinds of line were met
}
