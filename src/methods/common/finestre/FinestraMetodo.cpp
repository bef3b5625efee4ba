/*
 * The common dialog of every method. The constructor picks the tabs and the opening tab from the
 * layout table. costruisci lays out the archive line, parameter combos, play list, result tabs,
 * hidden work-list panel, progress bar and command row, and caricamento loads the draw archive and
 * the month index. A run goes from EseguiRicerca to preparaRicerca, which method windows override,
 * then to avviaLavoro, which hands the job to EsecuzioneLunga. The result comes back to
 * fineLavoro, which checks it against the configuration, merges it into risultato_ through
 * conserva and shows it; promemoria and reports are written from those kept lines.
 */
#include "FinestraMetodo.h"

#include "FormDialogoMetodi.h"
#include "ServiziMetodi.h"
#include "methods/common/motore/CorsaMetodo.h"
#include "methods/common/motore/ReportMetodo.h"
#include "methods/common/motore/Trasformazioni.h"
#include "widgets/ApriInNotepad.h"
#include "widgets/Colori.h"
#include "widgets/Controlli.h"
#include "widgets/Convenzioni.h"
#include "widgets/CorniceFinestra.h"
#include "widgets/EtichettaCliccabile.h"
#include "widgets/Form04.h"
#include "widgets/Immagini.h"
#include "widgets/Modale.h"
#include "widgets/RegistroFinestre.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace karvel
{

namespace
{

// Tab labels: the chosen one yellow, the others light grey.
const QColor &SchedaScelta = colori::Giallo;
const QColor &SchedaNonScelta = colori::GrigioChiaro;

// One fixed-width font, size 9, for every list and number combo, so the characters of the lines
// fall into columns.
QFont fontFissoMetodi()
{
    return fontFisso(9);
}

ListaRighe *nuovaLista(QWidget *parent)
{
    auto *l = new ListaRighe(parent);
    l->setFont(fontFissoMetodi());
    return l;
}

// Fills the combo with minimo..massimo padded on the left to larghezza characters: minimo 1,
// massimo 12 and larghezza 2 give " 1" through "12". It is editable with NoInsert, so a typed
// value is read from the edit text but never added as an item, and the box starts on testoIniziale
// rather than on an item.
QComboBox *nuovaCombo(const ComboNumeri &c, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    QStringList voci;
    for (int n = c.minimo; n <= c.massimo; ++n)
        voci << QString::number(n).rightJustified(c.larghezza, QLatin1Char(' '));
    combo->addItems(voci);
    combo->setEditText(c.testoIniziale);
    combo->setFont(fontFissoMetodi());
    FiltroSoloCifre(combo);
    EvidenziaFocus(combo);
    return combo;
}

// A 40 by 40 button with a 28-pixel icon; since it carries no text, the hint serves as both its
// tooltip and its accessible name.
QPushButton *pulsanteIcona(Icona icona, const QString &suggerimento, QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setIcon(QIcon(karvel::icona(icona, 28)));
    b->setIconSize(QSize(28, 28));
    b->setFixedSize(40, 40);
    b->setToolTip(suggerimento);
    b->setAccessibleName(suggerimento);
    return b;
}

// What a run that failed shows: one notice, nothing else.
RisultatoRicerca risultatoGuasto()
{
    // Only the notice is set, so conserva copies nothing from it and the window keeps the lines of
    // the last good run.
    RisultatoRicerca guasto;
    guasto.avviso = {QString(), QStringLiteral("La ricerca si è interrotta per un errore imprevisto."), QString()};
    return guasto;
}

// Returned by reference when nothing is kept, so righeGioco and righeScheda always hand back a
// valid list.
const QStringList NessunaRigaMostrata;

// QLayout::invalidate() forgets the sizes of its own level only: a layout
// nested in it keeps the least size it measured before a control inside it
// changed. Every level forgets, so that the window's least size is measured
// afresh.
void dimenticaMisure(QLayoutItem *elemento)
{
    elemento->invalidate();
    // itemAt gives null past the last item, which ends the loop; an item that is a widget has no
    // layout and ends the recursion.
    if (QLayout *l = elemento->layout())
        for (int i = 0; QLayoutItem *figlio = l->itemAt(i); ++i)
            dimenticaMisure(figlio);
}

// The first list `esito` names that a window of `configurazione` lacks (as a
// developer reads it), or nothing when the window has every one.
std::optional<QString> listaMancante(const ConfigurazioneFinestraMetodo &configurazione, const RisultatoRicerca &esito)
{
    // Each tab index must match a configured tab, and each panel place must be below the number of
    // configured work lists, the count the panel widgets were built from.
    for (const auto &[indice, righe] : esito.schede)
        if (std::none_of(configurazione.schede.begin(), configurazione.schede.end(),
                         [indice](const SchedaMetodo &s) { return s.indice == indice; }))
            return QStringLiteral("no tab %1").arg(indice);
    for (const auto &[posizione, lista] : esito.listeNascoste)
        if (posizione >= configurazione.listeNascoste.size())
            return QStringLiteral("no work list at place %1").arg(posizione);
    return std::nullopt;
}

} // namespace

const DescrizioneLayout &descrizioneLayout(LayoutMetodo layout)
{
    // One entry per layout: its tabs with the run lines that fill them, the tab ESEGUI LA RICERCA
    // shows (0 for A and 3 for B, each its STATISTICA GENERALE), and the play list's object name.
    // A's third tab has no caption and no lines.
    static const DescrizioneLayout layouts[] = {
        {LayoutMetodo::Proprio, {}, 0, QStringLiteral("List2_0"), false, true},
        {LayoutMetodo::A,
         {{{0, QStringLiteral("STATISTICA GENERALE:"), true}, &RisultatoCorsa::generale},
          {{1, QStringLiteral("STATISTICA ANALITICA:"), true}, &RisultatoCorsa::analitica},
          {{2, QString(), false}, nullptr}},
         0,
         QStringLiteral("List2_0"),
         true,
         false},
        {LayoutMetodo::B,
         {{{1, QStringLiteral("CASI CON AMBATA NON SORTITA"), true}, &RisultatoCorsa::bloccoNegativi},
          {{2, QStringLiteral("CASI CON AMBATA SORTITA"), true}, &RisultatoCorsa::bloccoPositivi},
          {{3, QStringLiteral("STATISTICA GENERALE:"), true}, &RisultatoCorsa::generale}},
         3,
         QStringLiteral("List3_0"),
         true,
         false},
    };
    for (const DescrizioneLayout &d : layouts)
        if (d.layout == layout)
            return d;
    // An unknown layout falls back to the first entry, Proprio, which has no tabs.
    return layouts[0];
}

ConfigurazioneFinestraMetodo configurazioneBase(Metodo metodo)
{
    // Only the method is set; every other field keeps its default and callers fill what they need.
    ConfigurazioneFinestraMetodo c;
    c.metodo = metodo;
    return c;
}

void riempiLista(QListWidget *lista, const QStringList &righe)
{
    // Repaints are held off while the list is cleared and refilled, so it redraws once instead of
    // after every line.
    lista->setUpdatesEnabled(false);
    lista->clear();
    lista->addItems(righe);
    lista->setUpdatesEnabled(true);
}

FinestraMetodo::FinestraMetodo(const CartellaProgramma &cartella, ConfigurazioneFinestraMetodo configurazione, QWidget *parent)
    : QDialog(parent), cartella_(cartella), config_(std::move(configurazione)), metodo_(descrizioneMetodo(config_.metodo)),
      layout_(descrizioneLayout(metodo_.layout))
{
    // Tabs come from the layout only when the configuration names none; a configuration with its
    // own tabs keeps them.
    if (config_.schede.empty())
        for (const SchedaLayout &s : layout_.schede)
            config_.schede.push_back(s.scheda);
    if (!config_.schedaEsegui)
        config_.schedaEsegui = layout_.schedaEsegui;
    // The window opens on the page ESEGUI LA RICERCA chooses (STATISTICA GENERALE).
    scheda_ = config_.schede.empty() ? 0 : config_.schede.front().indice;
    // The run's tab wins only when it is visible; otherwise the first configured tab stays, and
    // with no tabs at all scheda_ is 0.
    for (const SchedaMetodo &s : config_.schede)
        if (s.indice == *config_.schedaEsegui && s.visibile)
            scheda_ = s.indice;
    esecuzione_ = new EsecuzioneLunga(this);
    setObjectName(metodo_.nomeForm);
    setWindowTitle(metodo_.caption);
    setWindowIcon(iconaProgramma());
    costruisci();
    caricamento();
    // The progress and phase signals are connected once the widgets exist, because their slots
    // write into progresso_ and stato_.
    connect(esecuzione_, &EsecuzioneLunga::avanzamento, this, &FinestraMetodo::mostraProgresso);
    connect(esecuzione_, &EsecuzioneLunga::fase, this, &FinestraMetodo::mostraFase);
}

// A run still under way uses only its own copies; EsecuzioneLunga waits for it.
FinestraMetodo::~FinestraMetodo() = default;

void FinestraMetodo::costruisci()
{
    // The layout's cornice flag decides the parameter group even without combos, the status line,
    // the statistics button and the admin Liste and Parametri buttons.
    const bool layoutAB = layout_.cornice;
    auto *radice = new QVBoxLayout(this);

    menu_ = new QMenuBar(this);
    QMenu *info = menu_->addMenu(QStringLiteral("Informazioni"));
    QAction *voceAiuto = info->addAction(QStringLiteral("?"));
    voceAiuto->setObjectName(QStringLiteral("mnuInfo0"));
    radice->setMenuBar(menu_);

    archivioLabel_ = new QLabel(this);
    archivioLabel_->setObjectName(QStringLiteral("Label1_0"));
    // A bold copy of the label's font, reused for the play caption and the results title.
    QFont grassetto = archivioLabel_->font();
    grassetto.setBold(true);
    archivioLabel_->setFont(grassetto);
    impostaTesto(archivioLabel_, colori::BluScuro);
    rigaArchivio_ = new QHBoxLayout;
    rigaArchivio_->setSpacing(24);
    rigaArchivio_->addWidget(archivioLabel_);
    radice->addLayout(rigaArchivio_);

    corpo_ = new QHBoxLayout;
    radice->addLayout(corpo_, 1);
    auto *sinistra = new QVBoxLayout;
    corpo_->addLayout(sinistra, config_.pesoSinistra);

    // The description box exists only for a non-empty text, and then it takes the spare height of
    // the left column.
    if (!config_.descrizione.isEmpty()) {
        descrizione_ = new QTextEdit(this);
        descrizione_->setReadOnly(true);
        descrizione_->setPlainText(config_.descrizione);
        descrizione_->setMinimumHeight(120);
        sinistra->addWidget(descrizione_, 1);
    }

    const bool haCombo = metodo_.mesi.presente() || metodo_.colpi.presente() || metodo_.spia.presente();
    // With cornice the group is always built; otherwise it appears only when the method has
    // months, colpi or a spy number.
    if (layoutAB || haCombo) {
        parametri_ = new QGroupBox(QStringLiteral("Parametri di ricerca:"), this);
        auto *griglia = new QGridLayout;
        int riga = 0;
        // Each block moves riga on: the title spans both columns, then the caption and the combo
        // share the next row. With months and a spy number, months take rows 0-1 and the spy
        // number rows 2-3.
        if (metodo_.mesi.presente()) {
            mesi_ = nuovaCombo(metodo_.mesi, parametri_);
            griglia->addWidget(new QLabel(config_.titoloMesi, parametri_), riga++, 0, 1, 2);
            griglia->addWidget(new QLabel(config_.testoMesi, parametri_), riga, 0);
            griglia->addWidget(mesi_, riga++, 1);
        }
        if (metodo_.spia.presente()) {
            spia_ = nuovaCombo(metodo_.spia, parametri_);
            griglia->addWidget(new QLabel(QStringLiteral("NUMERO SPIA"), parametri_), riga++, 0, 1, 2);
            griglia->addWidget(new QLabel(QStringLiteral("Selezionare il numero spia da analizzare:"), parametri_), riga, 0);
            griglia->addWidget(spia_, riga++, 1);
        }
        // Beside the months the colpi take two more columns, on the months' rows.
        const bool affiancati = config_.colpiAccantoAiMesi && mesi_;
        if (metodo_.colpi.presente()) {
            colpi_ = nuovaCombo(metodo_.colpi, parametri_);
            // Side by side, the colpi start at row 0 in columns 2-3 and riga does not move;
            // otherwise they take the next two rows and their caption wraps.
            const int prima = affiancati ? 0 : riga;
            const int colonna = affiancati ? 2 : 0;
            griglia->addWidget(new QLabel(config_.titoloColpi, parametri_), prima, colonna, 1, 2);
            auto *testo = new QLabel(config_.testoColpi, parametri_);
            testo->setWordWrap(!affiancati);
            griglia->addWidget(testo, prima + 1, colonna);
            griglia->addWidget(colpi_, prima + 1, colonna + 1);
            if (!affiancati)
                riga += 2;
        }
        areaParametri_ = new QVBoxLayout;
        // areaParametri_ sits under every combo row and spans all the columns used: four when the
        // colpi are beside the months, two otherwise.
        griglia->addLayout(areaParametri_, riga, 0, 1, affiancati ? 4 : 2);
        parametri_->setLayout(griglia);
        // adattaAltezza fits the height only when this wrapper turns out to be a QScrollArea.
        scorrimentoParametri_ = areaScorrevole(parametri_, this);
        sinistra->addWidget(scorrimentoParametri_);
    } else {
        // Without the group, areaParametri_ goes straight into the left column, so it is never
        // null.
        areaParametri_ = new QVBoxLayout;
        sinistra->addLayout(areaParametri_);
    }

    // Picture2: the play list in a yellow picture box.
    auto *picture2 = new QFrame(this);
    picture2->setObjectName(QStringLiteral("Picture2"));
    picture2->setFrameShape(QFrame::StyledPanel);
    QPalette giallo = picture2->palette();
    giallo.setColor(QPalette::Window, colori::Giallo);
    picture2->setPalette(giallo);
    picture2->setAutoFillBackground(true);
    auto *gioco = new QVBoxLayout(picture2);
    // The kept result starts with the configured caption, so it matches the label before any run.
    risultato_.didascaliaGioco = config_.didascaliaGioco;
    didascaliaGiocoLabel_ = new QLabel(config_.didascaliaGioco, picture2);
    didascaliaGiocoLabel_->setFont(grassetto);
    // The caption label is hidden while its text is empty.
    didascaliaGiocoLabel_->setVisible(!config_.didascaliaGioco.isEmpty());
    gioco->addWidget(didascaliaGiocoLabel_);
    listaGioco_ = nuovaLista(picture2);
    listaGioco_->setObjectName(layout_.nomeListaGioco);
    QPalette pal = listaGioco_->palette();
    pal.setColor(QPalette::Base, colori::VerdeChiaro);
    listaGioco_->setPalette(pal);
    gioco->addWidget(listaGioco_);
    sinistra->addWidget(picture2, 1);

    if (layoutAB) {
        // Under both columns, as wide as the window: its text after a run
        // ("Giocate valide ... previsione.") is wider than the left column.
        stato_ = new QLineEdit(this);
        stato_->setObjectName(QStringLiteral("Text3"));
        stato_->setReadOnly(true);
        radice->addWidget(stato_);
    }

    // The result tabs.
    if (!config_.schede.empty()) {
        // colonnaDestra makes the right column on first use.
        QVBoxLayout *destra = colonnaDestra();
        auto *titolo = new QLabel(config_.titoloRisultati, this);
        titolo->setFont(grassetto);
        destra->addWidget(titolo);
        auto *etichette = new QHBoxLayout;
        etichette->setSpacing(2);
        destra->addLayout(etichette);
        // Each tab gets a clickable label and a framed list, stored under the tab's index in
        // etichette_, frame_ and liste_. Only the frame of scheda_ starts visible and every label
        // starts grey; hidden tabs still get their widgets.
        for (const SchedaMetodo &s : config_.schede) {
            auto *e = new EtichettaCliccabile(s.caption, this, Fondo::Pieno);
            e->setAlignment(Qt::AlignCenter);
            e->setFrameShape(QFrame::Box);
            e->setMinimumHeight(26);
            e->colora(SchedaNonScelta, Qt::black);
            e->setVisible(s.visibile);
            etichette->addWidget(e, 1);
            const int indice = s.indice;
            connect(e, &EtichettaCliccabile::clicked, this, [this, indice] { ColoraTab(indice); });
            etichette_[indice] = e;
            auto *f = new QFrame(this);
            f->setFrameShape(QFrame::StyledPanel);
            auto *fl = new QVBoxLayout(f);
            fl->setContentsMargins(2, 2, 2, 2);
            auto *lista = nuovaLista(f);
            fl->addWidget(lista);
            destra->addWidget(f, 1);
            f->setVisible(indice == scheda_);
            frame_[indice] = f;
            liste_[indice] = lista;
        }
    }

    // Frame1Shadow: the hidden panel of the work lists, each under its caption
    // and counter; five side by side at the top, the others at the bottom with
    // CHIUDI after them. Shown, it covers the parameters and the results
    // (placed in resizeEvent), so the window keeps its size.
    pannello_ = new QFrame(this);
    pannello_->setObjectName(QStringLiteral("Frame1Shadow"));
    pannello_->setFrameShape(QFrame::Box);
    pannello_->setAutoFillBackground(true);
    auto *pl = new QGridLayout(pannello_);
    pl->setVerticalSpacing(2);
    constexpr int ListePerRiga = 5;
    // Work list k goes to column k % 5 of the row pair 2 * (k / 5), with its caption and counter
    // above it. With 8 lists, lists 0-4 fill rows 0-1 and lists 5-7 fill rows 2-3 in columns 0-2.
    int k = 0;
    for (const ListaPannello &v : config_.listeNascoste) {
        const int riga = 2 * (k / ListePerRiga), colonna = k % ListePerRiga;
        auto *testa = new QHBoxLayout;
        testa->setSpacing(8);
        didascalieNascoste_.push_back(new QLabel(v.caption, pannello_));
        testa->addWidget(didascalieNascoste_.back());
        QLabel *valore = nullptr;
        if (v.contatore) {
            valore = new QLabel(QStringLiteral("0"), pannello_);
            testa->addWidget(valore);
        }
        // A nullptr counter is pushed too, so nascoste_, didascalieNascoste_ and contatori_ keep
        // one index per configured list.
        contatori_.push_back(valore);
        testa->addStretch(1);
        pl->addLayout(testa, riga, colonna);
        auto *l = nuovaLista(pannello_);
        l->setObjectName(v.nome);
        pl->addWidget(l, riga + 1, colonna);
        nascoste_.push_back(l);
        ++k;
    }
    chiudiPannello_ = new QPushButton(QStringLiteral("CHIUDI"), pannello_);
    // CHIUDI takes the cell after the last list: with 8 lists that is row 3, column 3; with 5 it
    // is row 3, column 0.
    pl->addWidget(chiudiPannello_, 2 * (k / ListePerRiga) + 1, k % ListePerRiga, Qt::AlignBottom);
    pannello_->hide();

    progresso_ = new QProgressBar(this);
    progresso_->setObjectName(QStringLiteral("ProgressBar1"));
    // The bar starts at 0 of 100; mostraProgresso later sets the engine's own maximum.
    progresso_->setRange(0, 100);
    progresso_->setValue(0);
    progresso_->setTextVisible(false);
    progresso_->setMaximumHeight(14);
    radice->addWidget(progresso_);

    // The command row.
    auto *comandi = new QHBoxLayout;
    radice->addLayout(comandi);
    esegui_ = new QPushButton(QStringLiteral("ESEGUI LA RICERCA"), this);
    promemoria_ = new QPushButton(config_.testoPromemoria, this);
    fine_ = new QPushButton(QStringLiteral("FINE"), this);
    for (QPushButton *b : {esegui_, promemoria_, fine_})
        b->setMinimumHeight(40);
    comandi->addWidget(esegui_);
    comandi->addWidget(promemoria_);
    promemoria_->setToolTip(QStringLiteral("Stampa promemoria giocate in corso"));
    stampaReport_ = pulsanteIcona(Icona::Consultazione, QStringLiteral("Stampa il contenuto della statistica"), this);
    stampaReport_->setObjectName(QStringLiteral("CmdStampaReport"));
    // The statistics button is built for every layout but shown only with cornice.
    stampaReport_->setVisible(layoutAB);
    comandi->addWidget(stampaReport_);
    // The admin report button exists only when the layout asks for it; caricamento decides whether
    // it is shown.
    if (layout_.reportAmministratore) {
        reportAmministratore_ = new QPushButton(QStringLiteral("STAMPA REPORT STATISTICA"), this);
        reportAmministratore_->setMinimumHeight(40);
        comandi->addWidget(reportAmministratore_);
        connect(reportAmministratore_, &QPushButton::clicked, this, &FinestraMetodo::ReportStatistica);
    }
    mostraPannello_ = new QPushButton(QStringLiteral("Liste"), this);
    dialogo_ = new QPushButton(QStringLiteral("Parametri"), this);
    comandi->addWidget(mostraPannello_);
    comandi->addWidget(dialogo_);
    auto *frame10 = new QFrame(this);
    frame10->setObjectName(QStringLiteral("Frame10"));
    auto *f10 = new QHBoxLayout(frame10);
    f10->setContentsMargins(0, 0, 0, 0);
    calendario_ = pulsanteIcona(Icona::Calendario, QStringLiteral("Consulta archivio estrazioni"), frame10);
    combinazioni_ = pulsanteIcona(Icona::Combinazioni, QStringLiteral("Analisi combinazioni"), frame10);
    f10->addWidget(calendario_);
    f10->addWidget(combinazioni_);
    comandi->addWidget(frame10);
    aiuto_ = pulsanteIcona(Icona::Informazioni, QStringLiteral("Descrizione dettagliata del metodo"), this);
    aiuto_->setObjectName(QStringLiteral("Cmdhelp"));
    comandi->addWidget(aiuto_);
    comandi->addStretch(1);
    comandi->addWidget(fine_);

    connect(esegui_, &QPushButton::clicked, this, &FinestraMetodo::EseguiRicerca);
    // FINE does nothing while a run is under way.
    connect(fine_, &QPushButton::clicked, this, [this] {
        if (!ricercaInCorso())
            accept();
    });
    connect(promemoria_, &QPushButton::clicked, this, &FinestraMetodo::PromemoriaGioco);
    connect(stampaReport_, &QPushButton::clicked, this, &FinestraMetodo::ReportStatistica);
    // Tied to the panel, so that a window with a lists panel of its own
    // (OMBRA's) takes the button over by disconnecting it from the panel.
    connect(mostraPannello_, &QPushButton::clicked, pannello_, [this] {
        // The layout is activated first so that corpo_'s geometry is current when the panel is
        // laid over it.
        layout()->activate();
        copriCorpo();
        pannello_->show();
        pannello_->raise();
    });
    connect(chiudiPannello_, &QPushButton::clicked, pannello_, &QWidget::hide);
    connect(dialogo_, &QPushButton::clicked, this, [this] {
        // The built-in FormDialogoMetodi needs no service; any other dialog opens through
        // dialogoParametri, and only when that service is set and the method has a dialog.
        if (metodo_.dialogo == DialogoMetodo::DialogoMetodi) {
            FormDialogoMetodi dialogo(cartella_, metodo_.recordParametri, this);
            mostraModale(dialogo);
            return;
        }
        const auto &apri = serviziMetodi().dialogoParametri;
        if (apri && metodo_.dialogo != DialogoMetodo::Nessuno)
            apri(metodo_.dialogo, metodo_.recordParametri, cartella_, this);
    });
    connect(calendario_, &QPushButton::clicked, this, [this] { registroFinestre().apri(Finestra::Form03, this, cartella_); });
    connect(combinazioni_, &QPushButton::clicked, this, [this] { registroFinestre().apri(Finestra::Form55, this, cartella_); });
    // The button and the menu item share one handler, which does nothing without the help service.
    auto apriAiuto = [this] {
        if (serviziMetodi().aiuto)
            serviziMetodi().aiuto(metodo_.indiceAiuto, this);
    };
    connect(aiuto_, &QPushButton::clicked, this, apriAiuto);
    connect(voceAiuto, &QAction::triggered, this, apriAiuto);

    // Initial size; adattaAltezza may grow the height once the window is on screen.
    resize(1100, 680);
}

void FinestraMetodo::caricamento()
{
    // The admin flag drives the report button, Liste (with cornice) and Parametri (with cornice
    // and secondoPulsanteAmministratore as well).
    amministratore_ = extraAmministratore(cartella_);
    const bool layoutAB = layout_.cornice;
    if (reportAmministratore_)
        reportAmministratore_->setVisible(amministratore_);
    mostraPannello_->setVisible(layoutAB && amministratore_);
    // VEnTO shows its second button too, which does nothing.
    dialogo_->setVisible(layoutAB && amministratore_ && config_.secondoPulsanteAmministratore);

    // The archive is held as a shared const object, so a running job can share it with the window.
    archivio_ = std::make_shared<const Estrazioni>(caricaArchivio(cartella_));
    // With an empty archive no month index is built, and aggiornaComandi keeps ESEGUI disabled.
    if (archivio_->empty()) {
        archivioLabel_->setText(DidascaliaArchivioVuoto());
    } else {
        archivioLabel_->setText(DidascaliaArchivio(archivio_->back()));
        if (config_.ricostruisciIndice) {
            if (auto indice = RicostruisciIndiceMesi(cartella_, *archivio_))
                indice_ = std::move(*indice);
            else {
                // The methods work on the index in memory; only the file could not be replaced.
                indice_ = costruisciIndiceMesi(*archivio_);
                // The message is kept for showEvent, which shows it once the window is on screen.
                erroreCaricamento_ =
                    QStringLiteral("Impossibile aggiornare l'indice dei mesi ") + FileIndiceMesi + QLatin1Char('.');
            }
        } else {
            indice_ = costruisciIndiceMesi(*archivio_);
        }
    }
    aggiornaComandi();
}

// Does the same rebuild as caricamento, but reports a failure at once; returns true only when the
// index file was replaced. It dereferences archivio_, which caricamento sets in the constructor.
bool FinestraMetodo::aggiornaIndiceMesi()
{
    if (auto indice = RicostruisciIndiceMesi(cartella_, *archivio_)) {
        indice_ = std::move(*indice);
        return true;
    }
    indice_ = costruisciIndiceMesi(*archivio_);
    avviso(this, QString(), QStringLiteral("Impossibile aggiornare l'indice dei mesi ") + FileIndiceMesi + QLatin1Char('.'));
    return false;
}

void FinestraMetodo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // altezzaAdattata_ limits the height fit to the first show.
    if (!altezzaAdattata_) {
        // Once laid out on the screen.
        altezzaAdattata_ = true;
        // Queued so it runs after the show event has finished; the height offered is the screen's
        // free height less BordiFinestra's height.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (const QScreen *schermo = screen())
                    adattaAltezza(schermo->availableGeometry().height() - BordiFinestra.height());
            },
            Qt::QueuedConnection);
    }
    // The loading error is shown only once, queued so the notice opens over a window already
    // shown.
    if (!erroreCaricamento_.isEmpty() && !erroreMostrato_) {
        erroreMostrato_ = true;
        QMetaObject::invokeMethod(
            this, [this] { avviso(this, QString(), erroreCaricamento_); }, Qt::QueuedConnection);
    }
}

