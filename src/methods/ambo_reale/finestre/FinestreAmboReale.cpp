#include "FinestreAmboReale.h"

#include "Form78.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreAmboReale(RegistroFinestre &registro)
{
    registro.registra(Finestra::Form78, aperturaModale<Form78>(), &Form78::staticMetaObject);
    registro.registra(Finestra::Form71, aperturaModale<Form71>(), &Form71::staticMetaObject);
}

} // namespace karvel
