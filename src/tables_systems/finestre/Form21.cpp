/*
 * Shows the sequences of the system named in the settings record of the selected system and checks
 * whether they cover every ambo, terno or quaderna of its positions. The constructor builds the
 * layout, loads the system record and its sequences, lists each sequence as text in List6 and
 * keeps its non-zero cells in sequenze_. controlla runs verificaIntegrita over sequenze_ into
 * esito_, and OrdinaVettore sorts esito_ in place. ModelloIntegrita only points at esito_, so each
 * change to esito_ is bracketed by detaching the model and attaching it again.
 */
#include "Form21.h"

#include "core/Dominio.h"
#include "core/Impostazioni.h"
#include "widgets/Controlli.h"
#include "widgets/CorniceFinestra.h"
#include "widgets/Form04.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace karvel
{

// The result lines, rendered only as they are shown.
class ModelloIntegrita : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;
    // Resets the model so that List1 rereads everything; the pointer is not owned, so the result
    // must outlive the model or be replaced first by imposta(nullptr).
    void imposta(const EsitoIntegrita *esito)
    {
        beginResetModel();
        esito_ = esito;
        endResetModel();
    }
    int rowCount(const QModelIndex &genitore = {}) const override
    {
        // A flat list: a valid parent index has no children, and with no result attached there are
        // no rows.
        return genitore.isValid() || !esito_ ? 0 : static_cast<int>(esito_->righe.size());
    }
    QVariant data(const QModelIndex &indice, int ruolo) const override
    {
        // Only the display text is served, and rows beyond the result are empty, so a stale index
        // after a reset yields nothing.
        if (ruolo != Qt::DisplayRole || !esito_ || indice.row() >= rowCount())
            return {};
        // The line text depends on k, the order of the check, as well as on the row itself.
        return rigaIntegrita(esito_->k, esito_->righe[static_cast<std::size_t>(indice.row())]);
    }

private:
    // In Form21 this is either null or the address of Form21::esito_.
    const EsitoIntegrita *esito_ = nullptr;
};

