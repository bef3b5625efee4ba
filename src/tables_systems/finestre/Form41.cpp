/*
 * Builds the dialog that picks a classic table: a list filled from vociTabelleSelezionabili and
 * two buttons. Every selection change sets codice_ through codiceVoceTabella to the selected
 * line's code, or to -1 when no line is selected. CARICA TABELLA puts that code into a
 * RecordOpzioni under Impostazioni::CodiceTabella and accepts only when impostazioniScritte
 * reports the write succeeded, so after a failed write the dialog stays open.
 */
#include "Form41.h"

#include "ControlliTabelle.h"
#include "core/Impostazioni.h"
#include "tables_systems/motore/TabelleClassiche.h"
#include "widgets/Form04.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace karvel
{

Form41::Form41(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    setWindowTitle(QStringLiteral("Lista tabelle selezionabili:"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *v = new QVBoxLayout(this);
    list1_ = new QListWidget(this);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setFont(fontTesto(10, true));
    list1_->addItems(vociTabelleSelezionabili());
    // The list is tall enough for 13 rows, measured from the first row's height hint, plus 8
    // pixels.
    list1_->setMinimumSize(260, list1_->sizeHintForRow(0) * 13 + 8);
    v->addWidget(list1_);
    auto *h = new QHBoxLayout;
    command1_ = new QPushButton(QStringLiteral("CARICA TABELLA"), this);
    command2_ = new QPushButton(QStringLiteral("ANNULLA"), this);
    for (QPushButton *b : {command1_, command2_}) {
        b->setFont(fontTesto(9, true));
        b->setMinimumSize(120, 32);
        // With autoDefault off, neither button becomes the default when it gets focus, so Enter
        // does not press one.
        b->setAutoDefault(false);
        h->addWidget(b);
    }
    v->addLayout(h);
    // A line picked by a click or the arrow keys; the current line that the
    // list takes with the focus alone picks nothing.
    connect(list1_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> scelte = list1_->selectedItems();
        codice_ = scelte.isEmpty() ? -1 : codiceVoceTabella(list1_->row(scelte.front()));
    });
    connect(command1_, &QPushButton::clicked, this, &Form41::caricaTabella);
    connect(command2_, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog opens with no current row and code -1, so the load button does nothing until a
    // line is really selected.
    list1_->setCurrentRow(-1);
    codice_ = -1;
}

void Form41::caricaTabella()
{
    if (codice_ == -1)
        return;
    RecordOpzioni r;
    // The code goes into the first 16-bit slot; the other fields keep the values of a freshly
    // built RecordOpzioni.
    r.i[0] = static_cast<int16_t>(codice_);
    if (impostazioniScritte(this, Impostazioni(cartella_).scrivi(Impostazioni::CodiceTabella, r)))
        accept();
}

} // namespace karvel
