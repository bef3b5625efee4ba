/*
 * Builds the main window with a provisional title and size, then sets the title from the archive's
 * last draw when the index holds one.
 */
#include "Form00.h"

#include "CaptionPrincipale.h"

namespace karvel {

Form00::Form00(CartellaProgramma cartella, QWidget *parent) : QMainWindow(parent), cartella_(std::move(cartella))
{
    setWindowTitle(QStringLiteral("Karvel Versione 1.00"));
    resize(1024, 700);
    AggiornaCaptionForm00();
}

void Form00::AggiornaCaptionForm00()
{
    if (const auto caption = captionPrincipale(cartella_))
        setWindowTitle(*caption);
    repaint();
}

}  // namespace karvel