Form21::Form21(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    QVBoxLayout *colonna = preparaFinestra(this, QStringLiteral("Mostra sequenze del sistema"));
    auto *alto = new QHBoxLayout;
    auto *selezionato = riquadroStatistiche(QStringLiteral("Sistema selezionato:"), this);
    auto *vs = new QVBoxLayout(selezionato);
    // Label1_0 holds the system title in a bold fixed font, set once the record is read.
    label1_[0] = etichettaTesto(QString(), selezionato, true, 10);
    label1_[0]->setObjectName(QStringLiteral("Label1_0"));
    label1_[0]->setFont(fontFisso(10, true));
    vs->addWidget(label1_[0]);
    auto *rs = new QHBoxLayout;
    rs->addWidget(etichettaTesto(QStringLiteral("Sequenze inserite: "), selezionato, true));
    label3_ = etichettaTesto(QString(), selezionato, true);
    label3_->setObjectName(QStringLiteral("Label3"));
    rs->addWidget(label3_);
    rs->addStretch();
    vs->addLayout(rs);
    alto->addWidget(selezionato, 1);
    auto *note = riquadroStatistiche(QStringLiteral("Note:"), this);
    auto *vn = new QVBoxLayout(note);
    label1_[1] = etichettaTesto(QString(), note);
    label1_[1]->setObjectName(QStringLiteral("Label1_1"));
    label1_[1]->setWordWrap(true);
    vn->addWidget(label1_[1]);
    alto->addWidget(note, 1);
    colonna->addLayout(alto);

    list6_ = new QListWidget(this);
    list6_->setObjectName(QStringLiteral("List6"));
    list6_->setFont(fontFisso(9));
    list6_->setMinimumHeight(150);
    colonna->addWidget(list6_, 1);

    auto *basso = new QHBoxLayout;
    auto *sinistra = new QVBoxLayout;
    auto *garanzia = riquadroStatistiche(QStringLiteral("Tipo garanzia:"), this);
    auto *vg = new QVBoxLayout(garanzia);
    auto *gruppo = new QButtonGroup(this);
    static const char *const nomi[3] = {"Ambo", "Terno", "Quaderna"};
    // Button ids 2 to 4 equal the order k of the check, and option1_ is indexed by k, so its slots
    // 0 and 1 stay null.
    for (int i = 2; i <= 4; ++i) {
        auto *o = new QRadioButton(QString::fromLatin1(nomi[i - 2]), garanzia);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        o->setFont(fontTesto(9, true));
        gruppo->addButton(o, i);
        option1_[static_cast<std::size_t>(i)] = o;
        vg->addWidget(o);
        // Clicking an order runs the check at once with that k.
        connect(o, &QRadioButton::clicked, this, [this, i] {
            label2_[1]->setText(QStringLiteral("Ricerca in corso......"));
            controlla(i);
        });
    }
    // Ambo is always available; Terno and Quaderna stay disabled until the system's guarantee code
    // allows them.
    option1_[2]->setChecked(true);
    option1_[3]->setEnabled(false);
    option1_[4]->setEnabled(false);
    sinistra->addWidget(garanzia);
    command2_ = pulsanteComando(QStringLiteral("CONTROLLO INTEGRITA'"), this, 190, 32);
    command2_->setObjectName(QStringLiteral("Command2"));
    sinistra->addWidget(command2_);
    auto *righe = new QHBoxLayout;
    label4_[0] = etichettaTesto(QStringLiteral("Righe:"), this, true);
    // Label4_1 is updated only by checks with k above 2.
    label4_[1] = etichettaTesto(QStringLiteral("0"), this, true);
    label4_[1]->setObjectName(QStringLiteral("Label4_1"));
    righe->addWidget(label4_[0]);
    righe->addWidget(label4_[1]);
    righe->addStretch();
    sinistra->addLayout(righe);
    auto *messaggio = riquadroStatistiche(QStringLiteral("Note:"), this);
    auto *vm = new QVBoxLayout(messaggio);
    label2_[1] = etichettaTesto(QString(), messaggio, true);
    label2_[1]->setObjectName(QStringLiteral("Label2_1"));
    label2_[1]->setWordWrap(true);
    label2_[1]->setMinimumWidth(190);
    vm->addWidget(label2_[1]);
    sinistra->addWidget(messaggio);
    sinistra->addStretch();
    command1_ = pulsanteComando(QStringLiteral("&FINE"), this, 190, 32);
    command1_->setObjectName(QStringLiteral("Command1"));
    sinistra->addWidget(command1_);
    basso->addLayout(sinistra);

    auto *risultati = new QVBoxLayout;
    auto *ordina = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        cmdOrdina1_[static_cast<std::size_t>(i)] = pulsanteComando(QStringLiteral("▲▼"), this, 40, 24);
        cmdOrdina1_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("CmdOrdina1_%1").arg(i));
        cmdOrdina1_[static_cast<std::size_t>(i)]->setFont(fontFisso(9, true));
        // Button 0 sorts by ordinal and button 1 by frequency, each keeping its own direction.
        connect(cmdOrdina1_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { OrdinaVettore(i); });
    }
    cmdOrdina1_[0]->setToolTip(QStringLiteral("Ordina per numero d'ordine"));
    cmdOrdina1_[1]->setToolTip(QStringLiteral("Ordina per frequenza"));
    ordina->addWidget(cmdOrdina1_[0]);
    ordina->addStretch();
    ordina->addWidget(cmdOrdina1_[1]);
    risultati->addLayout(ordina);
    list1_ = new QListView(this);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setFont(fontFisso(9));
    list1_->setUniformItemSizes(true);
    list1_->setMinimumSize(380, 230);
    modello_ = new ModelloIntegrita(this);
    list1_->setModel(modello_);
    risultati->addWidget(list1_, 1);
    basso->addLayout(risultati, 1);
    colonna->addLayout(basso, 2);

    // The CONTROLLO INTEGRITA' button always checks ambi (k = 2), whatever order is selected.
    connect(command2_, &QPushButton::clicked, this, [this] { controlla(2); });
    connect(command1_, &QPushButton::clicked, this, &QDialog::accept);

    // The system and its sequences.
    const LibreriaSistemi libreria(cartella_);
    // The first integer of the settings record is the id of the selected system.
    const int id = Impostazioni(cartella_).leggi(RecordSistemaSelezionato).i[0];
    const std::optional<RecordSistema> r = libreria.leggiSistema(id);
    // Without a record, the dialog stays empty and the check button is disabled.
    if (!r) {
        avviso(this, QStringLiteral("Il sistema selezionato non si trova nell'indice dei sistemi."));
        command2_->setEnabled(false);
        return;
    }
    record_ = *r;
    label1_[0]->setText(record_.titoloTesto());
    const SequenzeSistema letto = libreria.leggiSequenze(id);
    // A damaged file still yields the whole records that could be read, and these are shown.
    if (letto.stato == StatoFile::Rovinato)
        avviso(this, QStringLiteral("Il file delle sequenze del sistema è rovinato:"),
               QStringLiteral("si mostrano le sequenze intere."));
    QStringList righe6;
    for (std::size_t i = 0; i < letto.records.size(); ++i) {
        const SequenzaSistema &s = letto.records[i];
        // For the third sequence the line begins "Sequenza n°   3:".
        QString riga = QStringLiteral("Sequenza n°") + QString::number(i + 1).rightJustified(4) + QLatin1Char(':');
        std::vector<int> valori;
        for (int j = 0; j < SequenzaSistema::Celle; ++j) {
            // Each cell is shown as the two raw characters stored for it, while a cell with value
            // 0 is treated as empty and left out of the values used by the check.
            riga += QLatin1Char(' ') + QString::fromLatin1(s.posizioni.mid(2 * j, 2));
            if (const int v = s.cella(j); v != 0)
                valori.push_back(v);
        }
        righe6 << riga;
        sequenze_.push_back(valori);
    }
    list6_->addItems(righe6);
    label3_->setText(QStringLiteral(" %1").arg(letto.records.size()));
    // statoSequenze 0 means the stored count matches the planned one, 1 means more, any other
    // value means fewer.
    label1_[1]->setText(record_.statoSequenze == 0 ? QString()
                        : record_.statoSequenze == 1
                            ? QStringLiteral("Il numero di sequenze archiviate è superiore al numero di sequenze previste.")
                            : QStringLiteral("Il numero di sequenze archiviate è inferiore al numero di sequenze previste."));
    // A guarantee code of 3 enables Terno only; 4 enables both Terno and Quaderna.
    const int g = record_.codiceGaranzia();
    option1_[3]->setEnabled(g >= 3);
    option1_[4]->setEnabled(g >= 4);
}

