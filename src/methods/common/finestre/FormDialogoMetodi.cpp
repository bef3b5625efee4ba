/*
 * Builds the method-parameter dialog: one combo for the draw count and two combos for the interval
 * of sums, all filled from the settings record, plus one line per registered method showing its
 * default interval. Methods must register their defaults through registraSommeDialogo before the
 * dialog is built, because the constructor reads the shared map only once. Applica parses the
 * three texts, rewrites only the first three integer fields of the record and closes. A failed
 * parse or write shows a notice and leaves the dialog open.
 */
#include "FormDialogoMetodi.h"

#include "core/ValoreNumerico.h"
#include "methods/common/motore/RigaCaso.h"
#include "widgets/Colori.h"
#include "widgets/CorniceFinestra.h"
#include "widgets/Form04.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>

namespace karvel
{

namespace
{

// An editable combo listing the values da..a in the dialog's three-character text. NoInsert keeps
// typed values out of the list, so currentText is the only place a typed value lives.
QComboBox *combo(int da, int a, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    QStringList voci;
    for (int n = da; n <= a; ++n)
        voci << testoDialogoMetodi(n);
    c->addItems(voci);
    c->setMinimumWidth(70);
    return c;
}

// The methods of the dialog, by record.
std::map<int, SommeDialogo> &sommeDialogo()
{
    // A function-local static, created on first use. Because it is a std::map, the dialog lists
    // the methods by record in ascending order.
    static std::map<int, SommeDialogo> somme;
    return somme;
}

} // namespace

void registraSommeDialogo(const SommeDialogo &somme)
{
    // A second registration for the same record replaces the first.
    sommeDialogo()[somme.record] = somme;
}

QString testoDialogoMetodi(int numero)
{
    return campoNumero(numero, 3);
}

FormDialogoMetodi::FormDialogoMetodi(const CartellaProgramma &cartella, int record, QWidget *parent)
    : QDialog(parent), cartella_(cartella), record_(record)
{
    setObjectName(QStringLiteral("FormDialogoMetodi"));
    QVBoxLayout *colonna = preparaFinestra(this, QStringLiteral("Parametri di analisi metodi"));
    auto *griglia = new QGridLayout;
    colonna->addLayout(griglia);
    combo1_ = combo(1, 52, this);
    combo2_[0] = combo(3, 179, this);
    combo2_[1] = combo(3, 179, this);
    griglia->addWidget(
        new QLabel(QStringLiteral("Numero estrazioni da analizzare successive alla data della previsione: "), this), 0, 0);
    griglia->addWidget(combo1_, 0, 1);
    griglia->addWidget(new QLabel(QStringLiteral("Intervallo sommatorie da utilizzare per la ricerca:"), this), 1, 0);
    griglia->addWidget(combo2_[0], 1, 1);
    griglia->addWidget(combo2_[1], 1, 2);
    int riga = 2;
    for (const auto &[numero, somme] : sommeDialogo())
        griglia->addWidget(new QLabel(QStringLiteral("%1: intervallo %2-%3")
                                          .arg(somme.nome)
                                          .arg(somme.predefinite.minima)
                                          .arg(somme.predefinite.massima),
                                      this),
                           riga++, 0);

    auto *pulsanti = new QHBoxLayout;
    colonna->addLayout(pulsanti);
    applica_ = new QPushButton(QStringLiteral("APPLICA"), this);
    annulla_ = new QPushButton(QStringLiteral("ANNULLA"), this);
    applica_->setDefault(true);
    applica_->setAutoDefault(true);
    pulsanti->addWidget(applica_);
    pulsanti->addWidget(annulla_);
    pulsanti->addStretch(1);
    connect(applica_, &QPushButton::clicked, this, &FormDialogoMetodi::Applica);
    connect(annulla_, &QPushButton::clicked, this, &QDialog::reject);

    const ParametriMetodo p = ParametriMetodo::leggi(cartella_, record_);
    // A record with no stored draw count (0) shows the default " 14", already right-aligned in
    // three characters.
    combo1_->setEditText(p.colpi() == 0 ? QStringLiteral(" 14") : testoDialogoMetodi(p.colpi()));
    IntervalloSomme predefinito;
    if (const auto somme = sommeDialogo().find(record_); somme != sommeDialogo().end())
        predefinito = somme->second.predefinite;
    // When the default minimum is 0, both interval boxes are left blank, whatever the record
    // holds.
    if (predefinito.minima != 0) {
        // A stored first bound of 0 means no interval was ever saved, so both bounds come from the
        // defaults. For example, defaults 10-40 show " 10" and " 40".
        const bool vuoto = p.primo() == 0;
        combo2_[0]->setEditText(testoDialogoMetodi(vuoto ? predefinito.minima : p.primo()));
        combo2_[1]->setEditText(testoDialogoMetodi(vuoto ? predefinito.massima : p.secondo()));
    } else {
        combo2_[0]->setEditText(QString());
        combo2_[1]->setEditText(QString());
    }
}

void FormDialogoMetodi::Applica()
{
    // A draw count that is not above 0 closes the dialog as accepted without writing anything.
    const double colpi = valoreDecimale(combo1_->currentText(), SpaziNumero::Ovunque);
    if (colpi > 0) {
        // Each box must fit a 16-bit field. A single failure aborts the whole write, so the record
        // is never partly updated.
        const std::optional<int> i0 = valoreCampo16(combo1_->currentText());
        const std::optional<int> i1 = valoreCampo16(combo2_[0]->currentText());
        const std::optional<int> i2 = valoreCampo16(combo2_[1]->currentText());
        if (!i0 || !i1 || !i2) {
            avviso(this, QString(), QStringLiteral("Inserire valori compresi tra -32768 e 32767."));
            return;
        }
        // The record is read again so its other fields keep their stored values; only i[0], i[1]
        // and i[2] change.
        ParametriMetodo p = ParametriMetodo::leggi(cartella_, record_);
        p.record.i[0] = static_cast<int16_t>(*i0);
        p.record.i[1] = static_cast<int16_t>(*i1);
        p.record.i[2] = static_cast<int16_t>(*i2);
        if (!p.scrivi(cartella_, record_)) {
            avviso(this, QString(), QStringLiteral("Impossibile scrivere il file delle impostazioni."));
            return;
        }
    }
    accept();
}

} // namespace karvel
