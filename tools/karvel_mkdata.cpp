// Prepares a program folder from a text archive: copies it in as
// Archivio.Txt, writes the group statistics file with the classic tables and
// rebuilds every archive and statistics file from it; with a third argument,
// lays out the shipped reduced systems (Karvel08.Dat and its systems files)
// when the folder has no systems index yet.
//
// usage: karvel_mkdata <text archive> <program folder> [<systems text>]

#include "core/CartellaProgramma.h"
#include "core/FileRecord.h"
#include "core/GruppiClassici.h"
#include "maintenance/motore/RicostruzioneArchivi.h"
#include "tables_systems/motore/SistemiRidotti.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 && args.size() != 4) {
        std::fprintf(stderr, "usage: karvel_mkdata <text archive> <program folder> [<systems text>]\n");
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
    if (args.size() == 4 && !cartella.esiste(LibreriaSistemi::NomeIndice)) {
        QFile dati(args[3]);
        const auto sistemi = dati.open(QIODevice::ReadOnly) ? leggiSistemiRidotti(dati.readAll()) : std::nullopt;
        if (!sistemi) {
            std::fprintf(stderr, "cannot read the systems in %s\n", qPrintable(args[3]));
            return 1;
        }
        // An installed folder has "Sistemi": the files go there; otherwise
        // beside the index, where the installation takes them from.
        const bool installato = QFileInfo(cartella.percorso(CartellaProgramma::Sistemi)).isDir();
        QString errore;
        if (!scriviSistemiRidotti(cartella, *sistemi, installato, &errore)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(errore));
            return 1;
        }
        std::printf("%zu systems in %s\n", sistemi->size(), qPrintable(cartella.radice()));
    }
    return 0;
}