void Form21::controlla(int k)
{
    label2_[1]->setText(QStringLiteral("Ricerca in corso......"));
    // The model is detached before esito_ is overwritten, so List1 never reads a result being
    // replaced.
    modello_->imposta(nullptr);
    // The result is cleared and the model stays detached, so List1 shows no rows.
    if (record_.quantitaNumeri > NumeroMassimo) {
        // Only a damaged index names such a system: the manager lists 1 to 90 numbers.
        esito_ = EsitoIntegrita{};
        label2_[1]->setText(QStringLiteral("Il sistema ha più di 90 numeri: controllo non eseguito."));
        impostaTesto(label2_[1], colori::Rosso);
        return;
    }
    // The check receives the count of numbers in play, the order k and the non-zero cells of each
    // sequence.
    esito_ = verificaIntegrita(record_.quantitaNumeri, k, sequenze_);
    modello_->imposta(&esito_);
    // For ambi the row label keeps whatever it showed before.
    if (k > 2)
        label4_[1]->setText(QString::number(esito_.righe.size()));
    if (esito_.integro) {
        label2_[1]->setText(QStringLiteral("Sistema integro, tutte le combinazioni sono presenti!"));
        impostaTesto(label2_[1], palette().color(QPalette::ButtonText));
    } else {
        label2_[1]->setText(QStringLiteral("Mancano delle combinazioni di gioco!"));
        impostaTesto(label2_[1], colori::Rosso);
    }
}

void Form21::OrdinaVettore(int i)
{
    // Nothing to sort until a check has produced rows.
    if (esito_.righe.empty())
        return;
    bool &discendente = discendente_[static_cast<std::size_t>(i)];
    // Each button flips its own direction; the first press sorts descending, since discendente_
    // starts false.
    discendente = !discendente;
    // Detaching during the in-place sort keeps the view from reading rows as they move.
    modello_->imposta(nullptr);
    ordinaIntegrita(esito_, i == 0 ? ChiaveIntegrita::Ordinale : ChiaveIntegrita::Frequenza, discendente);
    modello_->imposta(&esito_);
}

QStringList Form21::righeRisultato() const
{
    QStringList out;
    // Reads through the model, so the list equals what List1 shows and is empty while the model is
    // detached.
    for (int r = 0; r < modello_->rowCount(); ++r)
        out << modello_->data(modello_->index(r), Qt::DisplayRole).toString();
    return out;
}

} // namespace karvel
