/*
 * Tests the 144-byte version record: its field offsets, its per-character shift encoding and the
 * rejection of unreadable records. It also tests the textual version comparison and which
 * addresses count as downloadable. The remaining cases cover start-up rules: when a downloaded
 * archive copy is kept, how the server address is read and joined with paths, and how the first
 * entry of the ftp file is read.
 */
#include "shell/motore/FileVersione.h"
#include "shell/motore/RegoleAvvio.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

using namespace karvel;

namespace
{

// Writes the record into a zero-filled buffer of RecordVersione::Lunghezza bytes, the form
// decodificaVersione reads back.
QByteArray fileDi(const RecordVersione &r)
{
    QByteArray b(RecordVersione::Lunghezza, '\0');
    r.scrivi(b.data());
    return b;
}

} // namespace

TEST(FileVersione, RecordDi144ByteConCampiAlPostoGiusto)
{
    RecordVersione r;
    r.versione[0] = 3;
    r.versione[5] = -2;
    r.indirizzo[0] = 64;
    r.indirizzo[64] = 0x1234;
    r.spostamento = 9;
    const QByteArray b = fileDi(r);
    // 144 = 6 two-byte version elements (12) + 65 two-byte address elements (130) + the 2-byte
    // shift at offset 142.
    ASSERT_EQ(b.size(), 144);
    EXPECT_EQ(b[0], 3);
    EXPECT_EQ(static_cast<unsigned char>(b[10]), 0xFE); // element 5 of the version, little-endian
    EXPECT_EQ(b[12], 64);                               // element 0 of the address
    EXPECT_EQ(b[140], 0x34);                            // element 64 of the address
    EXPECT_EQ(b[141], 0x12);
    EXPECT_EQ(b[142], 9); // the shift closes the record
    EXPECT_EQ(RecordVersione::leggi(b.constData()), r);
}

TEST(FileVersione, OgniCarattereTornaIndietroConLoSpostamento)
{
    // Stored shift 0 means the built-in amount, whatever it is set to.
    for (int incorporato : {SpostamentoIncorporatoPredefinito, 40}) {
        // The untrimmed " 1.3 " is stored: length 5 in element 0, and '1' sits at element 2 after
        // the leading space, raised by the built-in shift.
        const RecordVersione r =
            codificaVersione(QStringLiteral(" 1.3 "), QStringLiteral("https://example.org/k.zip"), 0, incorporato);
        EXPECT_EQ(r.versione[0], 5);
        EXPECT_EQ(r.versione[2], '1' + incorporato);
        const auto d = decodificaVersione(fileDi(r), incorporato);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->versione, "1.3"); // trimmed
        EXPECT_EQ(d->indirizzo, "https://example.org/k.zip");
    }
    // A stored shift overrides the built-in one.
    const RecordVersione proprio = codificaVersione(QStringLiteral("2.0"), QStringLiteral("http://a.b/c"), -5);
    // A stored shift of -5 puts '2' as '2'-5, and decoding uses it even when given a built-in
    // shift of 99.
    EXPECT_EQ(proprio.versione[1], '2' - 5);
    EXPECT_EQ(decodificaVersione(fileDi(proprio), 99)->versione, "2.0");
    // Read with the wrong built-in amount, the texts come out wrong, not the same.
    const RecordVersione implicito = codificaVersione(QStringLiteral("2.0"), QString(), 0, 7);
    // Stored shift 0 makes decoding use the built-in amount it is given, so decoding with 8 what
    // was encoded with 7 leaves each code one off.
    EXPECT_NE(decodificaVersione(fileDi(implicito), 8)->versione, "2.0");
}

TEST(FileVersione, RecordIllegibiliNonDannoNulla)
{
    const RecordVersione buono = codificaVersione(QStringLiteral("1.5"), QStringLiteral("http://a.b/c"), 3);
    ASSERT_TRUE(decodificaVersione(fileDi(buono)));

    struct Caso {
        const char *nome;
        std::function<void(RecordVersione &)> guasto;
    };
    // Lengths are bounded by 5 and 64, and each code minus the stored shift 3 must fall in 0..255:
    // 2 gives -1 and 300 gives 297.
    const std::vector<Caso> casi = {
        {"version longer than 5", [](RecordVersione &r) { r.versione[0] = 6; }},
        {"address longer than 64", [](RecordVersione &r) { r.indirizzo[0] = 65; }},
        {"negative length", [](RecordVersione &r) { r.versione[0] = -1; }},
        {"code below 0 once unshifted", [](RecordVersione &r) { r.versione[1] = 2; }},
        {"code above 255 once unshifted", [](RecordVersione &r) { r.indirizzo[1] = 300; }},
    };
    for (const Caso &c : casi) {
        RecordVersione r = buono;
        c.guasto(r);
        EXPECT_FALSE(decodificaVersione(fileDi(r))) << c.nome;
    }
    EXPECT_FALSE(decodificaVersione(QByteArray()));
    // One byte short of a whole record is refused.
    EXPECT_FALSE(decodificaVersione(fileDi(buono).left(143)));
    // Bytes after the first record are ignored.
    EXPECT_TRUE(decodificaVersione(fileDi(buono) + QByteArray(7, 'x')));
}

