#pragma once
// Helpers of the method window tests: a program folder holding an archive, a
// stand-in text editor, and waiting for the end of a run (the stand-in user
// of the modal windows is the shared UtenteFinto).

#include "core/Archivio.h"
#include "core/Impostazioni.h"
#include "methods/common/finestre/FinestraMetodo.h"
#include "support/Fixture.h"
#include "support/UtenteFinto.h"
#include "widgets/ApriInNotepad.h"
#include "widgets/Form04.h"
#include "widgets/Modale.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QUrl>
#include <gtest/gtest.h>
#include <vector>

namespace karvel::test
{

// The draw archive and the settings file as the installation leaves it (100 records of zeros).
inline void preparaCartellaMetodi(const CartellaTemporanea &t, const Estrazioni &a)
{
    t.scrivi(CartellaProgramma::Archivio, codificaTutti(a));
    t.scrivi(CartellaProgramma::Opzioni, QByteArray(16 * 100, '\0'));
}

// Stands in for the desktop's opener of text files; records the files opened.
class EditoreMetodi
{
public:
    explicit EditoreMetodi(bool riesce = true)
    {
        impostaApertoreDesktop([this, riesce](const QUrl &u) {
            aperti.push_back(u.toLocalFile());
            return riesce;
        });
    }
    ~EditoreMetodi() { impostaApertoreDesktop({}); }
    std::vector<QString> aperti;
};

// Every text the status line Text3 of a window takes while this lives.
class TestiStato
{
public:
    explicit TestiStato(FinestraMetodo &f)
    {
        QObject::connect(f.Text3(), &QLineEdit::textChanged, &contesto_, [this](const QString &s) { testi << s; });
    }
    QStringList testi;

private:
    QObject contesto_; // ends the connection with this object
};

// Presses ESEGUI and waits for the run to end.
// Writes settings record `n` with the values `valori`.
inline void scriviRecord(const CartellaTemporanea &t, int n, std::array<int16_t, 8> valori)
{
    RecordOpzioni r;
    r.i = valori;
    ASSERT_TRUE(Impostazioni(t.cartella()).scrivi(n, r));
}

inline bool eseguiEAttendi(FinestraMetodo &f)
{
    QSignalSpy fine(&f, &FinestraMetodo::ricercaTerminata);
    f.EseguiRicerca();
    if (!f.ricercaInCorso())
        return false;
    return fine.wait(60000);
}

} // namespace karvel::test
