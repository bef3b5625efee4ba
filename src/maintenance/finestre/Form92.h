#pragma once
// Update of the archive from a text archive Archivio.Txt copied into the program folder.

#include "FinestraAggiornamento.h"

namespace karvel
{

class Form92 : public FinestraAggiornamento
{
    Q_OBJECT
public:
    // `aggiornaCaption` rewrites the main window's caption after an update.
    Form92(const CartellaProgramma &cartella, std::function<void()> aggiornaCaption, QWidget *parent = nullptr);

    // The update run of the "AGGIORNA ARCHIVI" button: one run per opening of the window.
    void AggiornaArchivi();
};

} // namespace karvel
