#pragma once

namespace karvel
{

class RegistroFinestre;
// Form77, OMBRA TEMPLARE.
void registraFinestreTemplare(RegistroFinestre &registro);

} // namespace karvel
