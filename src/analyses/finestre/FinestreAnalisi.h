#pragma once
// The number-analysis windows in the program's window registry.

namespace karvel
{

class RegistroFinestre;

void registraFinestreAnalisi(RegistroFinestre &registro);

} // namespace karvel
