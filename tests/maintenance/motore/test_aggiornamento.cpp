/*
 * Exercises the update engine, which appends draws newer than the local archive to every data
 * file. aggiornaDaArchivioTesto reads them from the text archive, aggiornaDaCopia from a
 * downloaded archive copy, and accodaEstrazioni takes them already read. controllaEstrazioneNuova
 * checks one draw against its predecessor. Each update returns an EsitoAggiornamento whose codice
 * tells the outcome; nuove lists the added draws, and dove, motivo or dettaglio name a problem.
 * Updating 7300 real draws must give the same files as rebuilding all of them. Missing statistics,
 * a corrupt source, damaged data files or a failed write must each leave every file
 * byte-identical, compared through istantanea.
 */
#include "core/Archivio.h"
#include "core/FileRecord.h"
#include "maintenance/SupportoAggiornamento.h"
#include "maintenance/motore/AggiornamentoArchivio.h"

#include <QDir>
#include <QFile>
#include <climits>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

// Draws kept locally; the 70 left over, storico 7301 to 7370, are what the updates add.
constexpr std::size_t kLocali = 7300;

// A folder rebuilt from the first 7300 real draws, and the reference folder rebuilt from all of them.
struct Reale {
    CartellaTemporanea locale;
    CartellaTemporanea completo;
    // Rebuilds both folders on construction, so each test using Reale gets its own pair.
    Reale()
    {
        ricostruisci(locale, primi(estrazioniReali(), kLocali));
        ricostruisci(completo, estrazioniReali());
    }
};

// Compares each data file in FileDati byte for byte with the reference folder.
void attendiUgualeAlCompleto(const Reale &r)
{
    for (const QString &f : FileDati)
        EXPECT_EQ(r.locale.leggi(f), r.completo.leggi(f)) << f.toStdString();
}

// The record bytes of draw `storico` inside a draw archive file.
qsizetype posizione(int storico, int campo = 0)
{
    return static_cast<qsizetype>(storico - 1) * RecordEstrazione::Lunghezza + campo;
}

} // namespace

