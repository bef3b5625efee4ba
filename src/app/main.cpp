#include "app/Aree.h"
#include "app/UscitaAlPrimoDisegno.h"
#include "maintenance/motore/CartellaPronta.h"
#include "shell/finestre/Form00.h"
#include "widgets/Controlli.h"
#include "widgets/Form04.h"
#include "widgets/RegistroFinestre.h"

#include <QApplication>
#include <QDir>
#include <QFont>

namespace
{

// The program folder of this run: the executable's own folder, or with
// --cartella-utente the user's data folder, filled from the executable's
// folder on the first start. Empty when it cannot be used (after a notice).
QString cartellaDiLavoro()
{
    using namespace karvel;
    const QString eseguibile = QCoreApplication::applicationDirPath();
    const QString cartella = cartellaDelProgramma(QCoreApplication::arguments(), eseguibile);
    if (cartella == eseguibile)
        return cartella;
    if (cartella.isEmpty()) {
        avviso(nullptr, QStringLiteral("Il sistema non indica una cartella per i dati dell'utente."),
               QStringLiteral("Avviare Karvel senza l'opzione %1: userà la cartella del programma.").arg(OpzioneCartellaUtente));
        return {};
    }
    EsitoScrittura errore;
    if (riempiCartellaUtente(CartellaProgramma(eseguibile), CartellaProgramma(cartella), &errore) ==
        EsitoCartellaUtente::Errore) {
        avviso(nullptr, QStringLiteral("Impossibile preparare la cartella dei dati:"), QDir::toNativeSeparators(cartella),
               testoCausa(errore));
        return {};
    }
    return cartella;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // No organisation: the user's data folder is ~/.local/share/Karvel.
    QApplication::setApplicationName(QStringLiteral("Karvel"));
    QApplication::setFont(QFont(karvel::FamigliaTesto, 9));
    karvel::registraFinestreProgramma(karvel::registroFinestre());
    const QString cartella = cartellaDiLavoro();
    if (cartella.isEmpty())
        return 1;
    karvel::Form00 finestra{karvel::CartellaProgramma(cartella)};
    if (!finestra.caricamento())
        return 0;
    karvel::UscitaAlPrimoDisegno::installaSeRichiesta(finestra);
    finestra.show();
    return QApplication::exec();
}
