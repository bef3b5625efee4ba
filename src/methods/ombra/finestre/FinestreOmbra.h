#pragma once
// The OMBRA window in the program's window registry.

namespace karvel
{

class RegistroFinestre;

void registraFinestreOmbra(RegistroFinestre &registro);

} // namespace karvel
