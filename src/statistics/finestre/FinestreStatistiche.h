#pragma once
// The statistics windows in the program's window registry.

namespace karvel
{

class RegistroFinestre;

void registraFinestreStatistiche(RegistroFinestre &registro);

} // namespace karvel
