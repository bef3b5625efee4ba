#pragma once
// The causes of a failed write a test injects (simulaErroreDisco), each with
// the sentence its notice must show: one table for every writer's tests.

#include "core/CausaErrore.h"

#include <cerrno>
#include <vector>

namespace karvel::test
{

struct CausaScrittura {
    int codice;        // the errno of the failing call
    CausaErrore causa; // what it is
    const char *testo; // the sentence of the notice
};

inline const std::vector<CausaScrittura> &causeScrittura()
{
    static const char *const permesso = "Accesso ai dati non consentito! Eseguire Karvel in qualità di amministratore.";
    static const std::vector<CausaScrittura> cause = {
        {ENOSPC, CausaErrore::DiscoPieno, "Spazio su disco esaurito."},
        {EDQUOT, CausaErrore::DiscoPieno, "Spazio su disco esaurito."},
        {EROFS, CausaErrore::SolaLettura, "La cartella del programma è in sola lettura."},
        {EACCES, CausaErrore::Permesso, permesso},
        {EPERM, CausaErrore::Permesso, permesso},
        {EIO, CausaErrore::Scrittura, "Errore di scrittura sul disco."},
    };
    return cause;
}

} // namespace karvel::test
