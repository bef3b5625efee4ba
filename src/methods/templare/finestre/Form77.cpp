#include "Form77.h"

#include "methods/templare/motore/FileLavoroTemplare.h"
#include "methods/templare/motore/OmbraTemplare.h"

namespace karvel
{

Form77::Form77(const CartellaProgramma &cartella, QWidget *parent)
    : FinestraCorsa(
          cartella,
          [](const CartellaProgramma &c) {
              return std::make_shared<OmbraTemplare>(
                  intervalloSomme(ParametriMetodo::leggi(c, ParametriMetodo::RecordTemplare), SommePredefiniteTemplare));
          },
          configurazioneCorsa(Metodo::OmbraTemplare, QString()), parent)
{
}

std::shared_ptr<OsservatoreCorsa> Form77::preparaOsservatore(QString *errore)
{
    QString rimasto;
    if (!rimuoviFileLavoroTemplare(cartella(), &rimasto)) {
        *errore = QStringLiteral("Impossibile eliminare il file di lavoro ") + rimasto + QLatin1Char('.');
        return {};
    }
    return std::make_shared<ScritturaFileTemplare>(cartella());
}

} // namespace karvel
