/*
 * Sets up the OMBRA TEMPLARE run window on the shared FinestraCorsa. Each run builds a fresh
 * engine from the stored sums, and the work files are cleared before the run's writer is created.
 * A completed run updates the panel's record counts. The panel's six labels are built in the
 * constructor and reached by number through Label6.
 */
#include "Form77.h"

#include "methods/templare/motore/FileLavoroTemplare.h"
#include "methods/templare/motore/OmbraTemplare.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace karvel
{

Form77::Form77(const CartellaProgramma &cartella, QWidget *parent)
    : FinestraCorsa(
          cartella,
          [](const CartellaProgramma &c) {
              // The factory reads the settings record at each run, so sums changed in the dialog
              // apply to the next run.
              return std::make_shared<OmbraTemplare>(
                  intervalloSomme(ParametriMetodo::leggi(c, ParametriMetodo::RecordTemplare), SommePredefiniteTemplare));
          },
          configurazioneCorsa(Metodo::OmbraTemplare, QString()), parent)
{
    // Right of the lower lists, past CHIUDI: the lengths of the clicked lines
    // and the records of the work files, on two lines.
    auto *riquadro = new QWidget(Frame1Shadow());
    auto *righe = new QGridLayout(riquadro);
    righe->setContentsMargins(0, 0, 0, 0);
    righe->setVerticalSpacing(0);
    QLabel **etichette[] = {&label11_, &label15_, &label10_, &label13_, &label14_, &label12_};
    const char *testi[] = {"-", "record salvati nel file.", "0", "-", "-", "0"};
    // Row i / 3, column i % 3: labels 11, 15 and 10 go on the first line and 13, 14 and 12 on the
    // second.
    for (int i = 0; i < 6; ++i) {
        *etichette[i] = new QLabel(QString::fromLatin1(testi[i]), riquadro);
        righe->addWidget(*etichette[i], i / 3, i % 3);
    }
    // A click on a line: its length (the case lines, then each list of hits).
    lunghezzaRigaSelezionata({ListaCorsa::Casi, ListaCorsa::Sequenza}, ListaCorsa::Casi, label10_);
    // label12_ shows the length of a clicked line from either the hits list or the positive-cases
    // list.
    lunghezzaRigaSelezionata({ListaCorsa::AmbateSortite}, ListaCorsa::AmbateSortite, label12_);
    lunghezzaRigaSelezionata({ListaCorsa::CasiPositivi}, ListaCorsa::CasiPositivi, label12_);
    // The panel is placed only when Frame1's layout is a grid: third row, last column, two rows
    // high.
    if (auto *griglia = qobject_cast<QGridLayout *>(Frame1Shadow()->layout()))
        griglia->addWidget(riquadro, 2, griglia->columnCount() - 1, 2, 1, Qt::AlignTop);
    statoPrimaDeiMesi();
    Command1()->setDefault(true);
}

QLabel *Form77::Label6(int i) const
{
    switch (i) {
    case 10:
        return label10_;
    case 11:
        return label11_;
    case 12:
        return label12_;
    case 13:
        return label13_;
    case 14:
        return label14_;
    case 15:
        return label15_;
    default:
        return nullptr;
    }
}

void Form77::mostraRisultato(const RisultatoRicerca &esito)
{
    FinestraCorsa::mostraRisultato(esito);
    // A run that did not complete leaves the panel as it was.
    if (!esito.completata)
        return;
    // One record of OTAS01.Dat per ambata occurrence, of OTEP01.Dat per positive case.
    const QString salvati = QStringLiteral(" record salvati nel file.");
    label11_->setText(QStringLiteral("0"));
    label13_->setText(QString::number(righe(ListaCorsa::AmbateSortite).size()) + salvati);
    label14_->setText(QString::number(righe(ListaCorsa::CasiPositivi).size()) + salvati);
}

std::shared_ptr<OsservatoreCorsa> Form77::preparaOsservatore(QString *errore)
{
    QString rimasto;
    if (!rimuoviFileLavoroTemplare(cartella(), &rimasto)) {
        *errore = QStringLiteral("Impossibile eliminare il file di lavoro ") + rimasto + QLatin1Char('.');
        return {};
    }
    // When a work file cannot be removed, an empty pointer is returned with the file's name in
    // errore.
    return std::make_shared<ScritturaFileTemplare>(cartella());
}

} // namespace karvel
