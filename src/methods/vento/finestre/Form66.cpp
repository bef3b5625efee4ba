#include "Form66.h"

#include "methods/vento/motore/CorsaVento.h"

namespace karvel
{

Form66::Form66(const CartellaProgramma &cartella, QWidget *parent)
    : FinestraCorsa(
          cartella, [](const CartellaProgramma &) { return std::make_shared<vento::MetodoVento>(); },
          configurazioneCorsa(Metodo::Vento, QString(), pannelloClassi()), parent, pannelloClassi())
{
}

} // namespace karvel
