/*
 * Runs the systems manager window. The constructor builds the filters, the list, the details panel
 * and the command row, makes sure the index file exists, offers to delete damaged records, then
 * loads the list. Radio clicks only store the two filter fields, which CaricaListaSistemi applies
 * to the index records. Clicking a line fills the panel from that system's record, notes and
 * sequences. Commands that act on a system take its id from the current line and write it to the
 * settings record RecordSistemaSelezionato before opening the other window through the registry.
 */
#include "Form20.h"

#include "core/FileRecord.h"
#include "core/FileSicuro.h"
#include "core/Impostazioni.h"
#include "core/RigheEstrazione.h"
#include "widgets/Controlli.h"
#include "widgets/CorniceFinestra.h"
#include "widgets/Form04.h"
#include "widgets/RegistroFinestre.h"

#include <QButtonGroup>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace karvel
{

Form20::Form20(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella), libreria_(cartella)
{
    // preparaFinestra gives the main column; filters, list and details sit side by side in one row
    // above the command row.
    QVBoxLayout *colonna = preparaFinestra(this, QStringLiteral("Sistemi"));
    auto *riga = new QHBoxLayout;
    colonna->addLayout(riga);

    // The filters.
    auto *filtri = new QVBoxLayout;
    auto *combinazioni = riquadroStatistiche(QStringLiteral("Tipo di combinazione:"), this);
    auto *gc = new QGridLayout(combinazioni);
    auto *gruppo1 = new QButtonGroup(this);
    static const char *const nomi1[10] = {"Terzine", "Quartine", "Cinquine", "Sestine", "Settine",
                                          "Ottine",  "Novine",   "Decine",   "Miste",   "Tutte"};
    // Ids 3 to 12 follow the names, 3 being Terzine and 12 Tutte; the grid fills five rows per
    // column, so 8, Ottine, lands at row 0, column 1.
    for (int i = 3; i <= 12; ++i) {
        auto *o = new QRadioButton(QString::fromLatin1(nomi1[i - 3]), combinazioni);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        o->setFont(fontTesto(9, true));
        gruppo1->addButton(o, i);
        // option1_ has 13 slots so it is indexed directly by id; slots 0 to 2 stay null.
        option1_[static_cast<std::size_t>(i)] = o;
        gc->addWidget(o, (i - 3) % 5, (i - 3) / 5);
        // A click only stores the filter; the list changes on the next CaricaListaSistemi, run by
        // SELEZIONE.
        connect(o, &QRadioButton::clicked, this, [this, i] { filtroCombinazione_ = i; });
    }
    // setChecked emits no clicked signal, so the filter field keeps its initial value here.
    option1_[12]->setChecked(true);
    filtri->addWidget(combinazioni);
    auto *garanzie = riquadroStatistiche(QStringLiteral("Garanzia di vincita:"), this);
    auto *gg = new QGridLayout(garanzie);
    auto *gruppo2 = new QButtonGroup(this);
    static const char *const nomi2[4] = {"Tutte", "Ambo", "Terno", "Quaderna"};
    for (int i = 1; i <= 4; ++i) {
        auto *o = new QRadioButton(QString::fromLatin1(nomi2[i - 1]), garanzie);
        o->setObjectName(QStringLiteral("Option2_%1").arg(i));
        o->setFont(fontTesto(9, true));
        gruppo2->addButton(o, i);
        option2_[static_cast<std::size_t>(i)] = o;
        // Two rows per column: Tutte and Ambo in column 0, Terno and Quaderna in column 1.
        gg->addWidget(o, (i - 1) % 2, (i - 1) / 2);
        connect(o, &QRadioButton::clicked, this, [this, i] { filtroGaranzia_ = i; });
    }
    option2_[1]->setChecked(true);
    filtri->addWidget(garanzie);
    filtri->addStretch();
    riga->addLayout(filtri);

    // The list.
    auto *centro = new QVBoxLayout;
    list1_ = new QListWidget(this);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setFont(fontFisso(9));
    list1_->setMinimumSize(340, 380);
    connect(list1_, &QListWidget::itemClicked, this, [this](QListWidgetItem *it) { mostraDettagli(list1_->row(it)); });
    centro->addWidget(list1_);
    auto *conteggio = new QHBoxLayout;
    conteggio->addWidget(etichettaTesto(QStringLiteral("Sistemi inseriti:"), this, true));
    label2_ = etichettaTesto(QStringLiteral("0"), this, true);
    label2_->setObjectName(QStringLiteral("Label2"));
    conteggio->addWidget(label2_);
    conteggio->addStretch();
    centro->addLayout(conteggio);
    riga->addLayout(centro, 1);

    // The details.
    auto *info = riquadroStatistiche(QStringLiteral("Informazioni sul sistema selezionato:"), this);
    auto *gi = new QGridLayout(info);
    static const char *const didascalie[6] = {"Tipo sistema:",
                                              "Tipo combinazioni:",
                                              "Tipo garanzia:",
                                              "Quantità numeri da giocare:",
                                              "Numero sequenze da giocare:",
                                              "Numero sequenze inserite:"};
    // Value labels sit at the even index of label4_ matching their object name; 12 is left for the
    // notes label built below.
    static const int valori[6] = {2, 4, 6, 8, 10, 14};
    for (int r = 0; r < 6; ++r) {
        gi->addWidget(etichettaTesto(QString::fromUtf8(didascalie[r]), info, true), r, 0);
        QLabel *v = etichettaValore(info, 190);
        v->setObjectName(QStringLiteral("Label4_%1").arg(valori[r]));
        label4_[static_cast<std::size_t>(valori[r])] = v;
        gi->addWidget(v, r, 1);
    }
    gi->addWidget(etichettaTesto(QStringLiteral("Note:"), info, true), 6, 0);
    // The notes label spans both columns in red; mostraDettagli fills it only when the stored
    // sequence count differs from the expected one.
    label4_[12] = etichettaTesto(QString(), info);
    label4_[12]->setObjectName(QStringLiteral("Label4_12"));
    label4_[12]->setWordWrap(true);
    label4_[12]->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    gi->addWidget(label4_[12], 7, 0, 1, 2);
    text1_ = new QPlainTextEdit(info);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setFont(fontTesto(9));
    text1_->setMinimumHeight(130);
    gi->addWidget(text1_, 8, 0, 1, 2);
    // This button and SVILUPPA share command6_, though one sits in the details panel and the other
    // in the command row.
    command6_[0] = pulsanteComando(QStringLiteral("MOSTRA SEQUENZE/VERIFICA INTEGRITA' SISTEMA"), info, 0, 30);
    gi->addWidget(command6_[0], 9, 0, 1, 2);
    riga->addWidget(info, 1);

    // The commands.
    auto *comandi = new QHBoxLayout;
    command1_ = pulsanteComando(QStringLiteral("&SELEZIONE"), this, 110, 32);
    command4_[0] = pulsanteComando(QStringLiteral("&NUOVO"), this, 100, 32);
    command4_[1] = pulsanteComando(QStringLiteral("&MODIFICA"), this, 100, 32);
    command5_ = pulsanteComando(QStringLiteral("ELIMINA"), this, 100, 32);
    command6_[1] = pulsanteComando(QStringLiteral("S&VILUPPA"), this, 100, 32);
    command3_ = pulsanteComando(QStringLiteral("CONTROLLO SVILUPPI"), this, 160, 32);
    command2_ = pulsanteComando(QStringLiteral("&FINE"), this, 100, 32);
    for (QPushButton *b : {command1_, command4_[0], command4_[1], command5_, command6_[1], command3_, command2_})
        comandi->addWidget(b);
    colonna->addLayout(comandi);
    command1_->setObjectName(QStringLiteral("Command1"));
    command4_[0]->setObjectName(QStringLiteral("Command4_0"));
    command4_[1]->setObjectName(QStringLiteral("Command4_1"));
    command5_->setObjectName(QStringLiteral("Command5"));
    command6_[0]->setObjectName(QStringLiteral("Command6_0"));
    command6_[1]->setObjectName(QStringLiteral("Command6_1"));
    command3_->setObjectName(QStringLiteral("Command3"));
    command2_->setObjectName(QStringLiteral("Command2"));

    connect(command1_, &QPushButton::clicked, this, &Form20::CaricaListaSistemi);
    connect(command4_[0], &QPushButton::clicked, this, &Form20::nuovo);
    connect(command4_[1], &QPushButton::clicked, this, &Form20::modifica);
    connect(command5_, &QPushButton::clicked, this, &Form20::elimina);
    connect(command6_[0], &QPushButton::clicked, this, &Form20::mostraSequenze);
    connect(command6_[1], &QPushButton::clicked, this, &Form20::sviluppa);
    connect(command3_, &QPushButton::clicked, this, &Form20::controlloSviluppi);
    connect(command2_, &QPushButton::clicked, this, &QDialog::accept);

    // Opening creates an empty index when there is none.
    if (!QFileInfo::exists(libreria_.percorsoIndice()))
        sostituisciFile(libreria_.percorsoIndice(), QByteArray());
    const IndiceSistemi indice = libreria_.leggiIndice();
    if (indice.stato == StatoFile::Rovinato)
        avviso(this, QStringLiteral("L'indice dei sistemi Karvel08.Dat è rovinato:"),
               QStringLiteral("la sua lunghezza non è un multiplo di 46 byte."),
               QStringLiteral("Si leggono i record interi; il prossimo salvataggio lo riscrive."));
    // A damaged record is named, and deleted only when the user says so: its
    // bytes stay as they are otherwise.
    if (const std::vector<int> rovinati = sistemiRovinati(indice.records); !rovinati.empty()) {
        // Answer 0 is ELIMINA; any other answer leaves the damaged records in the index.
        if (domanda(this, avvisoSistemiRovinati(indice.records, rovinati),
                    {QStringLiteral("ELIMINA"), QStringLiteral("ANNULLA")}) == 0)
            eliminaSistemi(rovinati);
    }
    // Loading comes last so the list reflects any deletion just made.
    CaricaListaSistemi();
}

void Form20::eliminaSistemi(const std::vector<int> &ids)
{
    EsitoScrittura scrittura;
    // The outcome and the write result together choose the message; nothing is shown on success.
    const LibreriaSistemi::Esito e = libreria_.elimina(ids, &scrittura);
    if (e != LibreriaSistemi::Esito::Ok) {
        // The first message line is singular or plural by the number of ids; the first three lines
        // from righeEsito are shown.
        const QStringList righe = righeEsito(ids.size() == 1 ? QStringLiteral("Il sistema non è stato eliminato")
                                                             : QStringLiteral("I sistemi non sono stati eliminati"),
                                             e, scrittura);
        avviso(this, righe[0], righe[1], righe[2]);
    }
}

void Form20::CaricaListaSistemi()
{
    list1_->clear();
    // Without an index the user is told to create a system and nothing is listed.
    if (!QFileInfo::exists(libreria_.percorsoIndice())) {
        avviso(this, QStringLiteral("Non esiste nessun sistema inserito o l'indice dei sistemi è rovinato."),
               QStringLiteral("Utilizzare il comando <NUOVO> per creare nuovi sistemi."));
        return;
    }
    // The index is read anew at each load, so changes made by other windows show up; the two
    // filters pick which records are listed.
    list1_->addItems(righeListaSistemi(libreria_.leggiIndice().records, filtroCombinazione_, filtroGaranzia_));
    // The count is of lines shown, so it follows the filters.
    label2_->setText(QString::number(list1_->count()));
}

void Form20::mostraDettagli(int riga)
{
    // An out-of-range row, such as -1, is ignored and the previous details stay.
    if (riga < 0 || riga >= list1_->count())
        return;
    const QString testo = list1_->item(riga)->text();
    // The id is read from the last four characters; a shorter line, or one whose id is not
    // positive, leaves the panel as it was.
    const int id = testo.size() >= 4 ? valoreNumerico(testo.right(4)) : 0;
    if (id <= 0)
        return;
    // Clearing comes after the id check, so a system that cannot be read leaves the panel blank
    // rather than showing another system's details.
    for (int i = 2; i <= 14; i += 2)
        label4_[static_cast<std::size_t>(i)]->clear();
    text1_->clear();
    const std::optional<RecordSistema> r = libreria_.leggiSistema(id);
    if (!r)
        return;
    text1_->setPlainText(libreria_.leggiNote(id));
    label4_[2]->setText(testoTipoSistema(r->tipoSistema));
    // The list name of the combination type is shown upper-case with its spaces removed.
    label4_[4]->setText(nomeListaTipoCombinazione(r->tipoCombinazione).toUpper().remove(QLatin1Char(' ')));
    label4_[6]->setText(testoGaranzia(r->codiceGaranzia()));
    label4_[8]->setText(QStringLiteral(" %1").arg(r->quantitaNumeri));
    label4_[10]->setText(QStringLiteral(" %1").arg(r->numeroSequenze));
    // statoSequenze -1 and 1 say the stored sequences are fewer or more than expected; any other
    // value clears the note.
    label4_[12]->setText(
        r->statoSequenze == -1  ? QStringLiteral("Numero di sequenze archiviate inferiore al numero di sequenze previste.")
        : r->statoSequenze == 1 ? QStringLiteral("Numero di sequenze archiviate superiore al numero di sequenze previste.")
                                : QString());
    // The inserted count is the number of sequence records actually read, which can differ from
    // numeroSequenze above.
    label4_[14]->setText(QStringLiteral(" %1").arg(libreria_.leggiSequenze(id).records.size()));
}

int Form20::idSelezionato() const
{
    const QListWidgetItem *it = list1_->currentItem();
    // No current line gives 0, and a negative result from idDaRigaLista is clamped to 0, so
    // callers treat 0 as no selection.
    return it ? std::max(0, idDaRigaLista(it->text())) : 0;
}

bool Form20::scriviSelezionato(int id)
{
    // Not written, the window opened would take the system chosen before.
    RecordOpzioni r;
    // Only the first field of the record carries the id, narrowed to 16 bits.
    r.i[0] = static_cast<int16_t>(id);
    // impostazioniScritte turns the write outcome into the return value; callers stop when it is
    // false.
    return impostazioniScritte(this, Impostazioni(cartella_).scrivi(RecordSistemaSelezionato, r));
}

void Form20::nuovo()
{
    // 0 is stored as the selected system before the editor opens, replacing any id left there.
    if (!scriviSelezionato(0))
        return;
    registroFinestre().apri(Finestra::Form22, this, cartella_);
    // Reloading after the editor call lets the list show what the index holds then.
    CaricaListaSistemi();
}

void Form20::modifica()
{
    const int id = idSelezionato();
    // Without a selection, or when the id cannot be stored, the editor is not opened.
    if (id == 0 || !scriviSelezionato(id))
        return;
    registroFinestre().apri(Finestra::Form22, this, cartella_);
    CaricaListaSistemi();
}

void Form20::elimina()
{
    const int id = idSelezionato();
    if (id == 0)
        return;
    // The record is read to show its title in the confirmation; one that cannot be read is not
    // offered for deletion here.
    const std::optional<RecordSistema> r = libreria_.leggiSistema(id);
    if (!r)
        return;
    const int risposta =
        domanda(this,
                {QStringLiteral("ATTENZIONE!"), QStringLiteral("Si sta per eliminare il sistema: ") + r->titoloTesto(),
                 QStringLiteral("Continuare?")},
                {QStringLiteral("CONTINUA"), QStringLiteral("ANNULLA")});
    // 0 is CONTINUA; the list is reloaded on either answer.
    if (risposta == 0)
        eliminaSistemi({id});
    CaricaListaSistemi();
}

void Form20::mostraSequenze()
{
    const int id = idSelezionato();
    // Same guard as modifica: the window opens only once the id is in the settings.
    if (id == 0 || !scriviSelezionato(id))
        return;
    registroFinestre().apri(Finestra::Form21, this, cartella_);
}

void Form20::sviluppa()
{
    const int id = idSelezionato();
    if (id == 0 || !scriviSelezionato(id))
        return;
    registroFinestre().apri(Finestra::Form23, this, cartella_);
}

void Form20::controlloSviluppi()
{
    registroFinestre().apri(Finestra::Form24, this, cartella_);
}

} // namespace karvel
