/*
 * Builds the parameter dialog for one settings record. The constructor lays out the colpi combo
 * and two addend combos, plus a group of two options whose visibility and starting choice come
 * from the record. It then fills the fields through testiDialogo76. APPLICA reads the record
 * again, lets applicaDialogo76 check the texts and build the new record, and writes it before
 * closing. A rejection or a failed write keeps the dialog open.
 */
#include "FormDlgMetodo76.h"

#include "core/Impostazioni.h"
#include "methods/common/motore/RigaCaso.h"
#include "methods/stealth/motore/DialogoStealth.h"
#include "widgets/Controlli.h"
#include "widgets/CorniceFinestra.h"
#include "widgets/Form04.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace karvel
{

namespace
{

// The combos are editable but never add typed text to their list, so currentText can hold a value
// the list lacks; applicaDialogo76 is what checks it.
QComboBox *comboNumeri(int massimo, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFont(fontFisso(10));
    QStringList voci;
    for (int n = 1; n <= massimo; ++n)
        voci << campoNumero(n, 3);
    combo->addItems(voci);
    combo->setFixedWidth(80);
    return combo;
}

} // namespace

FormDlgMetodo76::FormDlgMetodo76(const CartellaProgramma &cartella, int pMetodoInCorso, QWidget *parent)
    : QDialog(parent), cartella_(cartella), record_(pMetodoInCorso)
{
    setObjectName(QStringLiteral("FormDlgMetodo76"));
    auto *layout = preparaFinestra(this, QStringLiteral("Parametri di analisi metodi"));

    auto *griglia = new QGridLayout;
    griglia->setHorizontalSpacing(10);
    const QString etichette[3] = {QStringLiteral("Numero estrazioni da analizzare successive alla data della previsione: "),
                                  QStringLiteral("Primo addendo:"), QStringLiteral("Secondo addendo:")};
    // Colpi range over 1..52 in the list, and each addend over 1..90.
    combo1_ = comboNumeri(52, this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    for (int i = 0; i < 2; ++i) {
        combo2_[static_cast<std::size_t>(i)] = comboNumeri(90, this);
        combo2_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Combo2_%1").arg(i));
    }
    QComboBox *combo[3] = {combo1_, combo2_[0], combo2_[1]};
    for (int r = 0; r < 3; ++r) {
        auto *etichetta = etichettaTesto(etichette[r], this);
        etichetta->setObjectName(QStringLiteral("Label1_%1").arg(r));
        griglia->addWidget(etichetta, r, 0, Qt::AlignRight);
        griglia->addWidget(combo[r], r, 1);
    }
    layout->addLayout(griglia);

    frame_ = new QGroupBox(QStringLiteral("Selezione dei casi da giocare con il metodo OMBRA REALE"), this);
    frame_->setObjectName(QStringLiteral("FrameOptFrm78"));
    auto *opzioni = new QVBoxLayout(frame_);
    const QString testiOpzioni[2] = {QStringLiteral("Nessuna limitazione: tutte le giocate sono prese in considerazione"),
                                     QStringLiteral("Limita i casi ad uno per tutti e 90 numeri spia")};
    for (int i = 0; i < 2; ++i) {
        auto *o = new QRadioButton(testiOpzioni[i], frame_);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // selezione_ changes only on a click. Until then it keeps the value read from the record.
        connect(o, &QRadioButton::clicked, this, [this, i] { selezione_ = i; });
        opzioni->addWidget(o);
        option1_[static_cast<std::size_t>(i)] = o;
    }
    layout->addWidget(frame_);

    auto *pulsanti = new QHBoxLayout;
    command1_ = new QPushButton(QStringLiteral("APPLICA"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setDefault(true);
    command2_ = new QPushButton(QStringLiteral("ANNULLA"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    // With auto-default off, Enter triggers APPLICA instead of ANNULLA.
    command2_->setAutoDefault(false);
    for (QPushButton *p : {command1_, command2_}) {
        p->setMinimumSize(140, 30);
        pulsanti->addWidget(p);
    }
    layout->addLayout(pulsanti);
    connect(command1_, &QPushButton::clicked, this, &FormDlgMetodo76::applica);
    connect(command2_, &QPushButton::clicked, this, &QDialog::reject);

    // The fields are filled only after every widget exists, because the text and option setters
    // need them.
    const TestiDialogo76 testi = testiDialogo76(Impostazioni(cartella_).leggi(record_), record_);
    combo1_->setEditText(testi.colpi);
    combo2_[0]->setEditText(testi.primo);
    combo2_[1]->setEditText(testi.secondo);
    // The option group is hidden for records where testiDialogo76 says the selection does not
    // apply, but selezione_ is still loaded and passed to applicaDialogo76.
    frame_->setVisible(testi.selezioneVisibile);
    selezione_ = testi.selezione;
    // testi.selezione indexes option1_, so it must be 0 or 1.
    option1_[static_cast<std::size_t>(selezione_)]->setChecked(true);
}

void FormDlgMetodo76::applica()
{
    Impostazioni impostazioni(cartella_);
    // The record is read again at apply time, so fields the dialog does not show keep their stored
    // values when the whole record is written.
    const EsitoDialogo76 esito = applicaDialogo76(impostazioni.leggi(record_), combo1_->currentText(), combo2_[0]->currentText(),
                                                  combo2_[1]->currentText(), selezione_);
    if (esito.rifiuto) {
        avviso(this, {}, esito.rifiuto->messaggio);
        // The rejected field gets focus and its text is selected for retyping. The dialog stays
        // open.
        QComboBox *campo = esito.rifiuto->campo == CampoDialogo76::Colpi          ? combo1_
                           : esito.rifiuto->campo == CampoDialogo76::PrimoAddendo ? combo2_[0]
                                                                                  : combo2_[1];
        campo->setFocus();
        campo->lineEdit()->selectAll();
        return;
    }
    // Without a new record there is nothing to write, and the dialog still closes as accepted.
    if (esito.record && !impostazioni.scrivi(record_, *esito.record)) {
        avviso(this, {}, QStringLiteral("Impossibile salvare i parametri nel file delle impostazioni."));
        return;
    }
    accept();
}

} // namespace karvel
