#pragma once
// Builders for test program folders and small archives.

#include "core/Archivio.h"
#include "core/ArchivioTesto.h"
#include "core/CartellaProgramma.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

namespace karvel::test
{

// A draw: date and the numbers of some wheels (the others are zeros).
// Number in year and ordinal in month are derived by `archivioDi`.
struct Estrazione {
    QString data;                          // "dd/mm/yyyy"
    std::map<int, std::vector<int>> ruote; // wheel -> five numbers
};

// Records with storico, number in year and ordinal in month as the archive keeps them.
Estrazioni archivioDi(const std::vector<Estrazione> &estrazioni);

// `n` weekly draws from 07/01/1939 with numbers drawn from a fixed sequence,
// every traditional wheel filled, NAZIONALE from storico 3897.
Estrazioni archivioSintetico(int n);

// A temporary program folder.
class CartellaTemporanea
{
public:
    CartellaTemporanea();
    const CartellaProgramma &cartella() const { return cartella_; }
    QString percorso(const QString &nome) const { return cartella_.percorso(nome); }
    void scrivi(const QString &nome, const QByteArray &contenuto) const;
    QByteArray leggi(const QString &nome) const;
    // The shipped group file and an empty pair file, ready for a rebuild.
    void preparaStatistiche() const;
    // The six data files of `archivio` written as they are, with no check:
    // for windows tried on small archives that no road in would accept (a
    // first year other than 1939, NAZIONALE numbers from the first draw).
    void preparaArchivio(const Estrazioni &archivio) const;

private:
    QTemporaryDir dir_;
    CartellaProgramma cartella_;
};

// The six data files a change of the archive writes together.
inline const QStringList FileDati = {CartellaProgramma::Archivio,          CartellaProgramma::IndiceEstrazioni,
                                     CartellaProgramma::TabellaMesi,       CartellaProgramma::IndiceAnni,
                                     CartellaProgramma::StatisticheGruppi, CartellaProgramma::StatisticheAmbi};
// Their bytes in a folder, by name.
std::map<QString, QByteArray> contenuti(const CartellaTemporanea &t);
// The text archive of `a`, with the program's version line.
inline QByteArray testoDi(const Estrazioni &a)
{
    return scriviArchivioTesto(a, rigaVersione());
}

// Damage done to a file of a folder, for the tests of damaged folders.
using Danno = std::function<void(const CartellaTemporanea &)>;
// The file's bytes changed by `modifica`.
Danno modificaFile(const QString &nome, std::function<void(QByteArray &)> modifica);
// The file lengthened (with zero bytes, written sparse) or cut to `dimensione` bytes.
Danno dimensioneFile(const QString &nome, qint64 dimensione);
// Every value of group record 1 set next to the largest 32-bit integer.
Danno gruppiAlLimite();

// The real archive shipped with the program.
QByteArray archivioReale();

// A draw of the text archive as a test reads it from the line itself, with
// none of the program's code: the date and the 55 numbers.
struct EstrazioneTesto {
    QString data;
    std::array<int, 55> numeri{}; // wheel w position p (1..5) at 5(w-1)+p-1
    int numero(int ruota, int posizione) const { return numeri[static_cast<std::size_t>(5 * (ruota - 1) + posizione - 1)]; }
};
// The draw lines of a text archive in order (element k is storico k+1).
std::vector<EstrazioneTesto> estrazioniDaTesto(const QByteArray &testo);

} // namespace karvel::test