TEST(AggiornamentoArchivio, DaArchivioTestoRealeComeUnaRicostruzioneCompleta)
{
    Reale r;
    const QByteArray testo = archivioReale();
    r.locale.scrivi(CartellaProgramma::ArchivioTesto, testo);

    std::vector<int> passi;
    // Collects each progress step the update reports.
    AvanzamentoFunzioni avanzamento([&](int p) { passi.push_back(p); });
    const EsitoAggiornamento e = aggiornaDaArchivioTesto(r.locale.cartella(), avanzamento);
    ASSERT_TRUE(e.ok()) << e.dettaglio.toStdString();
    EXPECT_EQ(e.estrazioniLocali, 7300);
    ASSERT_EQ(e.nuove.size(), 70u);
    EXPECT_EQ(e.nuove.front().storico, 7301);
    EXPECT_EQ(e.nuove.back().storico, 7370);
    // Six steps, 0 to 5, in order.
    EXPECT_EQ(passi, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Ordinals in month continue the archive's count at once, so the start-up
    // renumbering finds nothing to change.
    attendiUgualeAlCompleto(r);
    // The monthly ordinal check returns true and leaves the files equal to the reference.
    EXPECT_TRUE(ControllaNrEstrMensili(r.locale.cartella()));
    attendiUgualeAlCompleto(r);
    // The text archive itself is only read.
    EXPECT_EQ(r.locale.leggi(CartellaProgramma::ArchivioTesto), testo);

    // The same text again: the last date is found on the last draw line, nothing follows.
    const auto prima = istantanea(r.locale);
    EXPECT_EQ(aggiornaDaArchivioTesto(r.locale.cartella()).codice, EsitoAggiornamento::GiaAggiornato);
    EXPECT_EQ(istantanea(r.locale), prima);
}

TEST(AggiornamentoArchivio, DaCopiaRealeComeUnaRicostruzioneCompleta)
{
    Reale r;
    // The copy is the complete folder's draw archive, holding every real draw.
    r.locale.scrivi(CartellaProgramma::CopiaArchivio, r.completo.leggi(CartellaProgramma::Archivio));
    const EsitoAggiornamento e = aggiornaDaCopia(r.locale.cartella());
    ASSERT_TRUE(e.ok()) << e.dettaglio.toStdString();
    EXPECT_EQ(e.nuove.size(), 70u);
    attendiUgualeAlCompleto(r);
    // A successful update deletes the copy, so a second call finds no source.
    EXPECT_FALSE(r.locale.cartella().esiste(CartellaProgramma::CopiaArchivio));
    EXPECT_EQ(aggiornaDaCopia(r.locale.cartella()).codice, EsitoAggiornamento::MancaSorgente);
}

TEST(AggiornamentoArchivio, CopiaGiaAggiornataSiCancellaSenzaRiscrivereNulla)
{
    CartellaTemporanea t;
    const Estrazioni a = archivioSintetico(40);
    ricostruisci(t, a);
    // A copy equal to the archive, an older one and an empty one all count as already updated. The
    // copy is deleted and every other file stays as it was, which is why the copy is erased from
    // the expected snapshot.
    for (std::size_t quante : {std::size_t{40}, std::size_t{25}, std::size_t{0}}) {
        t.scrivi(CartellaProgramma::CopiaArchivio, codificaTutti(primi(a, quante)));
        auto prima = istantanea(t);
        prima.erase(CartellaProgramma::CopiaArchivio);
        const EsitoAggiornamento e = aggiornaDaCopia(t.cartella());
        EXPECT_EQ(e.codice, EsitoAggiornamento::GiaAggiornato) << quante;
        EXPECT_EQ(istantanea(t), prima) << quante;
    }
}

TEST(AggiornamentoArchivio, SenzaStatisticheLaCopiaResta)
{
    CartellaTemporanea t;
    const Estrazioni a = archivioSintetico(30);
    // 20 draws locally and a 30-draw copy, so 10 are new.
    ricostruisci(t, primi(a, 20));
    t.scrivi(CartellaProgramma::CopiaArchivio, codificaTutti(a));
    const QByteArray gruppi = t.leggi(CartellaProgramma::StatisticheGruppi);
    const QByteArray ambi = t.leggi(CartellaProgramma::StatisticheAmbi);

    QFile::remove(t.percorso(CartellaProgramma::StatisticheGruppi));
    auto prima = istantanea(t);
    EsitoAggiornamento e = aggiornaDaCopia(t.cartella());
    EXPECT_EQ(e.codice, EsitoAggiornamento::MancaGruppi);
    // dettaglio names the missing file.
    EXPECT_EQ(e.dettaglio, CartellaProgramma::StatisticheGruppi);
    EXPECT_EQ(istantanea(t), prima);

    t.scrivi(CartellaProgramma::StatisticheGruppi, gruppi);
    QFile::remove(t.percorso(CartellaProgramma::StatisticheAmbi));
    prima = istantanea(t);
    EXPECT_EQ(aggiornaDaCopia(t.cartella()).codice, EsitoAggiornamento::MancaAmbi);
    // The text source checks the statistics too; nothing is touched and the copy stays.
    EXPECT_EQ(aggiornaDaArchivioTesto(t.cartella()).codice, EsitoAggiornamento::MancaAmbi);
    EXPECT_EQ(istantanea(t), prima);

    // Once the file is back the copy that stayed is used.
    t.scrivi(CartellaProgramma::StatisticheAmbi, ambi);
    e = aggiornaDaCopia(t.cartella());
    ASSERT_TRUE(e.ok()) << e.dettaglio.toStdString();
    EXPECT_EQ(e.nuove.size(), 10u);
    EXPECT_EQ(t.leggi(CartellaProgramma::Archivio), codificaTutti(a));
}

// A corrupt copy or text archive is refused as a whole, names the bad draw,
// and leaves every file of the folder (source included) exactly as it was.
TEST(AggiornamentoArchivio, SorgentiGuastiRifiutatiSenzaToccareNulla)
{
    // 7310 real draws, 10 past the 7300 kept locally, so the bad draws below fall among the new
    // ones.
    const Estrazioni tutte = primi(estrazioniReali(), 7310);
    const QByteArray copiaSana = codificaTutti(tutte);
    const QByteArray testoSano = testoDi(tutte);
    // Line of draw s in the text archive: two header lines first, 185 characters and CR LF each.
    auto riga = [](int s) { return static_cast<qsizetype>(s + 1) * (LunghezzaRigaTesto + 2); };
    // Takes the buffer by value and returns the changed copy, so calls can nest. Each number is
    // two bytes, low byte first, five per wheel from field 12. Wheel 3, position 2 sits at 12 + 2
    // * (10 + 1) = 34, which matches FIRENZE in the expected reason.
    auto numeroCopia = [](QByteArray b, int s, int ruota, int pos, int16_t v) {
        const qsizetype p = posizione(s, 12 + 2 * (5 * (ruota - 1) + pos - 1));
        b[p] = static_cast<char>(v & 0xff);
        b[p + 1] = static_cast<char>(v >> 8);
        return b;
    };

    // copia picks the source kind; e.dove must start with dove, and motivo must appear in
    // e.motivo.
    struct Caso {
        const char *nome;
        bool copia;
        QByteArray sorgente;
        QString dove;
        QString motivo;
    };
    // Copy cases name the record as Estrazione followed by its storico. Text cases name Riga
    // followed by the storico plus 2, because of the two heading lines, so riga(7302) is reported
    // as Riga 7304.
    const std::vector<Caso> casi = {
        {"copia troncata", true, copiaSana.left(copiaSana.size() - 50), "Il file Karvel02w.Dat è incompleto", "byte non sono"},
        {"copia con un 99", true, numeroCopia(copiaSana, 7305, 3, 2, 99), "Estrazione 7305 di Karvel02w.Dat",
         "FIRENZE il numero 99"},
        {"copia con il 31/02", true, QByteArray(copiaSana).replace(posizione(7302, 2), 10, "31/02/2026"),
         "Estrazione 7302 di Karvel02w.Dat (data \"31/02/2026\")", "non è una data esistente"},
        {"copia con un salto di storico", true,
         [&] {
             QByteArray b = copiaSana;
             // The storico field of record 7303 is overwritten with 7304, low byte first.
             b[posizione(7303)] = static_cast<char>((7304) & 0xff);
             b[posizione(7303) + 1] = static_cast<char>(7304 >> 8);
             return b;
         }(),
         "Estrazione 7303 di Karvel02w.Dat", "storico 7304 non segue"},
        {"copia con un numero ripetuto", true, numeroCopia(numeroCopia(copiaSana, 7308, 1, 1, 7), 7308, 1, 2, 7),
         "Estrazione 7308", "BARI il numero 7 compare due volte"},
        {"copia con una ruota mezza vuota", true, numeroCopia(copiaSana, 7301, 11, 5, 0), "Estrazione 7301",
         "NAZIONALE deve avere cinque numeri"},
        {"copia con una data all'indietro", true, QByteArray(copiaSana).replace(posizione(7306, 2), 10, "01/01/2026"),
         "Estrazione 7306", "non è successiva"},
        {"testo con un 99", false, QByteArray(testoSano).replace(riga(7304) + 20 + 15 * 9 + 3, 2, "99"),
         "Riga 7306 di Archivio.Txt", "VENEZIA il numero 99 è maggiore di 90"},
        {"testo con il 31/02", false, QByteArray(testoSano).replace(riga(7302), 10, "31/02/2026"),
         "Riga 7304 di Archivio.Txt (data \"31/02/2026\")", "non è una data esistente"},
        {"testo con un salto di storico", false, QByteArray(testoSano).replace(riga(7301) + 10, 5, " 7302"),
         "Riga 7303 di Archivio.Txt", "storico 7302 non segue"},
        {"copia con tutti i numeri a zero", true,
         [&] {
             QByteArray b = copiaSana;
             // The 110 bytes from field 12 are the 55 two-byte numbers, five for each of the 11
             // wheels.
             b.replace(posizione(7304, 12), 110, QByteArray(110, '\0'));
             return b;
         }(),
         "Estrazione 7304 di Karvel02w.Dat", "non ha numeri su nessuna ruota"},
        {"copia con una ruota vuota", true,
         numeroCopia(numeroCopia(numeroCopia(numeroCopia(numeroCopia(copiaSana, 7303, 5, 1, 0), 7303, 5, 2, 0), 7303, 5, 3, 0),
                                 7303, 5, 4, 0),
                     7303, 5, 5, 0),
         "Estrazione 7303 di Karvel02w.Dat", "MILANO non ha numeri"},
        {"testo con una ruota vuota", false, QByteArray(testoSano).replace(riga(7305) + 20 + 15 * 3, 14, " 0  0  0  0  0"),
         "Riga 7307 di Archivio.Txt", "GENOVA non ha numeri"},
        {"testo con tutti i numeri a zero", false,
         [&] {
             QByteArray b = testoSano;
             // Blanks all eleven 14-character wheel cells of one line; cell w starts at column 20
             // + 15 * w.
             for (int w = 0; w < 11; ++w)
                 b.replace(riga(7302) + 20 + 15 * w, 14, " 0  0  0  0  0");
             return b;
         }(),
         "Riga 7304 di Archivio.Txt", "non ha numeri su nessuna ruota"},
        {"testo con una riga tagliata", false, QByteArray(testoSano).remove(riga(7307) + 120, 65), "Riga 7309 di Archivio.Txt",
         "troppo corta"},
    };

    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        CartellaTemporanea t;
        // Text cases pass the damaged text to the rebuild as the folder's text archive. Copy cases
        // pass an empty one and write the copy afterwards.
        ricostruisci(t, primi(estrazioniReali(), kLocali), c.copia ? QByteArray() : c.sorgente);
        if (c.copia)
            t.scrivi(CartellaProgramma::CopiaArchivio, c.sorgente);
        const auto prima = istantanea(t);
        const EsitoAggiornamento e = c.copia ? aggiornaDaCopia(t.cartella()) : aggiornaDaArchivioTesto(t.cartella());
        EXPECT_EQ(e.codice, EsitoAggiornamento::SorgenteErrata);
        EXPECT_TRUE(e.dove.startsWith(c.dove)) << e.dove.toStdString();
        EXPECT_TRUE(e.motivo.contains(c.motivo)) << e.motivo.toStdString();
        // The source is refused as a whole: no draw is reported new, even though the bad draw lies
        // among ten.
        EXPECT_TRUE(e.nuove.empty());
        EXPECT_EQ(istantanea(t), prima);
    }
}

