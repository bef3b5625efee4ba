#include "Avvio.h"

#include "app/Aree.h"
#include "app/UscitaAlPrimoDisegno.h"
#include "core/BloccoCartella.h"
#include "core/FileSicuro.h"
#include "maintenance/motore/CartellaPronta.h"
#include "shell/finestre/Form00.h"
#include "widgets/Controlli.h"
#include "widgets/Form04.h"
#include "widgets/RegistroFinestre.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>

namespace karvel
{

namespace
{

QString nativo(const QString &percorso)
{
    return QDir::toNativeSeparators(percorso);
}

// What stands in the way of the folder `cartella`: the first entry of its
// path that is there and is not a folder (a file, or a link to nothing or
// to a file). Empty when the folder is there or can be made.
QString ostacolo(const QString &cartella)
{
    const QString pulita = QDir::cleanPath(QDir(cartella).absolutePath());
    QString corrente;
    for (const QString &parte : pulita.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        corrente += QLatin1Char('/') + parte;
        const QFileInfo info(corrente);
        if (info.isSymLink() && !info.exists())
            return corrente; // a link to nothing
        if (!info.exists())
            return {};
        if (!info.isDir())
            return corrente;
    }
    return {};
}

// The cause of a failed write in the data folder: the program's own sentence
// for a missing permission speaks of running it as administrator, which does
// not apply to a folder of the user's.
QString causaCartellaDati(const EsitoScrittura &esito)
{
    if (esito.causa() == CausaErrore::Permesso)
        return QStringLiteral("Permesso negato: l'utente non può scrivere in %1.")
            .arg(nativo(QFileInfo(esito.percorso).absolutePath()));
    return testoCausa(esito);
}

// The user's data folder made when missing; false after a notice of what is
// in the way.
bool preparaCartellaDati(const QString &cartella)
{
    if (const QString intralcio = ostacolo(cartella); !intralcio.isEmpty()) {
        const QFileInfo info(intralcio);
        const QString dove = intralcio == QDir::cleanPath(cartella)
                                 ? QStringLiteral("La cartella dei dati non può essere creata: al suo posto c'è")
                                 : QStringLiteral("La cartella dei dati non può essere creata: nel suo percorso c'è");
        if (info.isSymLink() && !info.exists())
            avviso(nullptr, dove + QStringLiteral(" un collegamento a un percorso che non esiste:"),
                   QStringLiteral("%1 -> %2").arg(nativo(intralcio), info.symLinkTarget()),
                   QStringLiteral("Spostare o rinominare il collegamento (o ricreare la sua destinazione), "
                                  "poi avviare di nuovo Karvel."));
        else
            avviso(nullptr, dove + QStringLiteral(" un file, non una cartella:"), nativo(intralcio),
                   QStringLiteral("Spostare o rinominare il file, poi avviare di nuovo Karvel: la cartella sarà creata."));
        return false;
    }
    if (const EsitoScrittura e = creaCartella(cartella); !e) {
        avviso(nullptr, QStringLiteral("Impossibile creare la cartella dei dati:"), nativo(cartella), causaCartellaDati(e));
        return false;
    }
    return true;
}

// This run's hold on the folder; false after a notice when another program
// holds it, or the hold cannot be made in a folder that takes files.
bool prendiCartella(BloccoCartella &blocco, const QString &cartella)
{
    switch (blocco.prendi()) {
    case BloccoCartella::Esito::Preso:
    case BloccoCartella::Esito::NonScrivibile: // nothing can change there: the load step says so
        return true;
    case BloccoCartella::Esito::GiaAperta: {
        const qint64 processo = blocco.processoProprietario();
        avviso(nullptr, QStringLiteral("Karvel è già aperto su questa cartella:"), nativo(cartella),
               processo > 0
                   ? QStringLiteral("Usare la finestra già aperta (processo %1), oppure chiuderla e riprovare.").arg(processo)
                   : QStringLiteral("Usare la finestra già aperta, oppure chiuderla e riprovare."));
        return false;
    }
    case BloccoCartella::Esito::Errore:
        avviso(
            nullptr, QStringLiteral("Impossibile creare il file %1 nella cartella:").arg(BloccoCartella::NomeFile),
            nativo(cartella),
            causaCartellaDati(EsitoScrittura::fallita(blocco.codiceErrore(), QDir(cartella).filePath(BloccoCartella::NomeFile))));
        return false;
    }
    return false;
}

// The data folder's first fill; false after a notice when it failed.
bool riempiCartellaDati(const QString &eseguibile, const QString &cartella)
{
    EsitoScrittura errore;
    QString dettaglio;
    switch (riempiCartellaUtente(CartellaProgramma(eseguibile), CartellaProgramma(cartella), &errore, &dettaglio)) {
    case EsitoCartellaUtente::GiaPronta:
    case EsitoCartellaUtente::Riempita:
    case EsitoCartellaUtente::RicostruitaDalTesto:
        return true;
    case EsitoCartellaUtente::TestoNonValido:
        avviso(
            nullptr,
            QStringLiteral("Il file %1 della cartella dei dati non può essere utilizzato:").arg(CartellaProgramma::ArchivioTesto),
            dettaglio,
            QStringLiteral("Correggerlo, oppure spostarlo altrove per partire dall'archivio fornito; "
                           "poi avviare di nuovo Karvel."));
        return false;
    case EsitoCartellaUtente::Errore:
        avviso(nullptr, QStringLiteral("Impossibile preparare la cartella dei dati:"), nativo(cartella),
               causaCartellaDati(errore));
        return false;
    }
    return false;
}

} // namespace

void preparaProgramma()
{
    // No organisation: the user's data folder is ~/.local/share/Karvel.
    QApplication::setApplicationName(QStringLiteral("Karvel"));
    QApplication::setFont(QFont(FamigliaTesto, 9));
    registraFinestreProgramma(registroFinestre());
}

int avviaProgramma(const QString &cartellaEseguibile)
{
    const QString cartella = cartellaDelProgramma(QCoreApplication::arguments(), cartellaEseguibile);
    const bool datiUtente = cartella != cartellaEseguibile;
    if (cartella.isEmpty()) {
        avviso(nullptr, QStringLiteral("Il sistema non indica una cartella per i dati dell'utente."),
               QStringLiteral("Avviare Karvel senza l'opzione %1: userà la cartella del programma.").arg(OpzioneCartellaUtente));
        return 1;
    }
    if (datiUtente && !preparaCartellaDati(cartella))
        return 1;
    // Held until the program ends: nothing below runs while another program
    // has the folder, and no other start acts on it meanwhile.
    BloccoCartella blocco(cartella);
    if (!prendiCartella(blocco, cartella))
        return 1;
    const CartellaProgramma programma(cartella);
    recuperaModificaInterrotta(nullptr, programma);
    if (datiUtente && !riempiCartellaDati(cartellaEseguibile, cartella))
        return 1;

    Form00 finestra{programma};
    finestra.impostaDatiUtente(datiUtente);
    if (!finestra.caricamento())
        return 0;
    UscitaAlPrimoDisegno::installaSeRichiesta(finestra);
    finestra.show();
    return QApplication::exec();
}

} // namespace karvel
