#include "FinestreOmbra.h"

#include "Form70.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreOmbra(RegistroFinestre &registro)
{
    registro.registra(Finestra::Form70, aperturaModale<Form70>(), &Form70::staticMetaObject);
}

} // namespace karvel
