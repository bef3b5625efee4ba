#pragma once
// The program folder: where every data file, "Stampe" and "Sistemi" live.
// Passed to whatever needs a file, so tests can work in a temporary folder.

#include <QString>

namespace karvel
{

class CartellaProgramma
{
public:
    explicit CartellaProgramma(QString radice);

    const QString &radice() const { return radice_; }

    // Path of a file of the folder. Names match regardless of letter case: an
    // existing file with another spelling is found; a new file gets `nome`.
    // `nome` may hold a subfolder ("Stampe/Estrazioni 2026.Txt").
    QString percorso(const QString &nome) const;
    bool esiste(const QString &nome) const;

    // Well-known files.
    static inline const QString Opzioni = QStringLiteral("Karvel00.Dat");
    static inline const QString IndiceEstrazioni = QStringLiteral("Karvel01.Dat");
    static inline const QString Archivio = QStringLiteral("Karvel02.Dat");
    static inline const QString CopiaArchivio = QStringLiteral("Karvel02w.Dat");
    static inline const QString TabellaMesi = QStringLiteral("Karvel03.Dat");
    static inline const QString IndiceAnni = QStringLiteral("Karvel04.Dat");
    static inline const QString StatisticheGruppi = QStringLiteral("Karvel05.Dat");
    static inline const QString StatisticheAmbi = QStringLiteral("Karvel07.Dat");
    static inline const QString ArchivioTesto = QStringLiteral("Archivio.Txt");
    static inline const QString Stampe = QStringLiteral("Stampe");
    static inline const QString Sistemi = QStringLiteral("Sistemi");

private:
    QString radice_;
};

} // namespace karvel
