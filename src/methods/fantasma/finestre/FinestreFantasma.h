#pragma once
// The FANTASMA window in the program's window registry.

namespace karvel
{

class RegistroFinestre;

void registraFinestreFantasma(RegistroFinestre &registro);

} // namespace karvel