TEST(FileVersione, ConfrontoComeTesto)
{
    struct Caso {
        const char *disponibile, *installata;
        bool nuova;
    };
    // The outcomes match a plain text "greater than": '3' > '2' makes "1.3" newer than "1.23", a
    // trailing space makes "1.00 " newer, and the prefix "1.0" is not newer than "1.00".
    const Caso casi[] = {
        {"1.3", "1.23", true}, {"1.100", "1.99", false}, {"1.00", "1.00", false}, {"1.01", "1.00", true},
        {"2", "1.99", true},   {"", "1.00", false},      {"1.00 ", "1.00", true}, {"1.0", "1.00", false},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(versioneNuova(c.disponibile, c.installata), c.nuova) << c.disponibile << " vs " << c.installata;
}

TEST(FileVersione, SoloIndirizziWebSonoScaricabili)
{
    for (const char *si : {"http://www.example.org/Karvel.zip", "https://example.org/a/b?c=1", "HTTPS://EXAMPLE.ORG/x"})
        EXPECT_TRUE(indirizzoScaricabile(si)) << si;
    for (const char *no : {"", "file:///usr/bin/xterm", "/usr/bin/xterm", "C:\\Karvel\\setup.exe", "ftp://example.org/a",
                           "javascript:alert(1)", "http://", "mailto:a@b.c", "setup.exe"})
        EXPECT_FALSE(indirizzoScaricabile(no)) << no;
}

TEST(RegoleAvvio, CopiaTenutaSoloSePiuLungaEIntera)
{
    // L is the record length. A copy is kept only when it is a whole number of records and more
    // than the archive holds. A partial archive record counts as a fraction, so 7370 whole beats
    // 7369 and a half.
    const qint64 L = 128;
    struct Caso {
        qint64 copia, archivio;
        bool tenuta;
    };
    const Caso casi[] = {
        {7370 * L, 7370 * L, false},      // as many draws: deleted
        {7371 * L, 7370 * L, true},       // one more: kept
        {7369 * L, 7370 * L, false},      // fewer
        {1 * L, 0, true},                 // no local archive: any whole copy is newer
        {0, 0, false},                    // empty answer
        {7370 * L + 64, 7370 * L, false}, // a cut last record is never kept
        {7371 * L, 7370 * L + 64, true},  // the archive's partial record counts as its fraction
        {7370 * L, 7369 * L + 64, true},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(copiaDaTenere(c.copia, c.archivio), c.tenuta) << c.copia << " vs " << c.archivio;
}

TEST(RegoleAvvio, IndirizzoDelServerDallaPrimaRiga)
{
    // Only the first line is read, trimmed, and it must be an http or https address. A leading
    // empty line therefore fails.
    EXPECT_EQ(serverDaTesto("http://127.0.0.1:8080\r\nignored\r\n")->toString(), "http://127.0.0.1:8080");
    EXPECT_EQ(serverDaTesto("  https://dl.example.org/karvel/  \n")->host(), "dl.example.org");
    for (const char *no : {"", "\r\nhttp://127.0.0.1:8080", "127.0.0.1:8080", "file:///tmp", "ftp://example.org"})
        EXPECT_FALSE(serverDaTesto(no)) << no;

    const QUrl server = *serverDaTesto("http://127.0.0.1:8080");
    // The path is appended beneath any base path, so "/base/" becomes
    // "/base/downloads/ZQKOMA00.Dat".
    EXPECT_EQ(indirizzoSulServer(server, PercorsoCopiaArchivio).toString(), "http://127.0.0.1:8080/downloads/Karvel02.Dat");
    EXPECT_EQ(indirizzoSulServer(*serverDaTesto("http://h.example/base/"), PercorsoFileVersione).toString(),
              "http://h.example/base/downloads/ZQKOMA00.Dat");

    test::CartellaTemporanea t;
    // Without a karvelserver.txt there is no server address.
    EXPECT_FALSE(serverDownload(t.cartella()));
    t.scrivi("karvelserver.txt", "http://localhost:9\r\n"); // any letter case
    EXPECT_EQ(serverDownload(t.cartella())->port(), 9);
}

TEST(RegoleAvvio, PrimoElementoDelFileFtp)
{
    struct Caso {
        QByteArray contenuto;
        QString atteso;
    };
    // The first line is trimmed and cut at the first comma. A leading quoted item is taken whole,
    // spaces included, and an unclosed quote runs to the end of the line.
    const Caso casi[] = {
        {"/usr/bin/filezilla\r\n", "/usr/bin/filezilla"},
        {"\"/opt/ftp client/bin/ftp\" --site x, altro\r\n", "/opt/ftp client/bin/ftp"},
        {"filezilla -s, secondo\r\n", "filezilla -s"},
        {"  filezilla  \r\nseconda riga", "filezilla"},
        {"", ""},
        {"\"non chiuso", "non chiuso"},
        {"caff\xe8\r\n", QString::fromUtf8("caffè")}, // Windows-1252 text
    };
    for (const Caso &c : casi)
        EXPECT_EQ(primoElemento(c.contenuto), c.atteso) << c.contenuto.constData();
}
