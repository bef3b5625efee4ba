/*
 * Lays out a month (Monday-first cells with week numbers) and a year (Sunday-first columns) from
 * QDate arithmetic, steps between months within the calendar's year limits, and finds the draw
 * held on each day of a month. Finding the draw days takes two reads. The month table's record for
 * the year gives the month's first and last storico. The archive records in that range then give
 * their days.
 */
#include "Calendari.h"

#include "core/Dominio.h"
#include "core/FileRecord.h"
#include "core/Record.h"

namespace karvel
{

int numeroSettimana(const QDate &data)
{
    const QDate primo(data.year(), 1, 1);
    const int scarto = primo.dayOfWeek() - 1; // days of week 1 before 1 January (Monday = 0)
    // With 1 January a Wednesday, scarto is 2, so 1 January gives (0+2)/7+1 = 1 and the following
    // Monday, day 6, gives (5+2)/7+1 = 2.
    return (data.dayOfYear() - 1 + scarto) / 7 + 1;
}

MeseCalendario calcolaMese(int anno, int mese, const QDate &oggi)
{
    MeseCalendario m;
    m.anno = anno;
    m.mese = mese;
    const QDate primo(anno, mese, 1);
    if (!primo.isValid())
        return m;
    const int giorni = primo.daysInMonth();
    // Day d lands in cell dayOfWeek(1st)+d-2, so a 31-day month starting on a Sunday (7) fills
    // cells 6..36 and spans six rows.
    int c = primo.dayOfWeek(); // Monday = 1 .. Sunday = 7
    for (int d = 1; d <= giorni; ++d, ++c) {
        m.giorno[static_cast<std::size_t>(c - 1)] = d;
        if (oggi == QDate(anno, mese, d))
            m.cellaOggi = c - 1;
    }
    const int w1 = numeroSettimana(primo);
    const int w2 = numeroSettimana(QDate(anno, mese, giorni));
    // The row count comes from the week numbers of the month's first and last day; both lie in one
    // year, so the weeks between them are consecutive.
    m.righe = w2 - w1 + 1;
    for (int k = 1; k <= m.righe && k <= 6; ++k)
        m.settimana[static_cast<std::size_t>(k - 1)] = w1 + k - 1;
    return m;
}

void mesePrecedente(int &anno, int &mese)
{
    // In January of AnnoMinimoCalendario, month and year stay as they are; meseSuccessivo likewise
    // keeps December of AnnoMassimoCalendario.
    if (mese > 1) {
        --mese;
    } else if (anno > AnnoMinimoCalendario) {
        mese = 12;
        --anno;
    }
}

void meseSuccessivo(int &anno, int &mese)
{
    if (mese < 12) {
        ++mese;
    } else if (anno < AnnoMassimoCalendario) {
        mese = 1;
        ++anno;
    }
}

std::array<int, 32> giorniEstrazione(const CartellaProgramma &cartella, int anno, int mese)
{
    std::array<int, 32> giorno{};
    if (mese < 1 || mese > 12)
        return giorno;
    const FileRecord tabella = fileDi<RecordMesiAnno>(cartella.percorso(CartellaProgramma::TabellaMesi));
    const int rec = recordAnno(anno);
    if (rec < 1 || rec > tabella.conteggio())
        return giorno;
    const RecordMesiAnno mesi = RecordMesiAnno::leggi(tabella.leggi(rec).constData());
    const int primo = mesi.primo[static_cast<std::size_t>(mese - 1)];
    const int ultimo = mesi.ultimo[static_cast<std::size_t>(mese - 1)];
    if (primo <= 0)
        return giorno;
    const FileRecord archivio = fileDi<RecordEstrazione>(cartella.percorso(CartellaProgramma::Archivio));
    const QByteArray tutto = archivio.leggiTutto();
    const int conteggio = static_cast<int>(tutto.size() / RecordEstrazione::Lunghezza);
    // Scanning in ascending storico lets a later draw on the same day overwrite an earlier one.
    for (int s = primo; s <= ultimo && s <= conteggio; ++s) {
        const RecordEstrazione r =
            RecordEstrazione::leggi(tutto.constData() + static_cast<qsizetype>(s - 1) * RecordEstrazione::Lunghezza);
        // A table out of step with the archive must not mark days of another month.
        if (r.anno() != anno || r.mese() != mese)
            continue;
        const int d = r.giorno();
        if (d >= 1 && d <= 31)
            giorno[static_cast<std::size_t>(d)] = s;
    }
    return giorno;
}

std::array<GrigliaMeseAnno, 12> calendarioAnno(int anno)
{
    std::array<GrigliaMeseAnno, 12> out{};
    for (int m = 1; m <= 12; ++m) {
        const QDate primo(anno, m, 1);
        if (!primo.isValid())
            continue;
        const int wd = giornoSettimanaDaDomenica(primo);
        for (int d = 1; d <= primo.daysInMonth(); ++d)
            out[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(wd - 2 + d)] = d;
    }
    return out;
}

int giornoSettimanaDaDomenica(const QDate &data)
{
    // Qt's Monday 1..Sunday 7 taken modulo 7 makes Sunday 0, so adding 1 gives Sunday 1, Monday 2
    // and Saturday 7.
    return data.dayOfWeek() % 7 + 1;
}

QString nomeGiornoSettimana(int giorno)
{
    static const char *nomi[7] = {"Domenica", "Lunedi", "Martedi", "Mercoledi", "Giovedi", "Venerdi", "Sabato"};
    return giorno >= 1 && giorno <= 7 ? QString::fromLatin1(nomi[giorno - 1]) : QString();
}

} // namespace karvel
