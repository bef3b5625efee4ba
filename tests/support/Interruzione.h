#pragma once
// Runs a change of the data files in a child process that ends, as if
// killed, right after the k-th rename of the change (0: right after the
// journal is written). The parent then looks at what is left on the disk.

#include "core/ScritturaAtomica.h"

#include <QDir>
#include <QStringList>
#include <cstdlib>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace karvel::test
{

enum class FineFiglio { Fermato, Completato, Errore };

inline FineFiglio eseguiInterrotto(int k, const std::function<bool()> &scrittura)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ScritturaAtomica::arrestoDopoRinomina(k);
        const bool ok = scrittura();
        std::_Exit(ok ? 3 : 4);
    }
    int stato = 0;
    if (pid < 0 || ::waitpid(pid, &stato, 0) != pid || !WIFEXITED(stato))
        return FineFiglio::Errore;
    switch (WEXITSTATUS(stato)) {
    case 0:
        return FineFiglio::Fermato;
    case 3:
        return FineFiglio::Completato;
    default:
        return FineFiglio::Errore;
    }
}

// Working files a change leaves behind: none once it is complete.
inline QStringList residui(const QString &cartella)
{
    return QDir(cartella).entryList({QStringLiteral("*.nuovo"), QStringLiteral("*.vecchio"), ScritturaAtomica::NomeGiornale},
                                    QDir::Files);
}

} // namespace karvel::test
