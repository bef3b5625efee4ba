#include "FinestreStealth.h"

#include "Form76.h"
#include "FormDlgMetodo76.h"
#include "widgets/Modale.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreStealth(RegistroFinestre &registro)
{
    registro.registra(Finestra::Form76, aperturaModale<Form76>(), &Form76::staticMetaObject);
    registro.registra(Finestra::Form79, aperturaModale<Form79>(), &Form79::staticMetaObject);
}

void apriFormDlgMetodo76(int record, const CartellaProgramma &cartella, QWidget *parent)
{
    FormDlgMetodo76 dialogo(cartella, record, parent);
    mostraModale(dialogo);
}

} // namespace karvel
