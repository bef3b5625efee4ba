#include "Form75.h"

#include "methods/somma/motore/OmbraSomma.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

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
    // A click on a case line writes its length over the panel's first caption.
    lunghezzaRigaSelezionata({ListaCorsa::Casi, ListaCorsa::Sequenza}, ListaCorsa::Casi, didascalia(ListaCorsa::Casi));
    statoPrimaDeiMesi();
    Command1()->setDefault(true);
}

} // namespace karvel
