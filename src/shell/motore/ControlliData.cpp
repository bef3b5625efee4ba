/*
 * Checks the date typed for a new draw against the last archived draw. It tells the insertion
 * window what to show next: the box texts, the notice lines and caption, where focus goes and
 * whether the date is accepted. Each check returns at its first failure, so their order decides
 * which notice wins.
 */
#include "ControlliData.h"

#include "core/RigheEstrazione.h"

namespace karvel
{

QString testoCasellaData(int casella, const QString &testo)
{
    // A year box holds up to 4 characters, a day or month box up to 2; refused text comes back
    // empty.
    const int massimaLunghezza = casella == 2 ? 4 : 2;
    if (testo.size() > massimaLunghezza)
        return {};
    const int valore = valoreNumerico(testo);
    if ((casella == 0 && valore > 31) || (casella == 1 && valore > 12))
        return {};
    return testo;
}

QString captionMessaggioOperativo()
{
    return QStringLiteral("Attenzione. Messaggio Operativo.");
}

EsitoControlloData controllaData(const ParametriControlloData &p)
{
    EsitoControlloData e;
    e.caselle = p.digitata;
    e.avvisoDato = p.avvisoDato;
    // With no archived draw the last year counts as 0, so the year-below check never fires and
    // annoSuccessivo is "1"; the year-too-far check also needs a valid last date.
    const int ultimoAnno = p.ultimaData.isValid() ? p.ultimaData.year() : 0;
    e.annoSuccessivo = QString::number(ultimoAnno + 1);

    const int giorno = valoreNumerico(p.digitata.giorno);
    const int mese = valoreNumerico(p.digitata.mese);
    const int anno = valoreNumerico(p.digitata.anno);
    if (giorno == 0 || mese == 0 || anno == 0) {
        e.codice = EsitoControlloData::DataIncompleta;
        return e;
    }
    // Padding comes after the incomplete check, so an incomplete date keeps the boxes exactly as
    // typed.
    if (e.caselle.giorno.size() == 1)
        e.caselle.giorno.prepend(QLatin1Char('0'));
    if (e.caselle.mese.size() == 1)
        e.caselle.mese.prepend(QLatin1Char('0'));

    if (anno < ultimoAnno) {
        e.codice = EsitoControlloData::AnnoInferiore;
        e.righe = {QStringLiteral("L'anno digitato è inferiore all'anno in corso."), {}, {}};
        e.caselle.anno.clear();
        e.focus = EsitoControlloData::Anno;
        return e;
    }
    if (p.ultimaData.isValid() && anno > ultimoAnno + 1) {
        e.codice = EsitoControlloData::AnnoTroppoAvanti;
        e.righe = {
            QStringLiteral("L'anno digitato è successivo al %1.").arg(e.annoSuccessivo),
            QStringLiteral("La nuova estrazione può appartenere solo all'anno %1 o al %2.").arg(ultimoAnno).arg(e.annoSuccessivo),
            {}};
        e.caselle.anno.clear();
        e.focus = EsitoControlloData::Anno;
        return e;
    }
    const QDate data(anno, mese, giorno);
    // An impossible date or a year below 1000 puts the proposed date back in the boxes.
    if (!data.isValid() || anno < 1000) {
        e.codice = EsitoControlloData::DataNonCorretta;
        e.righe = {QStringLiteral("La data inserita non è corretta. Controllare."), {}, {}};
        e.caselle = p.proposta;
        return e;
    }
    e.data = data;

    // The four-day notice is given once per opening. It sets avvisoDato, and when the caller
    // passes that flag back, a second CONTINUA with the same date goes on to the later checks.
    if (!p.avvisoDato && p.ultimaData.isValid() && p.ultimaData.daysTo(data) > 4) {
        e.avvisoDato = true;
        e.codice = EsitoControlloData::PiuDiQuattroGiorni;
        e.righe = {QStringLiteral("Controllare la data digitata."),
                   QStringLiteral("Sono passati più di 4 giorni dall'ultima estrazione."),
                   {}};
        return e;
    }
    // A year after the last archived one is accepted here, before the not-after check, with
    // nuovoAnno set; the higher year already makes the date later.
    if (p.ultimaData.isValid() && anno > ultimoAnno) {
        e.codice = EsitoControlloData::Accettata;
        e.nuovoAnno = true;
        e.caption = captionMessaggioOperativo();
        e.righe = {
            {}, QStringLiteral("Si inizia l'inserimento delle estrazioni dell'anno ") + e.annoSuccessivo + QLatin1Char('.'), {}};
        e.focus = EsitoControlloData::Griglia;
        return e;
    }
    if (p.ultimaData.isValid() && data <= p.ultimaData) {
        e.codice = EsitoControlloData::DataNonSuccessiva;
        e.caption = captionMessaggioOperativo();
        e.righe = {QStringLiteral("Impossibile archiviare una estrazione con data"),
                   QStringLiteral("prededente o uguale all'ultima estrazione archiviata."),
                   {}};
        e.caselle = p.proposta;
        return e;
    }
    e.codice = EsitoControlloData::Accettata;
    e.focus = EsitoControlloData::Griglia;
    return e;
}

} // namespace karvel
