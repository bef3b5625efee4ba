/*
 * Checks the rules for entering a draw date. datazioneAutomatica proposes the next draw date from
 * the last stored draw and the weekdays chosen in a RecordOpzioni. testoCasellaData filters what
 * each of the three date boxes may hold while the user types. controllaData judges a typed day,
 * month and year against the last draw. It takes a ParametriControlloData and returns an
 * EsitoControlloData, and the tables compare its code, reset boxes, focus, caption and three
 * message lines. The avvisoDato flag goes in and comes back out, so a caller can carry the
 * four-day warning from one check to the next.
 */
#include "shell/motore/ControlliData.h"
#include "shell/motore/DatazioneAutomatica.h"

#include <gtest/gtest.h>

using namespace karvel;

namespace
{

// Turns a dd/MM/yyyy literal into a QDate. Text that does not fit the pattern gives an invalid
// date, so each literal in the tables must be a real calendar day.
QDate d(const char *testo)
{
    return QDate::fromString(QString::fromLatin1(testo), QStringLiteral("dd/MM/yyyy"));
}

// Record 2 with the given weekdays (1 Sunday .. 7 Saturday) chosen.
RecordOpzioni giorniEstrazione(std::initializer_list<int> giorni)
{
    RecordOpzioni r;
    // Slot g holds g itself, so {3, 5, 7} gives {3, 0, 0, 3, 0, 5, 0, 7}. Each day must be 1..7 to
    // stay inside the eight slots.
    for (int g : giorni)
        r.i[static_cast<std::size_t>(g)] = static_cast<int16_t>(g);
    // Slot 0 takes the length of the list, so a repeated day would count twice while filling only
    // one slot.
    r.i[0] = static_cast<int16_t>(giorni.size());
    return r;
}

} // namespace

TEST(DatazioneAutomatica, PrimoGiornoSceltoDopoLUltimaEstrazione)
{
    // Tuesday, Thursday and Saturday, against a variant with Friday in place of Saturday, so the
    // same last date gives different gaps.
    const RecordOpzioni marGioSab = giorniEstrazione({3, 5, 7});
    const RecordOpzioni marGioVen = giorniEstrazione({3, 5, 6});
    struct Caso {
        const char *ultima;
        RecordOpzioni record;
        const char *attesa;
    } casi[] = {
        {"06/06/2026", marGioSab, "09/06/2026"},             // Saturday -> Tuesday (+3)
        {"09/06/2026", marGioSab, "11/06/2026"},             // Tuesday -> Thursday
        {"11/06/2026", marGioSab, "13/06/2026"},             // Thursday -> Saturday
        {"21/08/2026", marGioSab, "22/08/2026"},             // a moved draw on Friday -> the next day
        {"07/06/2026", marGioSab, "09/06/2026"},             // Sunday -> Tuesday
        {"31/12/2026", marGioSab, "02/01/2027"},             // across the year
        {"21/08/2026", marGioVen, "25/08/2026"},             // Friday -> Tuesday (+4)
        {"22/08/2026", marGioVen, "25/08/2026"},             // Saturday -> Tuesday
        {"22/08/2026", giorniEstrazione({7}), "29/08/2026"}, // only Saturday: a week later
        {"22/08/2026", giorniEstrazione({1}), "23/08/2026"}, // Saturday -> Sunday
        {"23/08/2026", giorniEstrazione({1}), "30/08/2026"},
    };
    // Each case is labelled with its last date so a failing row can be found. ASSERT_TRUE stops
    // the test before an empty optional would be dereferenced.
    for (const Caso &c : casi) {
        const auto proposta = datazioneAutomatica(d(c.ultima), c.record);
        ASSERT_TRUE(proposta.has_value()) << c.ultima;
        EXPECT_EQ(proposta->toString(QStringLiteral("dd/MM/yyyy")), QString::fromLatin1(c.attesa)) << c.ultima;
    }
}

TEST(DatazioneAutomatica, ManualeQuandoNessunGiornoEScelto)
{
    // A default record has no chosen day, so no date is proposed and the caller dates by hand.
    EXPECT_FALSE(datazioneAutomatica(d("21/08/2026"), RecordOpzioni{}).has_value());
    RecordOpzioni senzaGiorni;
    senzaGiorni.i[0] = 3; // a count but no day: nothing to propose
    EXPECT_FALSE(datazioneAutomatica(d("21/08/2026"), senzaGiorni).has_value());
    // An invalid last date gives no proposal even when a day is chosen.
    EXPECT_FALSE(datazioneAutomatica(QDate(), giorniEstrazione({3})).has_value());
    // giornoSettimanaImpostazioni counts from Sunday = 1, unlike QDate::dayOfWeek, where Monday is
    // 1 and Sunday is 7. 23/08/2026 is a Sunday.
    EXPECT_EQ(giornoSettimanaImpostazioni(d("23/08/2026")), 1); // Sunday
    EXPECT_EQ(giornoSettimanaImpostazioni(d("22/08/2026")), 7); // Saturday
}