void FinestraMetodo::adattaAltezza(int disponibile)
{
    // Only a scroll area that is visible can be fitted; otherwise nothing changes.
    auto *area = qobject_cast<QScrollArea *>(scorrimentoParametri_);
    if (!area || !isVisible())
        return;
    // What the parameters lack of their height, as laid out now: taken when
    // the screen has it; otherwise they scroll as they did.
    layout()->activate();
    const int larghezza = area->viewport()->width();
    // heightForWidth gives the group's height at the viewport's current width when its content
    // wraps; otherwise the size hint is used. A group 300 high in a 220 viewport leaves mancante
    // 80.
    const int intero = parametri_->hasHeightForWidth() ? parametri_->heightForWidth(larghezza) : parametri_->sizeHint().height();
    const int mancante = intero - area->viewport()->height();
    if (mancante <= 0)
        return;
    // The lists beside them give up their room first, then the window grows.
    const int minimo = area->minimumHeight();
    // Raising the area's least height by mancante makes the layout take that room from the lists;
    // the window's needed height is then measured afresh.
    area->setMinimumHeight(area->height() + mancante);
    dimenticaMisure(layout());
    const int necessaria = std::max(height(), minimumSizeHint().height());
    // If the window would outgrow the screen, the old least height comes back and the parameters
    // keep scrolling; otherwise only the height changes.
    if (necessaria > disponibile) {
        area->setMinimumHeight(minimo);
        dimenticaMisure(layout());
        return;
    }
    resize(width(), necessaria);
}

