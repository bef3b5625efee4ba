#pragma once
// The program's top layer: the one place that knows every area.

namespace karvel
{

class RegistroFinestre;

// Registers the windows of every area in `registro` and keeps that state as
// the registry's start-up state.
void registraFinestreProgramma(RegistroFinestre &registro);

} // namespace karvel
