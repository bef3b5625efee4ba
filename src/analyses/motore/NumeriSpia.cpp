/*
 * Runs the spy-number search on the archive masks and turns its result into the bytes of the two
 * work files. It writes them together with settings record 60 as one journaled set, and later
 * reads all three back with range checks for the results window. Parameters go to and from the
 * record through record() and daRecord(). cercaSpia expects parameters that passed
 * controllaParametri, and leggiDatiSpia validates what scriviRisultatiSpia stored before anything
 * is shown.
 */
#include "NumeriSpia.h"

#include "Campi.h"
#include "core/CausaErrore.h"
#include "core/FileRecord.h"
#include "core/Impostazioni.h"
#include "core/RigheEstrazione.h"
#include "core/ScritturaAtomica.h"

#include <QFile>

namespace karvel::spia
{

RecordOpzioni ParametriSpia::record() const
{
    RecordOpzioni r;
    // Slots I0..I6 hold the fields in the order daRecord reads them back, and slot 7 is written as
    // 0. fermaAObiettivo is not stored, so a record read back always has it false.
    r.i = {static_cast<int16_t>(capogioco),
           static_cast<int16_t>(ruota),
           static_cast<int16_t>(indietro),
           static_cast<int16_t>(iniziale),
           static_cast<int16_t>(finale),
           static_cast<int16_t>(inclusi ? 1 : 0),
           static_cast<int16_t>(frequenzaObiettivo),
           0};
    return r;
}

ParametriSpia ParametriSpia::daRecord(const RecordOpzioni &r)
{
    ParametriSpia p;
    p.capogioco = r.i[0];
    p.ruota = r.i[1];
    p.indietro = r.i[2];
    p.iniziale = r.i[3];
    p.finale = r.i[4];
    // Any value other than 1 reads as false.
    p.inclusi = r.i[5] == 1;
    p.frequenzaObiettivo = r.i[6];
    return p;
}

QStringList avvisoCapogioco()
{
    return {QStringLiteral("Numero capogioco non valido."), QStringLiteral("Inserire un numero da 1 a 90."), QString()};
}

QStringList avvisoIndietro()
{
    return {QStringLiteral("Numero di estrazioni precedenti la sortita non valido."),
            QStringLiteral("Inserire un numero da 1 a 18."), QString()};
}

QStringList avvisoScrittura(const EsitoScritturaSpia &esito)
{
    // The third line depends on whether the journal was left pending.
    return {QStringLiteral("Impossibile scrivere i file della ricerca nella cartella del programma."),
            testoCausa(causaDaErrno(esito.codice)),
            esito.inSospeso ? QStringLiteral("Al prossimo avvio saranno riportati tutti alla ricerca precedente o a questa.")
                            : QStringLiteral("I risultati della ricerca precedente restano invariati.")};
}

QStringList avvisoFileDanneggiati()
{
    return {QStringLiteral("I file dei risultati della ricerca sono mancanti o danneggiati."),
            QStringLiteral("Ripetere la ricerca."), QString()};
}

QStringList controllaParametri(const ParametriSpia &p, int conteggio)
{
    // The capogioco and the look-back each get their own notice, while every other fault shares
    // one generic notice. iniziale is checked only against 1 and finale only against conteggio.
    if (p.capogioco < 1 || p.capogioco > NumeroMassimo)
        return avvisoCapogioco();
    if (p.indietro < 1 || p.indietro > IndietroMassimo)
        return avvisoIndietro();
    if (p.ruota < 1 || p.ruota > NumeroRuote || p.frequenzaObiettivo < 0 || p.frequenzaObiettivo > FrequenzaMassima ||
        p.iniziale < 1 || p.finale > conteggio)
        return {QStringLiteral("Parametri della ricerca non validi."), QStringLiteral("Ripetere l'inserimento."), QString()};
    return {};
}

QString campoStorico(int storico)
{
    // A five-digit storico such as 12345 fills the field on its own. A smaller one, such as 12, is
    // put in sign-blank form and right-aligned to five characters.
    return storico >= 10000 ? QString::number(storico) : chiamati::aDestra(chiamati::conSegno(storico), 5);
}

QString testoEstrazione(const RecordEstrazione &r)
{
    // The number in year is zero-padded to three digits and the date is left-aligned in ten
    // characters. The whole text is cut to 14 characters.
    return QStringLiteral("%1 %2").arg(r.numeroAnno, 3, 10, QLatin1Char('0')).arg(r.dataTesto(), -10).left(14);
}

QByteArray SortitaCapogioco::codifica() const
{
    // The draw text is padded or cut to exactly 14 characters and followed by the five-character
    // storico field, giving the 19 bytes of Lunghezza.
    return (estrazione.leftJustified(14, QLatin1Char(' '), true) + campoStorico(storico)).toLatin1();
}

SortitaCapogioco SortitaCapogioco::leggi(const char *p)
{
    const QString testo = QString::fromLatin1(p, Lunghezza);
    // The first 14 characters are the draw text and the last 5 are the storico.
    return {testo.left(14), valoreNumerico(testo.right(5))};
}

QByteArray RisultatoSpia::fileSortite() const
{
    QByteArray out;
    out.reserve(static_cast<qsizetype>(sortite.size()) * SortitaCapogioco::Lunghezza);
    for (const SortitaCapogioco &s : sortite)
        out += s.codifica();
    return out;
}

QByteArray RisultatoSpia::fileFrequenze() const
{
    QByteArray out;
    // Element 0 of both arrays is never written out.
    for (int n = 1; n <= NumeroMassimo; ++n)
        out += QByteArray::number(n) + ',' + QByteArray::number(frequenza[static_cast<std::size_t>(n)]) + ',' +
               QByteArray::number(marcatore[static_cast<std::size_t>(n)]) + "\r\n";
    return out;
}

RisultatoSpia cercaSpia(const chiamati::MaschereEstrazioni &m, const Estrazioni &archivio, const ParametriSpia &p,
                        Avanzamento &progresso)
{
    RisultatoSpia r;
    // periodo is the progress total.
    const int periodo = p.finale - p.iniziale + 1;
    const int c = p.capogioco;
    const int w = p.ruota;
    // The scan walks back from finale, so sortite are stored newest first. The s >= 1 guard stops
    // the loop even when iniziale is below 1.
    for (int s = p.finale; s >= p.iniziale && s >= 1; --s) {
        ++r.esaminate;
        progresso.imposta(r.esaminate, periodo);
        // The capogioco counts in any position of the wheel.
        if (m.presenti(s, w).contiene(c)) {
            chiamati::Maschera indietro;
            // The look-back covers the indietro draws before s and may reach below iniziale, but
            // never below storico 1. For example, with s = 5 and indietro = 8, x runs from 4 down
            // to 1.
            for (int x = s - 1; x >= std::max(1, s - p.indietro); --x)
                indietro |= m.presenti(x, w);
            // When inclusi is false, a sortita whose look-back holds the capogioco is skipped
            // entirely.
            if (p.inclusi || !indietro.contiene(c)) {
                r.sortite.push_back({testoEstrazione(archivio[static_cast<std::size_t>(s - 1)]), s});
                // The marker is reset at each counted sortita. After the scan it therefore marks
                // only the look-back of the last one counted, which is the oldest.
                r.marcatore.fill(0);
                // The mask is a set, so a number counts once per sortita even when it came out in
                // several look-back draws.
                indietro.perOgni([&r](int n) {
                    ++r.frequenza[static_cast<std::size_t>(n)];
                    r.marcatore[static_cast<std::size_t>(n)] = 1;
                });
            }
        }
        // This is checked after every draw, counted or not. With a target of 0, the scan ends
        // after the first draw examined if that draw is not counted.
        if (p.fermaAObiettivo && static_cast<int>(r.sortite.size()) == p.frequenzaObiettivo)
            break;
    }
    return r;
}

EsitoScritturaSpia scriviRisultatiSpia(const CartellaProgramma &cartella, const RisultatoSpia &r, const ParametriSpia &p)
{
    const Impostazioni impostazioni(cartella);
    ScritturaAtomica scrittura;
    // All three contents are prepared before esegui, so they are committed as one change.
    scrittura.prepara(cartella.percorso(FileSortite), r.fileSortite());
    scrittura.prepara(cartella.percorso(FileFrequenze), r.fileFrequenze());
    scrittura.prepara(impostazioni.percorso(), impostazioni.conRecord(RecordParametriSpia, p.record()));
    const EsitoScrittura scritto = scrittura.esegui();
    EsitoScritturaSpia esito;
    esito.scritto = scritto.ok();
    // The write is pending when either the execution result or the journal object reports it.
    esito.inSospeso = scritto.inSospeso || scrittura.inSospeso();
    esito.codice = scritto.codice;
    return esito;
}

void eliminaFileLavoro(const CartellaProgramma &cartella)
{
    QFile::remove(cartella.percorso(FileSortite));
    QFile::remove(cartella.percorso(FileFrequenze));
}

namespace
{

// The 90 lines "n,f,m" of Karvel61.Tmp; false when a line is not one of them.
bool leggiFrequenze(const QByteArray &testo, std::array<int, 91> *frequenza)
{
    // Splitting a text that ends in a newline leaves an empty last piece; dropping it lets a
    // well-formed file give exactly 90 lines.
    QList<QByteArray> righe = testo.split('\n');
    if (!righe.isEmpty() && righe.last().isEmpty())
        righe.removeLast();
    if (righe.size() != NumeroMassimo)
        return false;
    for (int n = 1; n <= NumeroMassimo; ++n) {
        QByteArray riga = righe[n - 1];
        // CR LF endings, as fileFrequenze writes them, are accepted, and so are bare LF endings.
        if (riga.endsWith('\r'))
            riga.chop(1);
        const QList<QByteArray> campi = riga.split(',');
        if (campi.size() != 3)
            return false;
        bool ok[3] = {};
        const int valori[3] = {campi[0].toInt(&ok[0]), campi[1].toInt(&ok[1]), campi[2].toInt(&ok[2])};
        // The first field must equal the line's number, which forces lines in order 1..90. The
        // frequency must lie in 0..32767. The marker only has to be an integer and is not kept.
        if (!ok[0] || !ok[1] || !ok[2] || valori[0] != n || valori[1] < 0 || valori[1] > 32767)
            return false;
        (*frequenza)[static_cast<std::size_t>(n)] = valori[1];
    }
    return true;
}

} // namespace

bool leggiDatiSpia(const CartellaProgramma &cartella, int conteggio, DatiSpia *dati, QStringList *avviso)
{
    *avviso = avvisoFileDanneggiati();
    dati->parametri = ParametriSpia::daRecord(Impostazioni(cartella).leggi(RecordParametriSpia));
    const ParametriSpia &p = dati->parametri;
    // A period that ends before it starts is refused here, although controllaParametri lets it
    // through.
    if (!controllaParametri(p, conteggio).isEmpty() || p.finale < p.iniziale)
        return false;
    QFile file61(cartella.percorso(FileFrequenze));
    FileRecord file60(cartella.percorso(FileSortite), SortitaCapogioco::Lunghezza);
    // Karvel60.Tmp is only checked for existence here, while Karvel61.Tmp must open and parse.
    if (!file60.esiste() || !file61.open(QIODevice::ReadOnly) || !leggiFrequenze(file61.readAll(), &dati->frequenza))
        return false;
    const QByteArray sortite = file60.leggiTutto();
    dati->sortite.clear();
    // Only whole 19-byte records are read, so a trailing partial record is ignored. An empty file
    // gives no sortite and still succeeds.
    for (qsizetype k = 0; k + SortitaCapogioco::Lunghezza <= sortite.size(); k += SortitaCapogioco::Lunghezza) {
        const SortitaCapogioco s = SortitaCapogioco::leggi(sortite.constData() + k);
        // A single storico outside 1..conteggio fails the whole read, leaving the sortite read so
        // far in dati.
        if (s.storico < 1 || s.storico > conteggio)
            return false;
        dati->sortite.push_back(s);
    }
    avviso->clear();
    return true;
}

} // namespace karvel::spia
