/*
 * Window that updates the archive from the text archive in the program folder. It shows that
 * file's last date with instructions, and its button runs aggiornaDaArchivioTesto and passes the
 * result to mostraEsito.
 */
#include "Form92.h"

#include <QPushButton>

namespace karvel
{

Form92::Form92(const CartellaProgramma &cartella, std::function<void()> aggiornaCaption, QWidget *parent)
    : FinestraAggiornamento(cartella, std::move(aggiornaCaption), parent)
{
    setWindowTitle(QStringLiteral("Aggiornamento automatico archivi da file"));
    caricaTesti(QStringLiteral("Il file ARCHIVIO.TXT presente nella cartella di lavoro è aggiornato al: "),
                dataUltimaArchivioTesto(cartella_),
                QStringLiteral("Per eseguire l'aggiornamento automatico degli archivi è sufficiente scaricare dal sito "
                               "web la versione aggiornata del file ARCHIVIO.TXT e copiarlo nella cartella di lavoro di "
                               "Karvel ed avviare la procedura con il comando AGGIORNA ARCHIVI.\n"));
    connect(Command1(), &QPushButton::clicked, this, [this] { AggiornaArchivi(); });
    resize(sizeHint().expandedTo(QSize(820, 560)));
}

void Form92::AggiornaArchivi()
{
    // Refuses a second run while one is still in progress.
    if (inCorso_)
        return;
    // The button is disabled before the run and never enabled again, so each opening of the window
    // allows a single update, whatever its outcome.
    Command1()->setEnabled(false);
    inCorso_ = true;
    const EsitoAggiornamento esito = aggiornaDaArchivioTesto(cartella_);
    inCorso_ = false;
    mostraEsito(esito, QStringLiteral("Aggiornamento completato correttamente."), true);
}

} // namespace karvel