void FinestraMetodo::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Keeps an open panel over the body after every resize.
    copriCorpo();
}

// Before the body is laid out its geometry is empty, and the panel then covers the whole window.
void FinestraMetodo::copriCorpo()
{
    // The panel covers the parameters and the results.
    if (pannello_ && corpo_)
        pannello_->setGeometry(corpo_->geometry().isEmpty() ? rect() : corpo_->geometry());
}

void FinestraMetodo::aggiornaComandi()
{
    const bool libera = !ricercaInCorso();
    // ESEGUI needs an engine (config_.motore), no run under way and a non-empty archive; the
    // calendar and combinations buttons also need their windows to be available.
    esegui_->setEnabled(config_.motore && libera && !archivio_->empty());
    fine_->setEnabled(libera);
    promemoria_->setEnabled(libera);
    stampaReport_->setEnabled(libera);
    if (reportAmministratore_)
        reportAmministratore_->setEnabled(libera);
    calendario_->setEnabled(libera && registroFinestre().disponibile(Finestra::Form03));
    combinazioni_->setEnabled(libera && registroFinestre().disponibile(Finestra::Form55));
    // Help depends only on the service, not on a run.
    aiuto_->setEnabled(bool(serviziMetodi().aiuto));
    // Parametri needs no run under way and either the built-in dialog or the dialogoParametri
    // service.
    dialogo_->setEnabled(libera && (metodo_.dialogo == DialogoMetodo::DialogoMetodi || bool(serviziMetodi().dialogoParametri)));
}

