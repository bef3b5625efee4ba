#pragma once
// A ready program folder for the main window's tests: a small archive with
// its indexes and an installed settings file; and an answering machine for
// the modal windows that the main window shows.

#include "core/Archivio.h"
#include "core/FileRecord.h"
#include "core/Impostazioni.h"
#include "shell/finestre/Form00.h"
#include "support/Fixture.h"
#include "widgets/Form04.h"
#include "widgets/Modale.h"

#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace karvel::test
{

class ProgrammaProva
{
public:
    static constexpr int Estrazioni = 20;

    explicit ProgrammaProva(int estrazioni = Estrazioni, bool installato = true)
    {
        scriviArchivio(archivioSintetico(estrazioni));
        if (installato)
            t.scrivi(CartellaProgramma::Opzioni, QByteArray(1600, '\0'));
    }

    // The archive with its indexes and statistics: a whole folder.
    void scriviArchivio(const karvel::Estrazioni &archivio) const { t.preparaArchivio(archivio); }

    // The archive's records as a downloaded copy would hold them, `piu` more or fewer.
    QByteArray copia(int piu) const
    {
        karvel::Estrazioni a = archivioSintetico(static_cast<int>(contaEstrazioni(t.cartella())) + piu);
        return codificaTutti(a);
    }

    void server(const QString &indirizzo) const { t.scrivi(QStringLiteral("KarvelServer.Txt"), indirizzo.toLatin1() + "\r\n"); }

    Impostazioni impostazioni() const { return Impostazioni(t.cartella()); }

    CartellaTemporanea t;
};

// Downloads fail fast in tests.
inline void limitiBrevi(Form00 &f)
{
    f.parametriScaricamento().inattivitaMs = 400;
    f.parametriScaricamento().totaleMs = 1500;
}

// What a modal window showed, for the checks.
struct Visto {
    QString classe;
    QString caption;
    QStringList righe;    // the notice box's lines, or a message box's text
    QStringList pulsanti; // its visible buttons
};

// Stands in for the user at every modal window: the notice box is answered
// with the next answer of `risposte` (0 when none is left), other windows
// are handed to `altre` (nothing done when it is empty).
class Risponditore
{
public:
    explicit Risponditore(QList<int> risposte = {}, std::function<int(QDialog &)> altre = {})
        : risposte_(std::move(risposte)), altre_(std::move(altre)), interceptore_([this](QDialog &d) { return rispondi(d); })
    {
    }

    const std::vector<Visto> &visti() const { return visti_; }
    QStringList classi() const
    {
        QStringList out;
        for (const Visto &v : visti_)
            out << v.classe;
        return out;
    }

private:
    int rispondi(QDialog &d)
    {
        Visto v;
        v.classe = QString::fromLatin1(d.metaObject()->className()).remove(QStringLiteral("karvel::"));
        v.caption = d.windowTitle();
        if (auto *box = qobject_cast<Form04 *>(&d)) {
            v.righe = box->righe();
            v.pulsanti = box->pulsantiVisibili();
            visti_.push_back(v);
            box->premi(risposte_.isEmpty() ? 0 : risposte_.takeFirst());
            return box->result();
        }
        if (auto *messaggio = qobject_cast<QMessageBox *>(&d))
            v.righe = QStringList{messaggio->text()};
        visti_.push_back(v);
        return altre_ ? altre_(d) : QDialog::Rejected;
    }

    QList<int> risposte_;
    std::function<int(QDialog &)> altre_;
    std::vector<Visto> visti_;
    InterceptoreTemporaneo interceptore_;
};

} // namespace karvel::test