// The checks of one incoming draw, on a draw that is sound but for one field.
TEST(AggiornamentoArchivio, ControlloDiUnaEstrazione)
{
    const Estrazioni a = archivioSintetico(BaseNazionale + 2);
    const RecordEstrazione &prima = a[BaseNazionale - 2]; // storico 3895
    const RecordEstrazione &sana = a[BaseNazionale - 1];  // storico 3896
    const RecordEstrazione &nazionale = a[BaseNazionale]; // storico 3897, the first NAZIONALE draw
    // A sound draw yields an empty string. Both the last draw before the NAZIONALE period and the
    // first one in it pass.
    ASSERT_EQ(controllaEstrazioneNuova(sana, 3896, &prima), QString());
    ASSERT_EQ(controllaEstrazioneNuova(nazionale, 3897, &sana), QString());

    // Works on a copy of r, so the fixture draws above stay sound.
    auto con = [](RecordEstrazione r, auto modifica) {
        modifica(r);
        return r;
    };
    // Predecessors dated 26/02 make a 29/02 successor later in date, so only the leap-year rule
    // decides those two cases.
    const RecordEstrazione febbraio2000 = con(prima, [](auto &r) { r.data = "26/02/2000"; });
    const RecordEstrazione febbraio1999 = con(prima, [](auto &r) { r.data = "26/02/1999"; });
    struct Caso {
        const char *nome;
        RecordEstrazione r;
        int atteso;
        const RecordEstrazione *precedente;
        const char *motivo; // empty: sound
    };
    // atteso is the storico the draw must carry; precedente is null for the first draw of the
    // archive.
    const std::vector<Caso> casi = {
        {"storico diverso dal previsto", sana, 3897, &prima, "non segue"},
        {"29/02 di un anno bisestile", con(sana, [](auto &r) { r.data = "29/02/2000"; }), 3896, &febbraio2000, ""},
        {"29/02 di un anno comune", con(sana, [](auto &r) { r.data = "29/02/1999"; }), 3896, &febbraio1999,
         "non è una data esistente"},
        {"data con lettere", con(sana, [](auto &r) { r.data = "1a/03/1999"; }), 3896, &febbraio1999, "non è una data esistente"},
        {"data senza barre", con(sana, [](auto &r) { r.data = "01-03-1999"; }), 3896, &febbraio1999, "non è una data esistente"},
        {"data uguale alla precedente", con(sana, [&](auto &r) { r.data = prima.data; }), 3896, &prima, "non è successiva"},
        {"un anno saltato", con(sana, [&](auto &r) { r.data = QByteArray("05/01/") + QByteArray::number(prima.anno() + 2); }),
         3896, &prima, "senza estrazioni"},
        {"prima estrazione non del 1939", con(a[0], [](auto &r) { r.data = "07/01/1940"; }), 1, nullptr, "deve essere del 1939"},
        {"prima estrazione del 1939", a[0], 1, nullptr, ""},
        {"numero negativo", con(sana, [](auto &r) { r.setNumero(2, 3, -4); }), 3896, &prima, "-4 non è compreso"},
        {"numero 91", con(sana, [](auto &r) { r.setNumero(10, 5, 91); }), 3896, &prima, "91 non è compreso"},
        {"ruota non estratta",
         con(sana,
             [](auto &r) {
                 // Before the NAZIONALE period an empty wheel passes as a wheel not drawn.
                 for (int p = 1; p <= 5; ++p)
                     r.setNumero(2, p, 0);
             }),
         3896, &prima, ""},
        {"NAZIONALE prima del 3897",
         con(sana,
             [&](auto &r) {
                 // Copies the NAZIONALE numbers of the first NAZIONALE draw onto the draw before
                 // it, which is refused.
                 for (int p = 1; p <= 5; ++p)
                     r.setNumero(11, p, nazionale.numero(11, p));
             }),
         3896, &prima, "NAZIONALE non può avere numeri"},
        {"numero annuo zero", con(sana, [](auto &r) { r.numeroAnno = 0; }), 3896, &prima, "numero annuo 0"},
        {"numero annuo 1000", con(sana, [](auto &r) { r.numeroAnno = 1000; }), 3896, &prima, "numero annuo 1000"},
        {"numero annuo fuori sequenza", con(sana, [&](auto &r) { r.numeroAnno = static_cast<int16_t>(prima.numeroAnno + 2); }),
         3896, &prima, "atteso"},
        {"tutte le ruote a zero", con(sana, [](auto &r) { r.numeri.fill(0); }), 3896, &prima, "non ha numeri su nessuna ruota"},
        {"NAZIONALE vuota dal 3897",
         con(nazionale,
             [](auto &r) {
                 // From storico 3897 on, NAZIONALE must carry five numbers.
                 for (int p = 1; p <= 5; ++p)
                     r.setNumero(11, p, 0);
             }),
         3897, &sana, "NAZIONALE deve avere"},
        {"ruota non estratta dopo il 3896",
         con(nazionale,
             [](auto &r) {
                 // From storico 3897 on, an empty wheel is refused as well; here it is wheel 4,
                 // GENOVA.
                 for (int p = 1; p <= 5; ++p)
                     r.setNumero(4, p, 0);
             }),
         3897, &sana, "GENOVA non ha numeri"},
    };
    for (const Caso &c : casi) {
        const QString errore = controllaEstrazioneNuova(c.r, c.atteso, c.precedente);
        // An empty motivo means the draw must pass with no error.
        if (*c.motivo == '\0')
            EXPECT_EQ(errore, QString()) << c.nome;
        else
            EXPECT_TRUE(errore.contains(QString::fromUtf8(c.motivo))) << c.nome << ": " << errore.toStdString();
    }
}