QVBoxLayout *FinestraMetodo::colonnaDestra()
{
    // Created once, after the left column was added, so it sits to the right of it.
    if (!destra_) {
        destra_ = new QVBoxLayout;
        corpo_->addLayout(destra_, config_.pesoDestra);
    }
    return destra_;
}

// These lookups return nullptr for a tab index or panel place the window lacks.
ListaRighe *FinestraMetodo::listaScheda(int indice) const
{
    auto it = liste_.find(indice);
    return it == liste_.end() ? nullptr : it->second;
}

EtichettaCliccabile *FinestraMetodo::etichettaScheda(int indice) const
{
    auto it = etichette_.find(indice);
    return it == etichette_.end() ? nullptr : it->second;
}

QFrame *FinestraMetodo::frameScheda(int indice) const
{
    auto it = frame_.find(indice);
    return it == frame_.end() ? nullptr : it->second;
}

ListaRighe *FinestraMetodo::listaNascosta(std::size_t posizione) const
{
    return posizione < nascoste_.size() ? nascoste_[posizione] : nullptr;
}

QLabel *FinestraMetodo::didascaliaNascosta(std::size_t posizione) const
{
    return posizione < didascalieNascoste_.size() ? didascalieNascoste_[posizione] : nullptr;
}

QLabel *FinestraMetodo::contatore(std::size_t posizione) const
{
    return posizione < contatori_.size() ? contatori_[posizione] : nullptr;
}

