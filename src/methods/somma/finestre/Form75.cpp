#include "Form75.h"

#include "methods/somma/motore/OmbraSomma.h"

namespace karvel
{

Form75::Form75(const CartellaProgramma &cartella, QWidget *parent)
    : FinestraCorsa(
          cartella,
          [](const CartellaProgramma &c) {
              return std::make_shared<OmbraSomma>(
                  intervalloSomme(ParametriMetodo::leggi(c, ParametriMetodo::RecordSomma), SommePredefiniteSomma));
          },
          configurazioneCorsa(Metodo::OmbraSomma, QString()), parent)
{
}

} // namespace karvel
