#pragma once
// The three work files of OMBRA TEMPLARE in the program folder, fixed records
// with no header and no terminator: OTCT01.Dat the case lines in date order
// (42 bytes), OTAS01.Dat the ambata hits (20 bytes), OTEP01.Dat the positive
// cases (22 bytes). They are removed when a run that passed its checks
// starts, and hold the records of the last run until the next one.

#include "core/CartellaProgramma.h"
#include "methods/common/motore/CorsaMetodo.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace karvel
{

inline const std::array<QString, 3> FileLavoroTemplare = {QStringLiteral("OTCT01.Dat"), QStringLiteral("OTAS01.Dat"),
                                                          QStringLiteral("OTEP01.Dat")};
inline constexpr std::array<int, 3> LunghezzaRecordTemplare = {42, 20, 22};

// Removes the three files; false, with the name of the one left, when one cannot be removed.
bool rimuoviFileLavoroTemplare(const CartellaProgramma &cartella, QString *rimasto);

// Collects the records of a run and writes the three files when it ends, as
// one set (the journaled commit): a crash or a failed write leaves all three
// of the run or none of them.
class ScritturaFileTemplare : public OsservatoreCorsa
{
public:
    explicit ScritturaFileTemplare(CartellaProgramma cartella);

    void casiOrdinati(const QStringList &righe) override;
    void ambataSortita(const QString &riga) override;
    void casoPositivo(const QString &riga) override;
    std::optional<QString> concludi() override;

    const QByteArray &contenuto(int file) const { return dati_[static_cast<std::size_t>(file)]; }

private:
    void aggiungi(int file, const QString &riga);

    CartellaProgramma cartella_;
    std::array<QByteArray, 3> dati_;
};

} // namespace karvel
