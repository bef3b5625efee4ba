#pragma once
// What the benchmarks share: whole-file reading and writing, a program folder
// ready for a rebuild from the real archive, and a console reporter that
// keeps each benchmark's times (the medians when repetitions are on), so
// that the programs can print their ratios at the end.

#include "core/CartellaProgramma.h"
#include "core/GruppiClassici.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace karvel::bench
{

inline QByteArray leggiFile(const QString &p)
{
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void scriviFile(const QString &p, const QByteArray &b)
{
    QFile f(p);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(b);
}

inline QByteArray testoArchivioReale()
{
    return leggiFile(KARVEL_SOURCE_DIR "/data/Archivio.Txt");
}

// A temporary program folder with the real text archive, the shipped groups
// and an empty pair file: what a complete rebuild needs.
struct CartellaDaRicostruire {
    QTemporaryDir dir;
    CartellaProgramma cartella{dir.path()};
    CartellaDaRicostruire()
    {
        scriviFile(cartella.percorso(CartellaProgramma::ArchivioTesto), testoArchivioReale());
        scriviFile(cartella.percorso(CartellaProgramma::StatisticheGruppi), codificaTutti(recordGruppiClassici()));
        scriviFile(cartella.percorso(CartellaProgramma::StatisticheAmbi), {});
    }
};

class Raccoglitore : public benchmark::ConsoleReporter
{
public:
    struct Tempi {
        double reale = 0, cpu = 0; // per iteration, in the benchmark's unit
        std::map<std::string, double> contatori;
    };
    std::map<std::string, Tempi> tempi; // by benchmark name
    std::vector<std::string> ordine;    // names in the order they ran

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            const std::string nome = r.run_name.function_name;
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name != "median")
                    continue;
                mediane_.insert(nome);
            } else if (mediane_.count(nome)) {
                continue;
            }
            if (!tempi.count(nome))
                ordine.push_back(nome);
            Tempi &t = tempi[nome];
            t = {r.GetAdjustedRealTime(), r.GetAdjustedCPUTime(), {}};
            for (const auto &[chiave, contatore] : r.counters)
                t.contatori[chiave] = contatore.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    std::set<std::string> mediane_;
};

} // namespace karvel::bench