// The lines kept from the last run, or the shared empty list.
const QStringList &FinestraMetodo::righeGioco() const
{
    return risultato_.listaGioco ? *risultato_.listaGioco : NessunaRigaMostrata;
}

const QStringList &FinestraMetodo::righeScheda(int indice) const
{
    const auto it = risultato_.schede.find(indice);
    return it == risultato_.schede.end() ? NessunaRigaMostrata : it->second;
}

int FinestraMetodo::valoreMesi() const
{
    // 0 when the window has no such combo; the value is read from the combo's current text.
    return mesi_ ? valoreNumerico(mesi_->currentText()) : 0;
}
int FinestraMetodo::valoreColpi() const
{
    return colpi_ ? valoreNumerico(colpi_->currentText()) : 0;
}
int FinestraMetodo::valoreSpia() const
{
    return spia_ ? valoreNumerico(spia_->currentText()) : 0;
}

void FinestraMetodo::ColoraTab(int indice)
{
    // A hidden or unknown index leaves the chosen tab as it was.
    const auto scelta = std::find_if(config_.schede.begin(), config_.schede.end(),
                                     [indice](const SchedaMetodo &s) { return s.indice == indice && s.visibile; });
    if (scelta == config_.schede.end())
        return;
    scheda_ = indice;
    // Only the chosen label turns yellow, and only its frame shows.
    for (auto &[i, e] : etichette_)
        e->colora(i == indice ? SchedaScelta : SchedaNonScelta, Qt::black);
    for (auto &[i, f] : frame_)
        f->setVisible(i == indice);
}

