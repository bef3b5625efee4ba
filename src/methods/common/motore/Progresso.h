#pragma once
// The phases a method's engine tells its Avanzamento as it enters them (the
// status text the window shows); the steps go to Avanzamento::imposta.

#include "core/Avanzamento.h"

#include <QString>

namespace karvel
{

// The phases of a method run, as the status line tells them.
enum class FaseMetodo {
    Ricerca = 1, // "RICERCA IN CORSO....."
    Ordinamento, // "ORDINAMENTO TABELLE IN CORSO....."
    Analisi,     // "ANALISI STORICO IN CORSO....."
};

// The status line of a phase.
inline QString testoFase(FaseMetodo fase)
{
    switch (fase) {
    case FaseMetodo::Ordinamento:
        return QStringLiteral("ORDINAMENTO TABELLE IN CORSO.....");
    case FaseMetodo::Analisi:
        return QStringLiteral("ANALISI STORICO IN CORSO.....");
    case FaseMetodo::Ricerca:
        break;
    }
    return QStringLiteral("RICERCA IN CORSO.....");
}

} // namespace karvel
