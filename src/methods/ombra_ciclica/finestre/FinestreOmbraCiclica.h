#pragma once
// The OMBRA CICLICA window in the program's window registry.

namespace karvel
{

class RegistroFinestre;

void registraFinestreOmbraCiclica(RegistroFinestre &registro);

} // namespace karvel
