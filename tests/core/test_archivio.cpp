/*
 * Tests the indexes derived from the draw archive (draws, years and months), the per-month ordinal
 * of each draw and its repair on the archive file at start-up, and the rebuilding of the index
 * files. Most cases build a small archive from dates, encode it with codificaTutti and compare the
 * bytes or records the code under test produces against it.
 */
#include "core/Archivio.h"
#include "core/ArchivioTesto.h"
#include "core/FileRecord.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioDi;
using karvel::test::archivioReale;
using karvel::test::CartellaTemporanea;

TEST(IndiciArchivio, ArchivioVuoto)
{
    const Estrazioni vuoto;
    EXPECT_TRUE(costruisciIndiceEstrazioni(vuoto).empty());
    // An empty archive still yields one year record and one month record, with first draw 1 and
    // last draw 0.
    const auto anni = costruisciIndiceAnni(vuoto);
    ASSERT_EQ(anni.size(), 1u);
    EXPECT_EQ(anni[0], (RecordAnno{"1939", 1, 0}));
    const auto mesi = costruisciTabellaMesi(vuoto);
    ASSERT_EQ(mesi.size(), 1u);
    RecordMesiAnno atteso;
    atteso.primo[0] = 1;
    EXPECT_EQ(mesi[0], atteso);
}

TEST(IndiciArchivio, AnniEMesiConUnMeseSenzaEstrazioniEIlPrimoGennaio)
{
    const Estrazioni a = archivioDi({{"07/01/1939", {}},
                                     {"14/01/1939", {}},
                                     {"04/03/1939", {}}, // no draw in February
                                     {"30/12/1939", {}},
                                     {"06/01/1940", {}}, // first draw of a year, in January
                                     {"13/02/1940", {}}});
    const auto anni = costruisciIndiceAnni(a);
    ASSERT_EQ(anni.size(), 2u);
    // Year records hold the first and last draw positions, counted from 1: the four draws of the
    // first year are 1 to 4, and the next year's two are 5 and 6.
    EXPECT_EQ(anni[0], (RecordAnno{"1939", 1, 4}));
    EXPECT_EQ(anni[1], (RecordAnno{"1940", 5, 6}));

    const auto mesi = costruisciTabellaMesi(a);
    ASSERT_EQ(mesi.size(), 2u);
    EXPECT_EQ(mesi[0].primo[0], 1);
    EXPECT_EQ(mesi[0].ultimo[0], 2);
    // A month with no draw has both bounds at 0.
    EXPECT_EQ(mesi[0].primo[1], 0);
    EXPECT_EQ(mesi[0].ultimo[1], 0);
    EXPECT_EQ(mesi[0].primo[2], 3);
    EXPECT_EQ(mesi[0].primo[11], 4);
    EXPECT_EQ(mesi[0].ultimo[11], 4);
    EXPECT_EQ(mesi[1].primo[0], 5);
    EXPECT_EQ(mesi[1].ultimo[0], 5);
    EXPECT_EQ(mesi[1].primo[1], 6);

    const auto indice = costruisciIndiceEstrazioni(a);
    ASSERT_EQ(indice.size(), 6u);
    // The last field is 1 because this is the first draw of its month.
    EXPECT_EQ(indice[4], (RecordIndiceEstrazione{5, "06/01/1940", 1}));
}

TEST(IndiciArchivio, StessoMeseInUnAltroAnnoContinuaIlConteggio)
{
    Estrazioni a = archivioDi({{"07/01/1939", {}}, {"14/01/1939", {}}, {"06/01/1940", {}}});
    a[2].ordinaleMese = 1;
    a.front().ordinaleMese = 1;
    // Renumbering reports a change. The January draw of the next year gets 3, after the two
    // Januaries before it, since the count runs per month across years.
    EXPECT_TRUE(rinumeraOrdinaliMese(a));
    EXPECT_EQ(a[2].ordinaleMese, 3);
    // This gives the ordinal a draw of the given month would take after the draw pointed to: 3 for
    // January, which continues its count, and 1 for February, which has none yet.
    EXPECT_EQ(ordinaleMeseDopo(&a[1], 1), 3);
    EXPECT_EQ(ordinaleMeseDopo(&a[1], 2), 1);
}

