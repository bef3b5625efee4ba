#include "Aree.h"

#include "maintenance/finestre/FinestreManutenzione.h"
#include "shell/finestre/FinestreShell.h"
#include "statistics/finestre/FinestreStatistiche.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreProgramma(RegistroFinestre &registro)
{
    registraFinestreShell(registro);
    registraFinestreManutenzione(registro);
    registraFinestreStatistiche(registro);
    registro.fissaPredefinite();
}

} // namespace karvel
