#pragma once
// The method windows in the program's window registry: each method area
// registers its own window, under the identifier its row of the method table
// gives (its form number).

#include "core/Metodi.h"
#include "widgets/RegistroFinestre.h"

#include <vector>

namespace karvel
{

// The registry's identifier of a method's window.
constexpr Finestra finestraMetodo(Metodo metodo)
{
    return static_cast<Finestra>(BasePerFinestreMetodi + static_cast<int>(metodo));
}

// The methods of the table whose window `registro` does not hold, in the
// table's order: none once every method area has registered its window.
std::vector<Metodo> metodiSenzaFinestra(const RegistroFinestre &registro);

} // namespace karvel
