#include "FileLavoroTemplare.h"

#include <QFile>
#include <QSaveFile>

namespace karvel
{

bool rimuoviFileLavoroTemplare(const CartellaProgramma &cartella, QString *rimasto)
{
    for (const QString &nome : FileLavoroTemplare) {
        const QString percorso = cartella.percorso(nome);
        if (QFile::exists(percorso) && !QFile::remove(percorso)) {
            if (rimasto)
                *rimasto = nome;
            return false;
        }
    }
    return true;
}

ScritturaFileTemplare::ScritturaFileTemplare(CartellaProgramma cartella) : cartella_(std::move(cartella))
{
}

void ScritturaFileTemplare::aggiungi(int file, const QString &riga)
{
    const int lunghezza = LunghezzaRecordTemplare[static_cast<std::size_t>(file)];
    QByteArray record = riga.toLatin1().left(lunghezza);
    if (record.size() < lunghezza)
        record.append(QByteArray(lunghezza - record.size(), ' '));
    dati_[static_cast<std::size_t>(file)].append(record);
}

void ScritturaFileTemplare::casiOrdinati(const QStringList &righe)
{
    dati_[0].reserve(static_cast<qsizetype>(righe.size()) * LunghezzaRecordTemplare[0]);
    for (const QString &r : righe)
        aggiungi(0, r);
}

void ScritturaFileTemplare::ambataSortita(const QString &riga)
{
    aggiungi(1, riga);
}

void ScritturaFileTemplare::casoPositivo(const QString &riga)
{
    aggiungi(2, riga);
}

std::optional<QString> ScritturaFileTemplare::concludi()
{
    for (std::size_t i = 0; i < FileLavoroTemplare.size(); ++i) {
        QSaveFile f(cartella_.percorso(FileLavoroTemplare[i]));
        if (!f.open(QIODevice::WriteOnly) || f.write(dati_[i]) != dati_[i].size() || !f.commit())
            return QStringLiteral("Impossibile scrivere il file di lavoro ") + FileLavoroTemplare[i] + QLatin1Char('.');
    }
    return std::nullopt;
}

} // namespace karvel
