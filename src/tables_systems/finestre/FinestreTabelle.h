#pragma once
// The table windows in the program's window registry.

namespace karvel
{

class RegistroFinestre;

void registraFinestreTabelle(RegistroFinestre &registro);

} // namespace karvel
