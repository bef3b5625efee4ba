#pragma once
// One set of rules for every draw that enters the archive, whichever road it
// takes: the complete rebuild from the text archive, the updates from the
// downloaded copy and from a text archive, and the archiving of a typed draw.
//  - the date is a real date written dd/mm/yyyy, later than the draw before;
//  - storico k is the k-th draw; the archive starts in 1939 and no year is
//    left without draws;
//  - the number in year is 1 for the first draw of a year and one more than
//    the draw before otherwise, never above 999;
//  - each wheel holds five distinct numbers 1..90, or five zeros (a wheel not
//    drawn); a draw with every wheel at zero is refused;
//  - NAZIONALE holds zeros up to storico 3896 and numbers from 3897 on;
//  - a draw after 3896 that arrives by an update has every wheel drawn.
// The reader of the text archive only reads; its callers run these checks.

#include "Archivio.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace karvel
{

enum class Provenienza {
    ArchivioTesto, // the complete rebuild
    Aggiornamento, // the updates from the copy or from a text archive
    Archiviazione, // a draw typed or pasted in the insertion window
};

// The date of a record's text when it is a real date written dd/mm/yyyy.
QDate dataEstrazione(const QByteArray &testo);
// The text as it can be shown in a message: printable characters only.
QString testoMostrabile(const QByteArray &testo);

// The first fault of a draw that is to become storico `storicoAtteso` after
// `precedente` (nullptr for the first draw of the archive); empty when sound.
// What the caller already knows of the wheels of the draws it passes.
enum class NumeriRuote {
    DaControllare,
    Controllati, // read by leggiArchivioTesto, which refuses a wheel out of the rule
};
QString controllaEstrazione(const RecordEstrazione &r, int storicoAtteso, const RecordEstrazione *precedente,
                            Provenienza provenienza, NumeriRuote numeri = NumeriRuote::DaControllare);

// Every draw of a whole archive, in order. `errore` names the first bad draw.
struct ControlloArchivio {
    int storico = 0; // the first bad draw, 0 when all are sound
    QString motivo;
    QString errore; // "Estrazione storica 12 (data "..."): motivo"
    bool ok() const { return errore.isEmpty(); }
};
ControlloArchivio controllaArchivio(const Estrazioni &archivio, Provenienza provenienza,
                                    NumeriRuote numeri = NumeriRuote::DaControllare);

} // namespace karvel
