#include "FinestreStealth.h"

#include "FormDlgMetodo76.h"
#include "widgets/Modale.h"

namespace karvel
{

void apriFormDlgMetodo76(int record, const CartellaProgramma &cartella, QWidget *parent)
{
    FormDlgMetodo76 dialogo(cartella, record, parent);
    mostraModale(dialogo);
}

} // namespace karvel
