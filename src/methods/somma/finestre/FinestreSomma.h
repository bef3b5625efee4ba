#pragma once

namespace karvel
{

class RegistroFinestre;
// Form75, OMBRA SOMMA.
void registraFinestreSomma(RegistroFinestre &registro);

} // namespace karvel