void FinestraMetodo::EseguiRicerca()
{
    // Ignored while a run is under way or while ESEGUI is disabled.
    if (ricercaInCorso() || !esegui_->isEnabled())
        return;
    const bool layoutAB = layout_.cornice;
    // Shows the run's tab first; the constructor always sets schedaEsegui.
    ColoraTab(*config_.schedaEsegui);
    if (layoutAB) {
        // The status from before the run is saved so that every early stop can put it back.
        statoPrimaDellaRicerca_ = statoMostrato_;
        mostraStato(testoFase(FaseMetodo::Ricerca));
        // Colpi below 1 stop the run here, before preparaRicerca, with the old status restored and
        // the focus on the colpi.
        if (colpi_ && valoreColpi() < 1) {
            mostraStato(statoPrimaDellaRicerca_);
            colpi_->setFocus();
            return;
        }
    }
    // Reset here, so that only a lasciaStatoRicerca call during this attempt keeps the searching
    // status.
    lasciaStato_ = false;
    std::optional<LavoroMetodo> lavoro = preparaRicerca();
    if (!lavoro) {
        if (layoutAB && !lasciaStato_)
            mostraStato(statoPrimaDellaRicerca_);
        return;
    }
    avviaLavoro(std::move(*lavoro));
}

// No engine by default: in a window that does not override this, ESEGUI runs nothing.
std::optional<LavoroMetodo> FinestraMetodo::preparaRicerca()
{
    return std::nullopt;
}

