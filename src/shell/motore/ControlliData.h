#pragma once
// The date of a new draw in the insertion window: the rule of the three date
// boxes while typing, and the checks that CONTINUA makes, in their order.

#include <QDate>
#include <QString>
#include <QStringList>

namespace karvel
{

// Day, month and year as the three boxes hold them.
struct DataDigitata {
    QString giorno, mese, anno;
    bool operator==(const DataDigitata &) const = default;
};

// The Change rule of date box `casella` (0 day, 1 month, 2 year): the text the
// box keeps. A day or month longer than 2, a year longer than 4, a day above
// 31 or a month above 12 is emptied.
QString testoCasellaData(int casella, const QString &testo);

struct ParametriControlloData {
    DataDigitata digitata;
    DataDigitata proposta;   // the date proposed at opening (blank under manual dating)
    QDate ultimaData;        // the last archived draw, read again at each CONTINUA
    bool avvisoDato = false; // the more-than-four-days warning was shown in this opening
};

struct EsitoControlloData {
    enum Codice {
        DataIncompleta, // a box is empty or 0: focus to the day, no notice
        AnnoInferiore,
        AnnoTroppoAvanti, // more than one year after the last archived draw
        DataNonCorretta,
        PiuDiQuattroGiorni,
        DataNonSuccessiva,
        Accettata,
    };
    enum Focus { Giorno, Anno, Griglia };

    Codice codice = DataIncompleta;
    DataDigitata caselle; // what the three boxes show afterwards
    Focus focus = Giorno;
    QString caption;   // empty: the notice box's own
    QStringList righe; // the notice's three lines; empty: no notice
    bool avvisoDato = false;
    QDate data; // the date of the new draw, once the boxes make a real date
    bool nuovoAnno = false;
    QString annoSuccessivo; // the last archived year plus one

    bool accettata() const { return codice == Accettata; }
};

EsitoControlloData controllaData(const ParametriControlloData &p);

// The caption of the insertion window's operating messages.
QString captionMessaggioOperativo();

} // namespace karvel