TEST(AggiornamentoArchivio, CopiaSuArchivioVuotoLaCopiaTutta)
{
    CartellaTemporanea t;
    // An archive built from no draws at all.
    ricostruisci(t, {});
    CartellaTemporanea riferimento;
    const Estrazioni a = archivioSintetico(12);
    ricostruisci(riferimento, a);
    t.scrivi(CartellaProgramma::CopiaArchivio, codificaTutti(a));
    const EsitoAggiornamento e = aggiornaDaCopia(t.cartella());
    ASSERT_TRUE(e.ok()) << e.dettaglio.toStdString();
    // estrazioniLocali is 0: every draw of the copy is new, and the folder equals one rebuilt from
    // them.
    EXPECT_EQ(e.estrazioniLocali, 0);
    EXPECT_EQ(contenuti(t), contenuti(riferimento));

    // A text archive never fills an empty archive: there is no last date to start from.
    CartellaTemporanea vuota;
    ricostruisci(vuota, {}, testoDi(a));
    EXPECT_EQ(aggiornaDaArchivioTesto(vuota.cartella()).codice, EsitoAggiornamento::GiaAggiornato);
}

TEST(AggiornamentoArchivio, ArchivioTestoCheNonContieneLUltimaData)
{
    CartellaTemporanea t;
    const Estrazioni a = archivioSintetico(30);
    // Older than the archive, and a text whose last line is the last archived date (no footer).
    QByteArray senzaPiede = testoDi(primi(a, 20));
    senzaPiede.truncate(senzaPiede.size() - 3 * (LunghezzaRigaTesto + 2));
    // Both texts end at or before the archive's last date.
    for (const QByteArray &testo : {testoDi(primi(a, 10)), senzaPiede}) {
        ricostruisci(t, primi(a, 20), testo);
        const auto prima = istantanea(t);
        EXPECT_EQ(aggiornaDaArchivioTesto(t.cartella()).codice, EsitoAggiornamento::GiaAggiornato);
        EXPECT_EQ(istantanea(t), prima);
    }
    // Draw lines after the footer count too.
    QByteArray coda = testoDi(primi(a, 22));
    coda += rigaEstrazione(a[22]).leftJustified(LunghezzaRigaTesto) + "\r\n";
    ricostruisci(t, primi(a, 20), coda);
    const EsitoAggiornamento e = aggiornaDaArchivioTesto(t.cartella());
    ASSERT_TRUE(e.ok()) << e.dettaglio.toStdString();
    EXPECT_EQ(e.nuove.size(), 3u);
    EXPECT_EQ(t.leggi(CartellaProgramma::Archivio), codificaTutti(primi(a, 23)));
}

