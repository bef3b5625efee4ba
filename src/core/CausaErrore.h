#pragma once
// Why a write into the program folder failed, told in the user's words: a
// missing permission keeps the program's own sentence; a full disk, a
// read-only folder or a plain write error are said as such, never as a
// permission problem.

#include <QString>

namespace karvel
{

enum class CausaErrore {
    Permesso,    // the folder or the file may not be written by this user
    DiscoPieno,  // no room left on the disk (or over the user's quota)
    SolaLettura, // the folder lies on a read-only file system
    Scrittura,   // any other error of the disk
};

// The cause of an errno value.
CausaErrore causaDaErrno(int codice);
// The cause found by looking at the folder after a failed write of about
// `byteNecessari` bytes into it: read-only, not writable, or too little room.
CausaErrore diagnosiCartella(const QString &cartella, qint64 byteNecessari);
// Whether the folder can take new files (false when read-only or not writable).
bool cartellaScrivibile(const QString &cartella);

// The first line of a notice about the cause.
QString testoCausa(CausaErrore causa);
inline const QString TestoAccessoNegato =
    QStringLiteral("Accesso ai dati non consentito! Eseguire Karvel in qualità di amministratore.");

} // namespace karvel