TEST(ControllaNrEstrMensili, RinumeraSoloQuandoIlPrimoRecordHaUno)
{
    CartellaTemporanea t;
    Estrazioni a = archivioDi({{"07/01/1939", {}}, {"14/01/1939", {}}, {"04/02/1939", {}}, {"11/02/1939", {}}});
    FileRecord file = fileDi<RecordEstrazione>(t.percorso(CartellaProgramma::Archivio));

    // Already right: the file stays byte for byte.
    ASSERT_TRUE(file.scriviTutto(codificaTutti(a)));
    const QByteArray giusto = file.leggiTutto();
    // A correct file is left exactly as it was.
    ASSERT_TRUE(ControllaNrEstrMensili(t.cartella()));
    EXPECT_EQ(file.leggiTutto(), giusto);

    // Wrong ordinals are renumbered.
    Estrazioni sbagliato = a;
    sbagliato[1].ordinaleMese = 7;
    sbagliato[3].ordinaleMese = 0;
    ASSERT_TRUE(file.scriviTutto(codificaTutti(sbagliato)));
    ASSERT_TRUE(ControllaNrEstrMensili(t.cartella()));
    // Both wrong ordinals are set back, so the file matches the correct encoding again.
    EXPECT_EQ(file.leggiTutto(), giusto);

    // Record 1 without ordinal 1: nothing is renumbered.
    sbagliato[0].ordinaleMese = 2;
    const QByteArray intatto = codificaTutti(sbagliato);
    ASSERT_TRUE(file.scriviTutto(intatto));
    ASSERT_TRUE(ControllaNrEstrMensili(t.cartella()));
    EXPECT_EQ(file.leggiTutto(), intatto);
}

// The start-up works on the file's bytes without decoding the records: on the
// real archive with scrambled ordinals, dates whose month is not two digits
// and a trailing partial record, it writes what renumbering the decoded
// records writes.
TEST(ControllaNrEstrMensili, SuiByteComeSuiRecordDecodificati)
{
    CartellaTemporanea t;
    Estrazioni a = leggiArchivioTesto(archivioReale()).archivio;
    ASSERT_EQ(a.size(), 7370u);
    // Every 97th record from the second gets an ordinal from 0 to 4, mostly wrong.
    for (std::size_t k = 1; k < a.size(); k += 97)
        a[k].ordinaleMese = static_cast<int16_t>(k % 5);
    a[500].data = "01/x3/1949";
    a[501].data = "01/4/ 1949";
    a[502].data = QByteArray(10, '\0');
    Estrazioni attese = a;
    ASSERT_TRUE(rinumeraOrdinaliMese(attese));
    FileRecord file = fileDi<RecordEstrazione>(t.percorso(CartellaProgramma::Archivio));
    // The four trailing bytes make a partial record that must come out unchanged.
    ASSERT_TRUE(file.scriviTutto(codificaTutti(a) + "coda"));
    ASSERT_TRUE(ControllaNrEstrMensili(t.cartella()));
    EXPECT_EQ(file.leggiTutto(), codificaTutti(attese) + "coda");
}

TEST(IndiciArchivio, RicostruzioneDeiTreFileDallArchivio)
{
    CartellaTemporanea t;
    const Estrazioni a = archivioDi({{"07/01/1939", {}}, {"30/12/1939", {}}, {"06/01/1940", {}}});
    ASSERT_TRUE(fileDi<RecordEstrazione>(t.percorso(CartellaProgramma::Archivio)).scriviTutto(codificaTutti(a)));
    // Junk in an index file is replaced, not appended to.
    t.scrivi(CartellaProgramma::IndiceEstrazioni, "old junk");
    ASSERT_TRUE(ricostruisciIndici(t.cartella()));
    EXPECT_EQ(t.leggi(CartellaProgramma::IndiceEstrazioni), codificaTutti(costruisciIndiceEstrazioni(a)));
    EXPECT_EQ(t.leggi(CartellaProgramma::TabellaMesi), codificaTutti(costruisciTabellaMesi(a)));
    EXPECT_EQ(t.leggi(CartellaProgramma::IndiceAnni), codificaTutti(costruisciIndiceAnni(a)));
    // The count comes from the rebuilt files: three draws.
    EXPECT_EQ(contaEstrazioni(t.cartella()), 3);
}

// The draw index written straight from the archive holds the bytes of its
// records; a date shorter than ten bytes is filled with blanks.
TEST(IndiciArchivio, IndiceCodificatoComeISuoiRecord)
{
    Estrazioni a = archivioDi({{"07/01/1939", {}}, {"14/01/1939", {}}, {"02/01/1940", {}}});
    a[1].data = QByteArray("14/1/39");
    a[2].data = QByteArray("02/01/1940\0", 10);
    EXPECT_EQ(codificaIndiceEstrazioni(a), codificaTutti(costruisciIndiceEstrazioni(a)));
    // The date starts two bytes into each index record, so this reads the second record's date,
    // padded with blanks to ten bytes.
    EXPECT_EQ(codificaIndiceEstrazioni(a).mid(RecordIndiceEstrazione::Lunghezza + 2, 10), QByteArray("14/1/39   "));
    // An empty archive encodes to no bytes.
    EXPECT_TRUE(codificaIndiceEstrazioni({}).isEmpty());
}
