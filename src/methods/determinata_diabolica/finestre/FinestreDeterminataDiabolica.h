#pragma once
// The OMBRA DETERMINATA DIABOLICA window in the program's window registry.

namespace karvel
{

class RegistroFinestre;

void registraFinestreDeterminataDiabolica(RegistroFinestre &registro);

} // namespace karvel
