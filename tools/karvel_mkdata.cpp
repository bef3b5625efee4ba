// Prepares a program folder from a text archive: copies it in as
// Archivio.Txt, writes the group statistics file with the classic tables and
// rebuilds every archive and statistics file from it. A folder whose data
// files changed since the last layout (the user archived draws in it), or
// that holds a change under way (a journal or a working file), is left as it
// is. With a fourth argument, lays out the shipped reduced systems
// (Karvel08.Dat and its systems files) when the folder has no systems index
// yet and no change under way, so the user's own systems are never replaced
// either.
//
// usage: karvel_mkdata <text archive> <program folder> <fingerprint file> [<systems text>]

#include "core/ScritturaAtomica.h"
#include "maintenance/motore/CartellaPronta.h"
#include "tables_systems/motore/SistemiRidotti.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 && args.size() != 5) {
        std::fprintf(stderr, "usage: karvel_mkdata <text archive> <program folder> <fingerprint file> [<systems text>]\n");
        return 2;
    }
    using namespace karvel;
    const CartellaProgramma cartella(args[2]);
    QString dettaglio;
    const EsitoCartellaPronta esito = preparaCartellaPronta(args[1], cartella, args[3], &dettaglio);
    std::fprintf(esito == EsitoCartellaPronta::Errore ? stderr : stdout, "%s\n", qPrintable(dettaglio));
    if (esito == EsitoCartellaPronta::Errore)
        return 1;
    // A change under way is the user's: the folder is left whole to the next start.
    if (args.size() == 5 && !cartella.esiste(LibreriaSistemi::NomeIndice) &&
        !ScritturaAtomica::modificaInSospeso(cartella.radice())) {
        QFile dati(args[4]);
        const auto sistemi = dati.open(QIODevice::ReadOnly) ? leggiSistemiRidotti(dati.readAll()) : std::nullopt;
        if (!sistemi) {
            std::fprintf(stderr, "cannot read the systems in %s\n", qPrintable(args[4]));
            return 1;
        }
        // An installed folder has "Sistemi": the files go there; otherwise
        // beside the index, where the installation takes them from.
        const bool installato = QFileInfo(cartella.percorso(CartellaProgramma::Sistemi)).isDir();
        if (const EsitoScrittura e = scriviSistemiRidotti(cartella, *sistemi, installato); !e) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(e.percorso), std::strerror(e.codice));
            return 1;
        }
        std::printf("%zu systems in %s\n", sistemi->size(), qPrintable(cartella.radice()));
    }
    return 0;
}
