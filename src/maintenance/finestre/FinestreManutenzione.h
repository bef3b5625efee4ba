#pragma once
// The maintenance windows in the program's window registry.

namespace karvel
{

class RegistroFinestre;

void registraFinestreManutenzione(RegistroFinestre &registro);

} // namespace karvel