void FinestraMetodo::lasciaStatoRicerca()
{
    lasciaStato_ = true;
}

void FinestraMetodo::avviaLavoro(LavoroMetodo lavoro)
{
    // The progress bar keeps what it shows until the engine moves it, and
    // keeps the last count after the run.
    // An engine that fails ends the run with a notice instead of taking the program down.
    auto protetto = [lavoro = std::move(lavoro)](Avanzamento &a) {
        try {
            return lavoro(a);
        } catch (...) {
            return risultatoGuasto();
        }
    };
    // The result comes back to fineLavoro; closeEvent and reject keep the window open while a run
    // is under way.
    esecuzione_->avvia<RisultatoRicerca>(protetto, [this](RisultatoRicerca esito) { fineLavoro(std::move(esito)); });
    // Called after the start, so that the buttons go grey for the run.
    aggiornaComandi();
}

void FinestraMetodo::mostraProgresso(int valore, int massimo)
{
    // A maximum of 0 or less is ignored, and the value is clamped, so 120 of 100 shows a full bar.
    if (massimo <= 0)
        return;
    progresso_->setRange(0, massimo);
    progresso_->setValue(std::clamp(valore, 0, massimo));
}

void FinestraMetodo::mostraFase(int fase)
{
    // Phases are shown only in windows with a status line.
    if (stato_)
        mostraStato(testoFase(static_cast<FaseMetodo>(fase)));
}

void FinestraMetodo::fineLavoro(RisultatoRicerca esito)
{
    // A result naming a list the window lacks is a fault of the window's
    // code: it ends the run as a failed engine does, and is said.
    if (const std::optional<QString> mancante = listaMancante(config_, esito)) {
        qWarning("%s: %s", qPrintable(metodo_.nomeForm), qPrintable(*mancante));
        // The whole result is replaced, so none of its lists reach the window.
        esito = risultatoGuasto();
    }
    mostraRisultato(esito);
    // Only a completed run enables the promemoria.
    if (esito.completata)
        ricercaEseguita_ = true;
    aggiornaComandi();
    // The notice comes after the lines are shown and the buttons freed; missing title or button
    // texts come back from QStringList::value as empty strings.
    if (!esito.avviso.isEmpty())
        avviso(this, esito.avviso.value(0), esito.avviso.value(1), esito.avviso.value(2));
    // Emitted last, when the window already shows the result.
    emit ricercaTerminata();
}

