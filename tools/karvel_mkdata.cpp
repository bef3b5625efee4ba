// Prepares a program folder from a text archive: copies it in as
// Archivio.Txt, writes the group statistics file with the classic tables and
// rebuilds every archive and statistics file from it. A folder whose data
// files changed since the last layout (the user archived draws in it) is left
// as it is.
//
// usage: karvel_mkdata <text archive> <program folder> <fingerprint file>

#include "maintenance/motore/CartellaPronta.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: karvel_mkdata <text archive> <program folder> <fingerprint file>\n");
        return 2;
    }
    using namespace karvel;
    QString dettaglio;
    const EsitoCartellaPronta esito = preparaCartellaPronta(args[1], CartellaProgramma(args[2]), args[3], &dettaglio);
    std::fprintf(esito == EsitoCartellaPronta::Errore ? stderr : stdout, "%s\n", qPrintable(dettaglio));
    return esito == EsitoCartellaPronta::Errore ? 1 : 0;
}