TEST(AggiornamentoArchivio, UnaScritturaFallitaNonCambiaNulla)
{
    CartellaTemporanea t;
    const Estrazioni a = archivioSintetico(30);
    ricostruisci(t, primi(a, 20));
    t.scrivi(CartellaProgramma::CopiaArchivio, codificaTutti(a));
    // The new year index cannot be written beside the old one.
    ASSERT_TRUE(QDir(t.cartella().radice()).mkdir(CartellaProgramma::IndiceAnni + ".nuovo"));
    const auto prima = istantanea(t);
    const EsitoAggiornamento e = aggiornaDaCopia(t.cartella());
    EXPECT_EQ(e.codice, EsitoAggiornamento::ErroreScrittura);
    EXPECT_TRUE(e.dettaglio.endsWith(CartellaProgramma::IndiceAnni)) << e.dettaglio.toStdString();
    // Nothing changes, the copy included, since the snapshot holds it.
    EXPECT_EQ(istantanea(t), prima);
}

TEST(AggiornamentoArchivio, TestiDelleFinestre)
{
    RecordEstrazione r;
    r.storico = 3897;
    r.numeroAnno = 20;
    r.data = "07/03/1946";
    EXPECT_EQ(testoUltimaEstrazione(r), " 20 del 07/03/1946 Storica:  3897");
    EXPECT_EQ(rigaListaAggiornamento(r), " 3897  20 07/03/1946");
    // storicoDaRigaAggiornamento reads the storico back from a list line and gives 0 for an empty
    // one.
    EXPECT_EQ(storicoDaRigaAggiornamento(rigaListaAggiornamento(r)), 3897);
    EXPECT_EQ(storicoDaRigaAggiornamento(QString()), 0);

    CartellaTemporanea t;
    // "--" marks a missing file. An existing text archive with no draws gives an empty string
    // instead, as the last check shows.
    EXPECT_EQ(dataUltimaCopia(t.cartella()), "--");
    EXPECT_EQ(dataUltimaArchivioTesto(t.cartella()), "--");
    const Estrazioni a = archivioSintetico(5);
    t.scrivi(CartellaProgramma::CopiaArchivio, codificaTutti(a));
    t.scrivi(CartellaProgramma::ArchivioTesto, testoDi(primi(a, 3)));
    // Each source reports its own last draw: the copy holds five draws, the text three.
    EXPECT_EQ(dataUltimaCopia(t.cartella()), a[4].dataTesto());
    EXPECT_EQ(dataUltimaArchivioTesto(t.cartella()), a[2].dataTesto());
    t.scrivi(CartellaProgramma::ArchivioTesto, testoDi({}));
    EXPECT_EQ(dataUltimaArchivioTesto(t.cartella()), "");
}

