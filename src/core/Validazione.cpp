/*
 * Checks each draw against the archive's rules in a fixed order and returns the first broken rule
 * as an Italian message, or an empty string when the draw passes. controlla holds every check.
 * controllaEstrazione reads the previous draw's date itself and checks a single draw.
 * controllaArchivio walks a whole archive in order and hands each accepted record, with the date
 * already read, to the next step, so every date is read once. dataEstrazione and testoMostrabile
 * turn a record's raw date bytes into a QDate and into printable text for the messages.
 */
#include "Validazione.h"

#include "ArchivioTesto.h"

namespace karvel
{

QDate dataEstrazione(const QByteArray &testo)
{
    // A date comes only from a ten-byte text with slashes at offsets 2 and 5 and digits everywhere
    // else. Any other text, and an impossible day or month such as 31/02, gives an invalid QDate.
    if (testo.size() != 10 || testo[2] != '/' || testo[5] != '/')
        return {};
    // The digits are stored by their offset in the text, so slots 2 and 5 stay zero and are never
    // read.
    int cifre[10] = {};
    for (int k : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (testo[k] < '0' || testo[k] > '9')
            return {};
        cifre[k] = testo[k] - '0';
    }
    // For "05/03/1939" the year is 1*1000 + 9*100 + 3*10 + 9 = 1939, the month is 0*10 + 3 = 3 and
    // the day is 0*10 + 5 = 5.
    return QDate(cifre[6] * 1000 + cifre[7] * 100 + cifre[8] * 10 + cifre[9], cifre[3] * 10 + cifre[4], cifre[0] * 10 + cifre[1]);
}

QString testoMostrabile(const QByteArray &testo)
{
    QString s;
    // Each byte outside space to tilde becomes '?'. A damaged date therefore still shows one
    // character per byte in a message.
    for (char c : testo)
        s += (c >= ' ' && c <= '~') ? QChar::fromLatin1(c) : QChar(u'?');
    return s;
}

namespace
{

QString dataTesto(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// A wheel counts as empty only when all five positions hold 0. A single nonzero value, valid or
// not, makes it drawn.
bool ruotaVuota(const RecordEstrazione &r, int w)
{
    for (int p = 1; p <= NumeriPerRuota; ++p)
        if (r.numero(w, p) != 0)
            return false;
    return true;
}

} // namespace

namespace
{

// controllaEstrazione with the date of `precedente` already read (yyyymmdd,
// 0 when it is not a date); `data` gets the date of `r`.
QString controlla(const RecordEstrazione &r, int storicoAtteso, const RecordEstrazione *precedente, int prima,
                  Provenienza provenienza, NumeriRuote numeri, int &data)
{
    if (storicoAtteso > MaxStorico)
        return QStringLiteral("l'archivio non può contenere più di %1 estrazioni.").arg(MaxStorico);
    // A draw's storico must equal its position, so the k-th record checked by controllaArchivio
    // must carry storico k.
    if (r.storico != storicoAtteso)
        return QStringLiteral("il numero storico %1 non segue quello dell'estrazione precedente (atteso %2).")
            .arg(r.storico)
            .arg(storicoAtteso);
    // Dates as yyyymmdd: QDate only for the messages.
    data = dataIntera(r.data);
    if (data == 0)
        return QStringLiteral("la data \"%1\" non è una data esistente nella forma gg/mm/aaaa.").arg(testoMostrabile(r.data));
    // With the yyyymmdd integer, 19400105 / 10000 gives the year 1940.
    const int anno = data / 10000;
    int annoPrima = 0;
    if (precedente) {
        // This check is needed because, with prima at 0, the test data <= prima would always be
        // false and an unreadable earlier date would pass unnoticed.
        if (prima == 0)
            return QStringLiteral("la data dell'estrazione precedente (\"%1\") non è valida.")
                .arg(testoMostrabile(precedente->data));
        annoPrima = prima / 10000;
        // Comparing the yyyymmdd integers follows calendar order. An equal date is refused too, so
        // two draws never share a day.
        if (data <= prima)
            return QStringLiteral("la data %1 non è successiva a quella dell'estrazione precedente (%2).")
                .arg(dataTesto(dataEstrazione(r.data)), dataTesto(dataEstrazione(precedente->data)));
        // A draw may move on to the next year but never skip one. After a draw of 1940, a date in
        // 1942 is refused and the message names 1941; a date in 1941 passes.
        if (anno > annoPrima + 1)
            return QStringLiteral("la data %1 lascia l'anno %2 senza estrazioni.")
                .arg(dataTesto(dataEstrazione(r.data)))
                .arg(annoPrima + 1);
    } else if (anno != AnnoIniziale) {
        return QStringLiteral("la prima estrazione dell'archivio deve essere del %1, non del %2.").arg(AnnoIniziale).arg(anno);
    }
    if (r.numeroAnno < 1 || r.numeroAnno > 999)
        return QStringLiteral("il numero annuo %1 non è compreso tra 1 e 999.").arg(r.numeroAnno);
    // The yearly count restarts at 1 on the archive's first draw and on each change of year.
    // Otherwise it is the previous count plus one, so after draw 104 of a year the next draw of
    // that year must be 105.
    const bool nuovoAnno = !precedente || anno != annoPrima;
    const int annoAtteso = nuovoAnno ? 1 : precedente->numeroAnno + 1;
    if (r.numeroAnno != annoAtteso)
        return QStringLiteral("il numero annuo %1 non segue quello dell'estrazione precedente (atteso %2).")
            .arg(r.numeroAnno)
            .arg(annoAtteso);
    // A record of a file can hold any 16-bit value: say so plainly.
    if (numeri == NumeriRuote::DaControllare && !ruoteRegolari(r)) {
        // Values from 0 to 90 pass this loop. Any other value is reported with its wheel's name
        // before erroreNumeriRuote looks for the remaining faults.
        for (int w = 1; w <= NumeroRuote; ++w)
            for (int p = 1; p <= NumeriPerRuota; ++p)
                if (const int n = r.numero(w, p); n < 0 || n > 90)
                    return QStringLiteral("sulla ruota di %1 il numero %2 non è compreso tra 1 e 90.").arg(nomeRuota(w)).arg(n);
        if (QString errore = erroreNumeriRuote(r); !errore.isEmpty())
            return errore;
    }
    bool tutteVuote = true;
    // The && stops scanning at the first drawn wheel, because tutteVuote is then false for good.
    for (int w = 1; w <= NumeroRuote; ++w)
        tutteVuote = tutteVuote && ruotaVuota(r, w);
    if (tutteVuote)
        return QStringLiteral("l'estrazione non ha numeri su nessuna ruota.");
    // NAZIONALE must be all zeros up to and including BaseNazionale, and drawn on every later
    // draw.
    if (r.storico <= BaseNazionale && !ruotaVuota(r, RuotaNazionale))
        return QStringLiteral("la ruota NAZIONALE non può avere numeri fino all'estrazione storica %1.").arg(BaseNazionale);
    if (r.storico > BaseNazionale && ruotaVuota(r, RuotaNazionale))
        return QStringLiteral("la ruota NAZIONALE deve avere i suoi numeri dall'estrazione storica %1.").arg(BaseNazionale + 1);
    // Only updates require every wheel to be drawn after BaseNazionale. The rebuild and typed
    // draws may still leave a wheel at zero.
    if (provenienza == Provenienza::Aggiornamento && r.storico > BaseNazionale)
        for (int w = 1; w <= NumeroRuote; ++w)
            if (ruotaVuota(r, w))
                return QStringLiteral("la ruota di %1 non ha numeri.").arg(nomeRuota(w));
    return {};
}

} // namespace

QString controllaEstrazione(const RecordEstrazione &r, int storicoAtteso, const RecordEstrazione *precedente,
                            Provenienza provenienza, NumeriRuote numeri)
{
    int data = 0;
    // The date controlla reads for r is not needed by a single check, so data is simply dropped.
    return controlla(r, storicoAtteso, precedente, precedente ? dataIntera(precedente->data) : 0, provenienza, numeri, data);
}

ControlloArchivio controllaArchivio(const Estrazioni &archivio, Provenienza provenienza, NumeriRuote numeri)
{
    ControlloArchivio out;
    const RecordEstrazione *precedente = nullptr;
    int dataPrecedente = 0;
    for (std::size_t k = 0; k < archivio.size(); ++k) {
        const RecordEstrazione &r = archivio[k];
        int data = 0;
        // Index k is storico k + 1, so the first record must be storico 1.
        const QString motivo = controlla(r, static_cast<int>(k) + 1, precedente, dataPrecedente, provenienza, numeri, data);
        if (!motivo.isEmpty()) {
            out.storico = static_cast<int>(k) + 1;
            out.motivo = motivo;
            out.errore =
                QStringLiteral("Estrazione storica %1 (data \"%2\"): %3").arg(out.storico).arg(testoMostrabile(r.data), motivo);
            // The walk stops at the first failure. out.storico, motivo and errore then describe
            // that draw alone.
            return out;
        }
        // precedente points into archivio, so the archive must not change during the walk.
        // dataPrecedente carries the date controlla already read, so each date is parsed once.
        precedente = &r;
        dataPrecedente = data;
    }
    // When every draw passes, storico stays 0, both strings stay empty and ok() is true.
    return out;
}

} // namespace karvel
