// Prepares a program folder from a text archive: copies it in as
// Archivio.Txt, writes the group statistics file with the classic tables and
// rebuilds every archive and statistics file from it.
//
// usage: karvel_mkdata <text archive> <program folder>

#include "core/CartellaProgramma.h"
#include "core/FileRecord.h"
#include "core/GruppiClassici.h"
#include "maintenance/motore/RicostruzioneArchivi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: karvel_mkdata <text archive> <program folder>\n");
        return 2;
    }
    using namespace karvel;
    QDir().mkpath(args[2]);
    const CartellaProgramma cartella(args[2]);
    const QString destinazione = cartella.percorso(CartellaProgramma::ArchivioTesto);
    QFile::remove(destinazione);
    if (!QFile::copy(args[1], destinazione)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(args[1]));
        return 1;
    }
    QFile::setPermissions(destinazione, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    FileRecord gruppi = fileDi<RecordGruppo>(cartella.percorso(CartellaProgramma::StatisticheGruppi));
    FileRecord ambi = fileDi<RecordAmbo>(cartella.percorso(CartellaProgramma::StatisticheAmbi));
    if (!gruppi.scriviTutto(codificaTutti(recordGruppiClassici())) || !ambi.scriviTutto({})) {
        std::fprintf(stderr, "cannot write the statistics files\n");
        return 1;
    }
    const EsitoRicostruzione esito = ricostruisciArchivi(cartella);
    if (!esito.ok()) {
        std::fprintf(stderr, "rebuild failed: %d %s\n", esito.codice, qPrintable(esito.dettaglio));
        return 1;
    }
    std::printf("%d draws in %s\n", esito.estrazioni, qPrintable(cartella.radice()));
    return 0;
}
