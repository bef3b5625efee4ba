#pragma once
// The method windows in the program's window registry.

namespace karvel
{

class RegistroFinestre;

// Every method window as its bare frame (caption, combos, ESEGUI disabled).
// The method areas register their own windows afterwards, replacing these.
void registraFinestreMetodi(RegistroFinestre &registro);

} // namespace karvel
