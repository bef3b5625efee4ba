/*
 * Adds the two STEALTH windows to the window registry, both opened modal, and opens the parameter
 * dialog on a chosen settings record.
 */
#include "FinestreStealth.h"

#include "Form76.h"
#include "FormDlgMetodo76.h"
#include "widgets/FinestreMetodi.h"
#include "widgets/Modale.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreStealth(RegistroFinestre &registro)
{
    registro.registra(finestraMetodo(Metodo::OmbraStealth), aperturaModale<Form76>(), &Form76::staticMetaObject);
    registro.registra(finestraMetodo(Metodo::StealthDiametraleGemella), aperturaModale<Form79>(), &Form79::staticMetaObject);
}

void apriFormDlgMetodo76(int record, const CartellaProgramma &cartella, QWidget *parent)
{
    // The dialog lives on this function's stack, so it must be fully used before mostraModale
    // returns.
    FormDlgMetodo76 dialogo(cartella, record, parent);
    mostraModale(dialogo);
}

} // namespace karvel