TEST(ControlliData, RegolaDelleCaselleMentreSiDigita)
{
    struct Caso {
        int casella;
        const char *testo;
        const char *resta;
    } casi[] = {
        {0, "3", "3"}, {0, "31", "31"}, {0, "32", ""},  {0, "123", ""},      {0, "00", "00"},  {1, "12", "12"},
        {1, "13", ""}, {1, "9", "9"},   {1, "012", ""}, {2, "2026", "2026"}, {2, "20261", ""}, {2, "99", "99"},
    };
    // Box 0 is the day, 1 the month and 2 the year. A text that is too long or out of range comes
    // back empty. Partial values such as "3", "00" or "99" stay, so typing can go on.
    for (const Caso &c : casi)
        EXPECT_EQ(testoCasellaData(c.casella, QString::fromLatin1(c.testo)), QString::fromLatin1(c.resta))
            << c.casella << " " << c.testo;
}

TEST(ControlliData, ControlliInOrdineConIMessaggi)
{
    // The boxes that a refused calendar date falls back to. The manual-dating row passes an empty
    // proposal and gets empty boxes back.
    const DataDigitata proposta{"22", "08", "2026"};
    // The caption expected for the not-later and new-year outcomes; every other row expects an
    // empty caption.
    const QString operativo = QStringLiteral("Attenzione. Messaggio Operativo.");
    using E = EsitoControlloData;
    // One row per check: the inputs (last draw date, typed boxes, proposal, warning already given)
    // and every field of the expected outcome.
    struct Caso {
        const char *nome;
        const char *ultima;
        DataDigitata digitata;
        DataDigitata propostaCaso;
        bool avvisoDato;
        E::Codice codice;
        DataDigitata caselle;
        E::Focus focus;
        QString caption;
        QStringList righe;
    } casi[] = {
        {"mese vuoto",
         "21/08/2026",
         {"22", "", "2026"},
         proposta,
         false,
         E::DataIncompleta,
         {"22", "", "2026"},
         E::Giorno,
         {},
         {}},
        {"anno zero", "21/08/2026", {"22", "08", "0"}, proposta, false, E::DataIncompleta, {"22", "08", "0"}, E::Giorno, {}, {}},
        {"anno inferiore",
         "21/08/2026",
         {"1", "9", "2025"},
         proposta,
         false,
         E::AnnoInferiore,
         {"01", "09", ""},
         E::Anno,
         {},
         {"L'anno digitato è inferiore all'anno in corso.", "", ""}},
        {"anno oltre il successivo",
         "21/08/2026",
         {"10", "01", "2028"},
         proposta,
         false,
         E::AnnoTroppoAvanti,
         {"10", "01", ""},
         E::Anno,
         {},
         {"L'anno digitato è successivo al 2027.", "La nuova estrazione può appartenere solo all'anno 2026 o al 2027.", ""}},
        {"31 aprile",
         "21/03/2026",
         {"31", "04", "2026"},
         proposta,
         false,
         E::DataNonCorretta,
         proposta,
         E::Giorno,
         {},
         {"La data inserita non è corretta. Controllare.", "", ""}},
        {"30 febbraio",
         "21/01/2026",
         {"30", "2", "2026"},
         proposta,
         false,
         E::DataNonCorretta,
         proposta,
         E::Giorno,
         {},
         {"La data inserita non è corretta. Controllare.", "", ""}},
        {"29 febbraio di un anno comune",
         "26/02/2027",
         {"29", "02", "2027"},
         proposta,
         false,
         E::DataNonCorretta,
         proposta,
         E::Giorno,
         {},
         {"La data inserita non è corretta. Controllare.", "", ""}},
        {"29 febbraio bisestile",
         "26/02/2028",
         {"29", "02", "2028"},
         proposta,
         false,
         E::Accettata,
         {"29", "02", "2028"},
         E::Griglia,
         {},
         {}},
        {"datazione manuale: rifiuto svuota",
         "21/03/2026",
         {"31", "04", "2026"},
         {},
         false,
         E::DataNonCorretta,
         {},
         E::Giorno,
         {},
         {"La data inserita non è corretta. Controllare.", "", ""}},
        {"uguale all'ultima",
         "21/08/2026",
         {"21", "08", "2026"},
         proposta,
         false,
         E::DataNonSuccessiva,
         proposta,
         E::Giorno,
         operativo,
         {"Impossibile archiviare una estrazione con data", "prededente o uguale all'ultima estrazione archiviata.", ""}},
        {"precedente all'ultima",
         "21/08/2026",
         {"2", "8", "2026"},
         proposta,
         false,
         E::DataNonSuccessiva,
         proposta,
         E::Giorno,
         operativo,
         {"Impossibile archiviare una estrazione con data", "prededente o uguale all'ultima estrazione archiviata.", ""}},
        {"cinque giorni dopo",
         "21/08/2026",
         {"26", "08", "2026"},
         proposta,
         false,
         E::PiuDiQuattroGiorni,
         {"26", "08", "2026"},
         E::Giorno,
         {},
         {"Controllare la data digitata.", "Sono passati più di 4 giorni dall'ultima estrazione.", ""}},
        {"cinque giorni dopo, seconda volta",
         "21/08/2026",
         {"26", "08", "2026"},
         proposta,
         true,
         E::Accettata,
         {"26", "08", "2026"},
         E::Griglia,
         {},
         {}},
        {"quattro giorni dopo",
         "21/08/2026",
         {"25", "08", "2026"},
         proposta,
         false,
         E::Accettata,
         {"25", "08", "2026"},
         E::Griglia,
         {},
         {}},
        {"cifre singole",
         "31/08/2026",
         {"2", "9", "2026"},
         proposta,
         false,
         E::Accettata,
         {"02", "09", "2026"},
         E::Griglia,
         {},
         {}},
        {"nuovo anno",
         "30/12/2026",
         {"02", "01", "2027"},
         proposta,
         false,
         E::Accettata,
         {"02", "01", "2027"},
         E::Griglia,
         operativo,
         {"", "Si inizia l'inserimento delle estrazioni dell'anno 2027.", ""}},
    };
    // The rows cover each outcome. An empty month or year 0 is incomplete. A year below the last
    // draw's year, or more than one year past it, empties the year box, moves focus there and pads
    // a one-digit day and month. An impossible day such as 31/04 or 29/02/2027 restores the
    // proposal. A date not after the last draw is refused. Five days after 21/08 warns once, while
    // four days is accepted.
    for (const Caso &c : casi) {
        // Adds the case name to every failure message from this iteration.
        SCOPED_TRACE(c.nome);
        ParametriControlloData p;
        p.digitata = c.digitata;
        p.proposta = c.propostaCaso;
        p.ultimaData = d(c.ultima);
        p.avvisoDato = c.avvisoDato;
        const EsitoControlloData e = controllaData(p);
        EXPECT_EQ(e.codice, c.codice);
        EXPECT_EQ(e.caselle, c.caselle) << e.caselle.giorno.toStdString() << "/" << e.caselle.mese.toStdString() << "/"
                                        << e.caselle.anno.toStdString();
        EXPECT_EQ(e.focus, c.focus);
        EXPECT_EQ(e.caption, c.caption);
        EXPECT_EQ(e.righe, c.righe);
        // Only the accepted 02/01/2027 after 30/12/2026 crosses into a new year, so only that row
        // expects nuovoAnno.
        EXPECT_EQ(e.nuovoAnno, c.codice == E::Accettata && QString::fromLatin1(c.nome) == QLatin1String("nuovo anno"));
        // The flag stays set once it comes in and is raised by the four-day warning itself, so a
        // second check of the same date accepts it.
        EXPECT_EQ(e.avvisoDato, c.avvisoDato || c.codice == E::PiuDiQuattroGiorni);
    }
}

TEST(ControlliData, LaDataAccettataELAnnoSuccessivo)
{
    // Only the typed boxes and the last date are given here.
    ParametriControlloData p;
    p.digitata = {"2", "1", "2027"};
    p.ultimaData = d("30/12/2026");
    const EsitoControlloData e = controllaData(p);
    ASSERT_TRUE(e.accettata());
    // The one-digit day 2 and month 1 are read as 02/01/2027.
    EXPECT_EQ(e.data, d("02/01/2027"));
    // Here 2027 is both the typed year and the year after 2026.
    EXPECT_EQ(e.annoSuccessivo, "2027");

    // The warning once given, a date that is refused later still counts as given.
    p.digitata = {"30", "01", "2027"};
    // p.avvisoDato was never copied from the first result. 30/01/2027 is 31 days after 30/12/2026,
    // so it raises the warning.
    const EsitoControlloData avviso = controllaData(p);
    EXPECT_EQ(avviso.codice, EsitoControlloData::PiuDiQuattroGiorni);
    // Even the warned result carries the parsed date.
    EXPECT_EQ(avviso.data, d("30/01/2027"));
}
