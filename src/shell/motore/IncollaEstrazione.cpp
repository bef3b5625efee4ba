/*
 * Turns the lines of a pasted draw into numbers for the boxes, and keeps the pasted text in a work
 * file. leggiEstrazioneIncollata walks the lines once: it counts numbers in contatore, records
 * each placed number with the box it fills, and sets arresto on a stop, which avviso turns into a
 * notice.
 */
#include "IncollaEstrazione.h"

#include "core/Dominio.h"
#include "core/FileSicuro.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace karvel
{

namespace
{

bool cifra(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

qsizetype saltaSpazi(const QString &riga, qsizetype k = 0)
{
    while (k < riga.size() && (riga[k] == QLatin1Char(' ') || riga[k] == QLatin1Char('\t') || riga[k] == QChar(0xA0)))
        ++k;
    return k;
}

// The runs of consecutive digits of `riga` from position `da`.
QStringList numeriDa(const QString &riga, qsizetype da)
{
    QStringList out;
    QString corrente;
    for (qsizetype k = da; k < riga.size(); ++k) {
        if (cifra(riga[k])) {
            corrente += riga[k];
        } else if (!corrente.isEmpty()) {
            out << corrente;
            corrente.clear();
        }
    }
    if (!corrente.isEmpty())
        out << corrente;
    return out;
}

// Where the numbers of a wheel line start: after the wheel name the line
// begins with; -1 when it begins with no wheel name.
qsizetype dopoNomeRuota(const QString &riga)
{
    const qsizetype inizio = saltaSpazi(riga);
    qsizetype fine = inizio;
    while (fine < riga.size() && riga[fine].isLetter())
        ++fine;
    // The leading letters, upper-cased, are compared with each wheel's name and its two
    // abbreviations; wheel 8 also accepts "RM". A longer word such as "BARIX" matches nothing.
    const QString parola = riga.mid(inizio, fine - inizio).toUpper();
    if (parola.isEmpty())
        return -1;
    for (int w = 1; w <= NumeroRuote; ++w)
        if (parola == nomeRuota(w) || parola == siglaRuota3(w) || parola == siglaRuota2(w) ||
            (w == 8 && parola == QLatin1String("RM")))
            return fine;
    return -1;
}

bool haLettere(const QString &riga)
{
    for (QChar c : riga)
        if (c.isLetter())
            return true;
    return false;
}

} // namespace

QStringList EsitoIncolla::avviso() const
{
    switch (arresto) {
    case IntestazioneGriglia:
        return {QStringLiteral("Operazione di copia-incolla non eseguita."),
                QStringLiteral("La griglia dei numeri non è stata selezionata correttamente."),
                QStringLiteral("Ripetere l'operazione!")};
    case TroppiNumeri:
        return {QStringLiteral("Operazione di copia-incolla non eseguita o da verificare."),
                QStringLiteral("La griglia dei numeri potrebbe non essere stata selezionata correttamente."),
                QStringLiteral("Se incompleta od errata si consiglia di ripetere l'operazione!")};
    case Nessuno:
        break;
    }
    return {};
}

EsitoIncolla leggiEstrazioneIncollata(const QStringList &righe)
{
    EsitoIncolla e;
    // The box is the counter's current value, so the counter is raised before each call: the first
    // number fills box 1.
    auto colloca = [&e](const QString &testo) { e.numeri.push_back({e.contatore, testo}); };
    for (const QString &riga : righe) {
        const qsizetype inizio = saltaSpazi(riga);
        // This is checked before the length rules, so a heading stops the reading whatever its
        // length, e.g. "  ruote" after its blanks.
        if (riga.mid(inizio, 3).compare(QLatin1String("RUO"), Qt::CaseInsensitive) == 0) {
            e.arresto = EsitoIncolla::IntestazioneGriglia;
            break;
        }
        if (riga.size() > 10) {
            QStringList numeri;
            const qsizetype dopoNome = dopoNomeRuota(riga);
            // A wheel line keeps at most NumeriPerRuota runs after the name. A line without
            // letters is read from index 4, so "  10  20  30" gives only 20 and 30.
            if (dopoNome >= 0)
                numeri = numeriDa(riga, dopoNome).mid(0, NumeriPerRuota);
            else if (!haLettere(riga))
                numeri = numeriDa(riga, 4);
            // Numbers of long lines stop quietly once NumeriPerEstrazione are placed, with no stop
            // set. Here a run of zeros is placed as written.
            for (const QString &n : numeri) {
                if (e.contatore >= NumeriPerEstrazione)
                    break;
                ++e.contatore;
                colloca(n);
            }
        } else if (riga.size() < 10) {
            qsizetype fine = inizio;
            while (fine < riga.size() && cifra(riga[fine]))
                ++fine;
            const QString numero = riga.mid(inizio, fine - inizio);
            // This is also true for the empty string, so a line without a leading digit is skipped
            // just like "0" or "00".
            if (numero.count(QLatin1Char('0')) == numero.size())
                continue; // no number, or 0
            ++e.contatore;
            // After 55 numbers are placed, the next one makes the counter 56 and is dropped; the
            // one after makes it 57 and stops the reading.
            if (e.contatore > NumeriPerEstrazione + 1) {
                e.arresto = EsitoIncolla::TroppiNumeri;
                break;
            }
            if (e.contatore <= NumeriPerEstrazione)
                colloca(numero);
        }
    }
    return e;
}

EsitoScrittura scriviEstrazioneIncollata(const CartellaProgramma &cartella, const QString &testo)
{
    QString normalizzato = testo;
    // CR LF and lone CR become LF, then every LF becomes CR LF, so no line end is doubled. One CR
    // LF is always appended.
    normalizzato.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    normalizzato.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    normalizzato += QLatin1String("\r\n");
    QStringEncoder codifica("windows-1252");
    QByteArray bytes = codifica.encode(normalizzato);
    // Characters outside the code page come out as SUB: make them '?', never a digit.
    bytes.replace('\x1a', '?');
    eliminaEstrazioneIncollata(cartella);
    return sostituisciFile(cartella.percorso(FileEstrazioneIncollata), bytes);
}

std::optional<QStringList> leggiFileEstrazioneIncollata(const CartellaProgramma &cartella)
{
    if (!cartella.esiste(FileEstrazioneIncollata))
        return std::nullopt;
    QFile f(cartella.percorso(FileEstrazioneIncollata));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringDecoder decodifica("windows-1252");
    QString testo = decodifica.decode(f.readAll());
    // All three line-end forms are accepted. Only the single empty element after the final line
    // end is dropped.
    testo.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList righe = testo.split(QLatin1Char('\n'));
    if (!righe.isEmpty() && righe.back().isEmpty())
        righe.removeLast(); // the line end after the last line
    return righe;
}

void eliminaEstrazioneIncollata(const CartellaProgramma &cartella)
{
    if (cartella.esiste(FileEstrazioneIncollata))
        QFile::remove(cartella.percorso(FileEstrazioneIncollata));
}

} // namespace karvel
