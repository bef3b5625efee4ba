#pragma once

namespace karvel
{

class RegistroFinestre;
// Form66, VEnTO.
void registraFinestreVento(RegistroFinestre &registro);

} // namespace karvel
