/*
 * Builds the development dialog and runs it. The constructor lays out the widgets, then loads the
 * system whose id is in the selected-system settings record. If that system is missing, SVILUPPA
 * is disabled. Clicks on the board and clipboard pastes go through scegli, which keeps scelto_,
 * conteggio_ and the board marks in step. sviluppa needs exactly the system's quantity of numbers,
 * develops its sequences into list5_, and salvaSviluppo writes those rows to a dated file whose
 * path stampaSviluppo later opens. ripeti clears the choice so another set of numbers can be
 * developed.
 */
#include "Form23.h"

#include "core/Appunti.h"
#include "core/Dominio.h"
#include "core/FileTesto.h"
#include "core/Impostazioni.h"
#include "tables_systems/motore/SviluppoSistema.h"
#include "widgets/ApriInNotepad.h"
#include "widgets/Controlli.h"
#include "widgets/CorniceFinestra.h"
#include "widgets/EtichettaCliccabile.h"
#include "widgets/Form04.h"
#include "widgets/PulsantiAppunti.h"
#include "widgets/TabelloneNumeri.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace karvel
{

namespace
{

// The date source is a function-local static, so one replacement made through impostaOggi applies
// to every Form23 for the rest of the run. By default it returns the current date.
std::function<QDate()> &oggi()
{
    static std::function<QDate()> f = [] { return QDate::currentDate(); };
    return f;
}

} // namespace

void Form23::impostaOggi(std::function<QDate()> f)
{
    // An empty function brings back the current-date default, so the call oggi()() in
    // salvaSviluppo never runs an empty std::function, which would throw bad_function_call.
    oggi() = f ? std::move(f) : [] { return QDate::currentDate(); };
}

Form23::Form23(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella), libreria_(cartella)
{
    QVBoxLayout *colonna = preparaFinestra(this, QStringLiteral("Sviluppo sistema"));
    auto *titolo = riquadroStatistiche(QStringLiteral("Sviluppo del sistema:"), this);
    auto *vt = new QVBoxLayout(titolo);
    label6_ = etichettaTesto(QString(), titolo, true);
    label6_->setObjectName(QStringLiteral("Label6"));
    label6_->setFont(fontFisso(11, true));
    vt->addWidget(label6_);
    colonna->addWidget(titolo);

    auto *riga = new QHBoxLayout;
    auto *sinistra = new QVBoxLayout;
    tabellone_ = new TabelloneNumeri(this);
    tabellone_->setObjectName(QStringLiteral("Frame2"));
    tabellone_->impostaColori(coloreBottone(), colori::VerdeAcceso);
    connect(tabellone_, &TabelloneNumeri::numeroCliccato, this, &Form23::scegli);
    sinistra->addWidget(tabellone_);
    auto *conteggio = new QHBoxLayout;
    label9_[0] = etichettaTesto(QStringLiteral("Numeri selezionati:"), this, true);
    label9_[1] = etichettaTesto(QStringLiteral("0"), this, true);
    label9_[1]->setObjectName(QStringLiteral("Label9_1"));
    conteggio->addWidget(label9_[0]);
    conteggio->addWidget(label9_[1]);
    conteggio->addStretch();
    appunti_ = new PulsantiAppunti(cartella_, this);
    // Action index 0 pastes the noted numbers. Any other index asks for confirmation and then
    // clears the clipboard.
    appunti_->impostaAzione([this](int i) {
        if (i == 0)
            incollaAppunti();
        else
            cancellaAppuntiConConferma(this, cartella_);
    });
    conteggio->addWidget(appunti_);
    sinistra->addLayout(conteggio);
    auto *ruote = riquadroStatistiche(QStringLiteral("Ruota su cui si gioca il sistema:"), this);
    auto *gr = new QGridLayout(ruote);
    auto *gruppo = new QButtonGroup(this);
    // Eleven wheel buttons in a grid six columns wide, at row (w-1)/6 and column (w-1)%6. For
    // example, w=7 lands at row 1, column 0. A click stores the wheel's name, which salvaSviluppo
    // puts in the file name. Until a button is clicked, ruota_ stays empty.
    for (int w = 1; w <= 11; ++w) {
        auto *o = new QRadioButton(siglaRuota2(w), ruote);
        o->setObjectName(QStringLiteral("Option1_%1").arg(w));
        o->setFont(fontTesto(9, true));
        gruppo->addButton(o, w);
        option1_[static_cast<std::size_t>(w)] = o;
        gr->addWidget(o, (w - 1) / 6, (w - 1) % 6);
        connect(o, &QRadioButton::clicked, this, [this, w] { ruota_ = nomeRuota(w); });
    }
    sinistra->addWidget(ruote);
    auto *messaggio = new QFrame(this);
    messaggio->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *vm = new QVBoxLayout(messaggio);
    label3_ = etichettaTesto(QString(), messaggio, true);
    label3_->setObjectName(QStringLiteral("Label3_0"));
    impostaTesto(label3_, colori::Rosso);
    vm->addWidget(label3_);
    sinistra->addWidget(messaggio);
    sinistra->addStretch();
    riga->addLayout(sinistra);

    auto *destra = new QVBoxLayout;
    label9_[2] = etichettaTesto(QStringLiteral("Sviluppo del sistema:"), this, true);
    destra->addWidget(label9_[2]);
    list5_ = new QListWidget(this);
    list5_->setObjectName(QStringLiteral("List5"));
    list5_->setFont(fontFisso(9));
    list5_->setUniformItemSizes(true);
    list5_->setMinimumSize(300, 300);
    destra->addWidget(list5_, 1);
    riga->addLayout(destra, 1);
    colonna->addLayout(riga, 1);

    auto *comandi = new QHBoxLayout;
    command14_ = pulsanteComando(QStringLiteral("&SVILUPPA"), this, 110, 32);
    command1_ = pulsanteComando(QStringLiteral("SALVA SVILUPPO"), this, 140, 32);
    command20_ = pulsanteComando(QStringLiteral("STAMPA SVILUPPO"), this, 140, 32);
    command18_ = pulsanteComando(QStringLiteral("&RIPETI"), this, 110, 32);
    command15_ = pulsanteComando(QStringLiteral("&FINE"), this, 110, 32);
    command14_->setObjectName(QStringLiteral("Command14"));
    command1_->setObjectName(QStringLiteral("Command1"));
    command20_->setObjectName(QStringLiteral("Command20"));
    command18_->setObjectName(QStringLiteral("Command18"));
    command15_->setObjectName(QStringLiteral("Command15"));
    for (QPushButton *b : {command14_, command1_, command20_, command18_, command15_})
        comandi->addWidget(b);
    colonna->addLayout(comandi);
    connect(command14_, &QPushButton::clicked, this, &Form23::sviluppa);
    connect(command1_, &QPushButton::clicked, this, &Form23::salvaSviluppo);
    connect(command20_, &QPushButton::clicked, this, &Form23::stampaSviluppo);
    connect(command18_, &QPushButton::clicked, this, &Form23::ripeti);
    connect(command15_, &QPushButton::clicked, this, &QDialog::accept);

    // The id comes from field i[0] of the settings record. When the library has no such system,
    // record_ keeps its default values and SVILUPPA stays disabled.
    const int id = Impostazioni(cartella_).leggi(RecordSistemaSelezionato).i[0];
    if (const std::optional<RecordSistema> r = libreria_.leggiSistema(id)) {
        record_ = *r;
        sistemaLetto_ = true;
        label6_->setText(record_.titoloTesto());
    } else {
        avviso(this, QStringLiteral("Il sistema selezionato non si trova nell'indice dei sistemi."));
        command14_->setEnabled(false);
    }
}

void Form23::scegli(int n)
{
    // Numbers outside 1..90 are ignored. Otherwise the flag is toggled and the count moves by one
    // in the same direction, so conteggio_ always equals the number of true flags. For example,
    // clicking 5 twice leaves the count where it was.
    if (n < 1 || n > 90)
        return;
    bool &s = scelto_[static_cast<std::size_t>(n)];
    s = !s;
    conteggio_ += s ? 1 : -1;
    tabellone_->segna(n, s);
    mostraConteggio();
}

void Form23::mostraConteggio()
{
    label9_[1]->setText(QString::number(conteggio_));
}

void Form23::incollaAppunti()
{
    // Goes on only when mostraAppunti returns 1. Numbers that are already chosen are skipped
    // rather than toggled, so a paste only ever adds to the choice.
    if (mostraAppunti(this, cartella_) != 1)
        return;
    const RecordAppunti appunti = leggiAppunti(cartella_);
    for (int n = 1; n <= 90; ++n)
        if (appunti.notato(n) && !scelto_[static_cast<std::size_t>(n)])
            scegli(n);
    mostraConteggio();
}

void Form23::sviluppa()
{
    label3_->clear();
    const int n = record_.quantitaNumeri;
    // The choice must match quantitaNumeri exactly. For example, with a 10-number system and 9
    // picks, the "Aumentare" message appears and nothing is developed.
    if (conteggio_ > n) {
        label3_->setText(QStringLiteral("Ridurre la quantità dei numeri giocati"));
        return;
    }
    if (conteggio_ < n) {
        label3_->setText(QStringLiteral("Aumentare la quantità dei numeri giocati"));
        return;
    }
    const SequenzeSistema letto = libreria_.leggiSequenze(record_.idSistema);
    const int conteggio = static_cast<int>(letto.records.size());
    // A count that differs from numeroSequenze only raises a warning. The development still uses
    // the sequences actually read.
    if (conteggio != record_.numeroSequenze)
        avviso(this, QStringLiteral("Il sistema selezionato per lo sviluppo contiene"),
               QStringLiteral("un numero di sequenze diverso da quelle previsto."));
    std::vector<int> scelti;
    // The loop runs from 1 to 90, so scelti is in ascending order. Picks 41, 7 and 23 become {7,
    // 23, 41}.
    for (int x = 1; x <= 90; ++x)
        if (scelto_[static_cast<std::size_t>(x)])
            scelti.push_back(x);
    std::vector<std::vector<int>> sequenze;
    sequenze.reserve(letto.records.size());
    for (const SequenzaSistema &s : letto.records)
        sequenze.push_back(s.valori());
    const EsitoSviluppo e = sviluppaSistema(n, scelti, sequenze);
    // The list is emptied before the error check, so a failed development leaves it empty and
    // salvaSviluppo then saves nothing.
    list5_->clear();
    // Only PosizioneFuoriIntervallo gets a message. Any other error type returns silently.
    if (e.errore) {
        if (e.errore->tipo == ErroreSviluppo::PosizioneFuoriIntervallo)
            avviso(this,
                   QStringLiteral("La sequenza n° %1 del sistema contiene la posizione %2,")
                       .arg(e.errore->sequenza)
                       .arg(e.errore->posizione),
                   QStringLiteral("fuori dalle posizioni da 1 a %1: il sistema è rovinato.").arg(n),
                   QStringLiteral("Correggerlo con il comando <MODIFICA>."));
        return;
    }
    QStringList righe;
    righe.reserve(static_cast<qsizetype>(e.sviluppo->righe.size()));
    // Rows are numbered from 1 when they are passed to rigaSviluppo.
    for (std::size_t i = 0; i < e.sviluppo->righe.size(); ++i)
        righe << rigaSviluppo(static_cast<int>(i + 1), e.sviluppo->righe[i]);
    list5_->addItems(righe);
}

void Form23::salvaSviluppo()
{
    if (list5_->count() == 0)
        return;
    const QString stampe = cartella_.percorso(CartellaProgramma::Stampe);
    const std::optional<QString> nome = nomeFileSviluppo(stampe, ruota_, record_.titoloTesto(), oggi()());
    // nomeFileSviluppo returns no value when it finds no free name for this wheel, title and date.
    if (!nome) {
        avviso(this, QStringLiteral("Esistono già 999 sviluppi di questo sistema"),
               QStringLiteral("per la stessa ruota e la stessa data."),
               QStringLiteral("Eliminarne qualcuno con il comando CONTROLLO SVILUPPI."));
        return;
    }
    // The played numbers are taken from the current choice at save time, in ascending order, and
    // written with the list rows.
    std::vector<int> giocati;
    for (int x = 1; x <= 90; ++x)
        if (scelto_[static_cast<std::size_t>(x)])
            giocati.push_back(x);
    QStringList sviluppo;
    for (int r = 0; r < list5_->count(); ++r)
        sviluppo << list5_->item(r)->text();
    const QString percorso = QDir(stampe).filePath(*nome);
    QString errore;
    // The lines are joined by testoWindows before writing. If the write fails, the message shows
    // the native path and the error, and salvato_ keeps its previous value.
    if (!scriviFileTesto(percorso, testoWindows(righeFileSviluppo(record_.titoloTesto(), giocati, sviluppo)), &errore)) {
        avviso(this, QStringLiteral("Impossibile salvare lo sviluppo:"), QDir::toNativeSeparators(percorso), errore);
        return;
    }
    // Remembers the last file written, which is the one stampaSviluppo opens.
    salvato_ = percorso;
    Form04 box(this);
    box.impostaRighe({QStringLiteral("Il sistema sviluppato è stato salvato con il nome:"), QDir::toNativeSeparators(percorso)});
    box.mostra();
}

void Form23::stampaSviluppo()
{
    // Needs a saved path that still exists on disk. For example, if the file is deleted after
    // saving, the message is shown again.
    if (salvato_.isEmpty() || !QFileInfo::exists(salvato_)) {
        avviso(this, QString(), QStringLiteral("Salvare prima il sistema prima di stamparlo"));
        return;
    }
    avviaEditoreTesti(cartella_, salvato_);
}

void Form23::ripeti()
{
    // Clears the choice, board, list and count. ruota_ and salvato_ are kept, so the last saved
    // file can still be opened.
    scelto_.fill(false);
    tabellone_->pulisci();
    list5_->clear();
    conteggio_ = 0;
    mostraConteggio();
}

} // namespace karvel