void FinestraMetodo::conserva(const RisultatoRicerca &esito)
{
    // Only what the result carries replaces what is kept, so a list a run does not name keeps its
    // earlier lines.
    if (esito.listaGioco)
        risultato_.listaGioco = esito.listaGioco;
    for (const auto &[indice, righe] : esito.schede)
        risultato_.schede[indice] = righe;
    for (const auto &[posizione, lista] : esito.listeNascoste)
        risultato_.listeNascoste[posizione] = lista;
    if (esito.stato)
        risultato_.stato = esito.stato;
    if (esito.didascaliaGioco)
        risultato_.didascaliaGioco = esito.didascaliaGioco;
}

void FinestraMetodo::mostraRisultato(const RisultatoRicerca &esito)
{
    // The window keeps the lines; the lists show them (sharing them, not copying).
    conserva(esito);
    if (esito.listaGioco)
        listaGioco_->imposta(righeGioco());
    for (const auto &[indice, righe] : esito.schede)
        if (ListaRighe *l = listaScheda(indice))
            l->imposta(righeScheda(indice));
    for (const auto &[posizione, lista] : esito.listeNascoste) {
        // Read from risultato_ after the merge, so each list shows the kept copy.
        const ListaRisultato &tenuta = risultato_.listeNascoste[posizione];
        if (ListaRighe *l = listaNascosta(posizione))
            l->imposta(tenuta.righe);
        // The counter shows conteggio when the run set one, otherwise the number of lines: 12
        // lines with conteggio 9 show 9.
        if (QLabel *c = contatore(posizione))
            c->setText(QString::number(tenuta.conteggio.value_or(tenuta.righe.size())));
    }
    if (esito.didascaliaGioco)
        mostraDidascaliaGioco(*esito.didascaliaGioco);
    if (stato_) {
        // A status from the run wins; a completed run without one shows the valid-plays text for
        // the current colpi, and a run that did not complete gets back the status from before it.
        if (esito.stato)
            mostraStato(*esito.stato);
        else if (esito.completata)
            mostraStato(testoGiocateValide(valoreColpi()));
        else
            mostraStato(statoPrimaDellaRicerca_);
        // The text is read from its start; the whole of it is in the tooltip.
        stato_->setCursorPosition(0);
        stato_->setToolTip(statoMostrato_);
    }
}

void FinestraMetodo::mostraDidascaliaGioco(const QString &testo)
{
    // Also kept, so a later result without a caption leaves this one in place.
    risultato_.didascaliaGioco = testo;
    didascaliaGiocoLabel_->setText(testo);
    didascaliaGiocoLabel_->setVisible(!testo.isEmpty());
}

void FinestraMetodo::mostraStato(const QString &testo)
{
    // stato_ must exist; every caller checks stato_ or the cornice first.
    statoMostrato_ = testo;
    stato_->setText(testo);
}

QStringList FinestraMetodo::righePromemoria() const
{
    // Built from the status text as shown and the kept play lines.
    return PromemoriaGiocoLayout(metodo_, statoMostrato_, righeGioco(), config_.rigaPromemoria);
}

void FinestraMetodo::PromemoriaGioco()
{
    // Only after a completed run, and never while one is under way.
    if (!ricercaEseguita_ || ricercaInCorso())
        return;
    scriviEApri(FilePromemoria, righePromemoria());
}

void FinestraMetodo::ReportStatistica()
{
    if (ricercaInCorso())
        return;
    scriviReportStatistica();
}

void FinestraMetodo::scriviReportStatistica()
{
    // The report covers the current tab; nothing is written when its lines are empty or the tab
    // has no report file.
    const QStringList &righe = righeScheda(scheda_);
    if (righe.isEmpty())
        return;
    const auto file = reportStatisticaScheda(metodo_, scheda_);
    if (!file)
        return;
    scriviEApri(file->nomeFile, righeReportStatistica(file->intestazione, righe, codaStatistica(metodo_)));
}

void FinestraMetodo::scriviReportSchede(const QString &intestazione)
{
    // Nothing is written without tabs or when the first tab is empty, and hidden tabs are left
    // out.
    if (config_.schede.empty())
        return;
    if (righeScheda(config_.schede.front().indice).isEmpty())
        return;
    std::vector<SchedaReport> schede;
    for (const SchedaMetodo &s : config_.schede)
        if (s.visibile)
            schede.push_back({s.caption, righeScheda(s.indice)});
    scriviEApri(fileStatistica(metodo_), righeReportSchede(intestazione, schede, codaStatistica(metodo_)));
}

void FinestraMetodo::rinominaScheda(int indice, const QString &caption)
{
    // The caption changes both in config_ and on the label, so later reports use the new one.
    for (SchedaMetodo &s : config_.schede)
        if (s.indice == indice)
            s.caption = caption;
    if (EtichettaCliccabile *e = etichettaScheda(indice))
        e->setText(caption);
}

bool FinestraMetodo::scriviEApri(const QString &nome, const QStringList &righe)
{
    // Empty lines write nothing and return false; a failed write is reported, and the result tells
    // whether the file opened.
    if (righe.isEmpty())
        return false;
    QString errore;
    if (!scriviReport(cartella_, nome, righe, &errore)) {
        avviso(this, QString(), errore);
        return false;
    }
    return ApriInNotepad(cartella_, cartella_.percorso(nome), this);
}

void FinestraMetodo::closeEvent(QCloseEvent *event)
{
    // A run under way may refuse the close.
    if (esecuzione_->rifiutaChiusura(event))
        return;
    QDialog::closeEvent(event);
}

void FinestraMetodo::reject()
{
    // Esc does not close the window during a run.
    if (ricercaInCorso())
        return;
    QDialog::reject();
}

} // namespace karvel
