#pragma once
// The windows of the shell in the program's window registry.

namespace karvel
{

class RegistroFinestre;

void registraFinestreShell(RegistroFinestre &registro);

} // namespace karvel