// Nothing is added on top of damaged files. Before: an archive that lost its
// last bytes got draw 7301 again, counted twice in the statistics; a garbage
// last record let years of "\xff\xff\xff\xff" into the indexes; group values
// near the 32-bit limit overflowed; a 1 GB pair file was loaded whole.
TEST(AggiornamentoArchivio, SuFileDanneggiatiNessunAggiornamento)
{
    const Estrazioni tutte = primi(estrazioniReali(), 7310);
    using Danno = std::function<void(const CartellaTemporanea &)>;
    // Builds a damage that reads a file, changes its bytes and writes it back.
    auto modifica = [](const QString &nome, std::function<void(QByteArray &)> f) -> Danno {
        return [nome, f](const CartellaTemporanea &t) {
            QByteArray b = t.leggi(nome);
            f(b);
            t.scrivi(nome, b);
        };
    };
    const struct {
        const char *nome;
        Danno danno;
    } casi[] = {
        {"archivio senza gli ultimi byte", modifica(CartellaProgramma::Archivio, [](QByteArray &b) { b.chop(40); })},
        {"ultimo record illeggibile",
         modifica(CartellaProgramma::Archivio, [](QByteArray &b) { b.replace(b.size() - 128, 128, QByteArray(128, '\xff')); })},
        {"gruppi al limite", modifica(CartellaProgramma::StatisticheGruppi,
                                      [](QByteArray &b) {
                                          // Fills 180 four-byte group fields with a value near the
                                          // 32-bit limit; every other file stays sound.
                                          for (int k = 0; k < 180; ++k)
                                              b.replace(62 + 4 * k, 4, QByteArray("\xfe\xff\xff\x7f", 4));
                                      })},
        // (a 1 GB pair file is refused by its length alone: see the consistency check's tests)
        {"ambi con un byte in più",
         [](const CartellaTemporanea &t) {
             // Appends a single byte to the pair statistics file and changes nothing else.
             QFile f(t.percorso(CartellaProgramma::StatisticheAmbi));
             ASSERT_TRUE(f.open(QIODevice::Append));
             ASSERT_EQ(f.write("x", 1), 1);
         }},
        {"indice danneggiato", modifica(CartellaProgramma::IndiceEstrazioni,
                                        [](QByteArray &b) { b.replace(b.size() - 14, 14, QByteArray(14, '\xff')); })},
    };
    for (const auto &c : casi) {
        // Each damage is tried against both sources.
        for (const bool daCopia : {true, false}) {
            SCOPED_TRACE(std::string(c.nome) + (daCopia ? " (copia)" : " (testo)"));
            CartellaTemporanea t;
            // The text archive and the copy both hold 7310 draws, so each offers 10 new ones.
            ricostruisci(t, primi(estrazioniReali(), kLocali), testoDi(tutte));
            t.scrivi(CartellaProgramma::CopiaArchivio, codificaTutti(tutte));
            c.danno(t);
            const auto prima = istantanea(t);
            const EsitoAggiornamento e = daCopia ? aggiornaDaCopia(t.cartella()) : aggiornaDaArchivioTesto(t.cartella());
            // Both refuse with ArchivioIncoerente and a detail, and every file stays as it was.
            EXPECT_EQ(e.codice, EsitoAggiornamento::ArchivioIncoerente);
            EXPECT_FALSE(e.dettaglio.isEmpty());
            EXPECT_EQ(istantanea(t), prima);
            // Refused as well when the draws come already read.
            EXPECT_EQ(accodaEstrazioni(t.cartella(), Estrazioni(tutte.end() - 10, tutte.end())).codice,
                      EsitoAggiornamento::ArchivioIncoerente);
            EXPECT_EQ(istantanea(t), prima);
        }
    }
}
