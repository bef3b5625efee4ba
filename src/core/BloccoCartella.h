#pragma once
// One program per program folder. A running program holds the lock file
// Karvel.Lck in its folder from before it touches anything there (the
// recovery of an interrupted change, the first fill) until it ends; a second
// start on the same folder finds it held and goes no further. The file names
// its owner's process: when that process is gone (a crash, a kill, a power
// cut) the lock is stale, and the next start takes it over. Its age alone
// never makes it stale, so a program left open for days keeps it.

#include <QLockFile>
#include <QString>

namespace karvel
{

class BloccoCartella
{
public:
    enum class Esito {
        Preso,         // this program holds the folder until the object goes
        GiaAperta,     // another running program holds it
        NonScrivibile, // the folder takes no new file: nothing can be written there either
        Errore,        // the lock file could not be made: `codiceErrore` tells why
    };

    explicit BloccoCartella(const QString &cartella);
    BloccoCartella(const BloccoCartella &) = delete;
    BloccoCartella &operator=(const BloccoCartella &) = delete;

    // Tries once, without waiting.
    Esito prendi();
    // After GiaAperta: the process that holds the folder (0 when unknown).
    qint64 processoProprietario() const;
    // After Errore: the errno of the failed creation (0 when none was told).
    int codiceErrore() const { return codice_; }

    static inline const QString NomeFile = QStringLiteral("Karvel.Lck");

private:
    QString cartella_;
    QLockFile file_;
    int codice_ = 0;
};

} // namespace karvel
