/*
 * Creates a new system or edits the one selected in the settings. For a new system the user fills
 * the header (count of numbers, count of sequences, guarantee, sequence type, symmetric or
 * orthogonal); AVANTI checks it, rejects a title already in the index and builds record_ with the
 * next id. Sequences are then typed position by position into up to ten boxes; CONFERMA appends to
 * sequenze_ or replaces the row picked in List2, and List2 is rebuilt from sequenze_ each time.
 * TERMINA compares the count with the planned one and enables SALVA, which checks every position
 * and writes record, sequences and notes. selezionata_ is -1 while entering, 0 after the header
 * row is picked, and n while sequence n is being corrected.
 */
#include "Form22.h"

#include "core/FileTesto.h"
#include "core/Impostazioni.h"
#include "core/RigheEstrazione.h"
#include "widgets/Controlli.h"
#include "widgets/Convenzioni.h"
#include "widgets/CorniceFinestra.h"
#include "widgets/Form04.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>

namespace karvel
{

namespace
{

// Shared by every Form22 in the process: the missing-guarantee warning appears once until
// dimenticaAvvisoGaranzia clears it.
bool avvisoGaranziaMostrato = false;

// The back colour of an entry box (its text area).
void coloraCasella(QLineEdit *casella, const QColor &colore)
{
    // The Base role is the text area's background, not the frame.
    QPalette p = casella->palette();
    p.setColor(QPalette::Base, colore);
    casella->setPalette(p);
}

// "Seq 01 02 .. 10", then n right-aligned in 3 and each position as a blank and two digits.
QString rigaSequenza(int n, const std::vector<int> &posizioni)
{
    // For n = 3 and positions {1, 12} the line is "  3 01 12".
    QString r = QString::number(n).rightJustified(3);
    for (int p : posizioni)
        r += QLatin1Char(' ') + QString::number(p).rightJustified(2, QLatin1Char('0'));
    return r;
}

// A quantity typed in a header box: blanks around digits only.
int valoreIntestazione(const QString &testo, int massimo)
{
    // Returns 0 for an empty box, more than five characters, any non-digit or a value above
    // massimo, and callers read 0 as "not given": " 90 " gives 90, "91" with massimo 90 gives 0,
    // "+5" gives 0.
    const QString t = testo.trimmed();
    if (t.isEmpty() || t.size() > 5 ||
        !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return 0;
    const int v = t.toInt();
    return v <= massimo ? v : 0;
}

} // namespace

void Form22::dimenticaAvvisoGaranzia()
{
    avvisoGaranziaMostrato = false;
}

Form22::Form22(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella), libreria_(cartella)
{
    QVBoxLayout *colonna = preparaFinestra(this, QStringLiteral("Creazione o modifica di un sistema"));
    label2_ = etichettaTesto(QStringLiteral("Inserire i parametri di testata del sistema:"), this, true, 10);
    label2_->setObjectName(QStringLiteral("Label2"));
    colonna->addWidget(label2_);

    // The header.
    auto *testata = riquadroStatistiche(QStringLiteral("Estremi del sistema:"), this);
    auto *gt = new QGridLayout(testata);
    // Builds one header row: caption, entry box stored in text2_[i], and the minus and plus
    // buttons stored in pulsanti.
    auto quantita = [&](int riga, const QString &didascalia, int i, std::array<QPushButton *, 2> &pulsanti) {
        gt->addWidget(etichettaTesto(didascalia, testata, true), riga, 0);
        auto *casella = new QLineEdit(QStringLiteral("0"), testata);
        casella->setObjectName(QStringLiteral("Text2_%1").arg(i));
        casella->setFont(fontFisso(10, true));
        casella->setFixedWidth(70);
        // Six characters hold the leading blank written by cambiaQuantita plus five digits, as in
        // " 32767".
        casella->setMaxLength(6);
        // Yellow while the box has the focus, white after.
        EvidenziaFocus(casella, colori::Giallo, colori::Bianco);
        text2_[static_cast<std::size_t>(i)] = casella;
        gt->addWidget(casella, riga, 1);
        pulsanti[0] = pulsanteComando(QStringLiteral("-"), testata, 30, 26);
        pulsanti[1] = pulsanteComando(QStringLiteral("+"), testata, 30, 26);
        gt->addWidget(pulsanti[0], riga, 2);
        gt->addWidget(pulsanti[1], riga, 3);
    };
    quantita(0, QStringLiteral("Numeri in gioco:"), 0, command4_);
    quantita(1, QStringLiteral("Sequenze del sistema:"), 1, command5_);
    // The minus and plus buttons keep numbers in play within 0 to 90 and sequences within 0 to
    // 32767.
    connect(command4_[0], &QPushButton::clicked, this, [this] { cambiaQuantita(text2_[0], -1, 90); });
    connect(command4_[1], &QPushButton::clicked, this, [this] { cambiaQuantita(text2_[0], 1, 90); });
    connect(command5_[0], &QPushButton::clicked, this, [this] { cambiaQuantita(text2_[1], -1, 32767); });
    connect(command5_[1], &QPushButton::clicked, this, [this] { cambiaQuantita(text2_[1], 1, 32767); });
    gt->addWidget(etichettaTesto(QStringLiteral("Caratteristiche del sistema:"), testata, true), 2, 0, 1, 4);
    text4_ = new QPlainTextEdit(testata);
    text4_->setObjectName(QStringLiteral("Text4"));
    text4_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text4_->setFont(fontTesto(9));
    text4_->setFixedHeight(70);
    gt->addWidget(text4_, 3, 0, 1, 4);

    auto *garanzia = riquadroStatistiche(QStringLiteral("Tipo garanzia:"), this);
    auto *vg = new QVBoxLayout(garanzia);
    auto *gruppo2 = new QButtonGroup(this);
    static const char *const garanzie[5] = {"&Nessuna", "&Ambo", "&Terno", "&Quaderna", "&Cinquina"};
    // Button ids 1 to 5 index option2_, with 1 meaning no guarantee; option2_[0] stays null.
    for (int i = 1; i <= 5; ++i) {
        auto *o = new QRadioButton(QString::fromLatin1(garanzie[i - 1]), garanzia);
        o->setObjectName(QStringLiteral("Option2_%1").arg(i));
        gruppo2->addButton(o, i);
        option2_[static_cast<std::size_t>(i)] = o;
        vg->addWidget(o);
    }
    option2_[1]->setChecked(true);

    auto *sequenza = riquadroStatistiche(QStringLiteral("Tipo sequenza:"), this);
    auto *gs = new QGridLayout(sequenza);
    auto *gruppo1 = new QButtonGroup(this);
    static const char *const tipi[9] = {"&Terzine", "&Quartine", "&Cinquine", "&Sestine", "S&ettine",
                                        "&Ottine",  "&Novine",   "&Decine",   "&Miste"};
    // Ids 3 to 11 index option1_ and are the stored combination type; the grid has five rows, so
    // Ottine (i = 8) goes to row 0, column 1.
    for (int i = 3; i <= 11; ++i) {
        auto *o = new QRadioButton(QString::fromLatin1(tipi[i - 3]), sequenza);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        gruppo1->addButton(o, i);
        option1_[static_cast<std::size_t>(i)] = o;
        gs->addWidget(o, (i - 3) % 5, (i - 3) / 5);
        // The chosen type is kept in opzioneCombinazione_ as soon as it is clicked, and AVANTI
        // reads it from there.
        connect(o, &QRadioButton::clicked, this, [this, i] { opzioneCombinazione_ = i; });
    }
    option1_[TipoMiste]->setChecked(true);

    auto *tipo = riquadroStatistiche(QStringLiteral("Tipo sistema:"), this);
    auto *vt = new QVBoxLayout(tipo);
    check1_[1] = new QCheckBox(QStringLiteral("&Simmetrico"), tipo);
    check1_[2] = new QCheckBox(QStringLiteral("&Ortogonale"), tipo);
    check1_[1]->setObjectName(QStringLiteral("Check1_1"));
    check1_[2]->setObjectName(QStringLiteral("Check1_2"));
    vt->addWidget(check1_[1]);
    vt->addWidget(check1_[2]);
    vt->addStretch();

    auto *rigaTestata = new QHBoxLayout;
    rigaTestata->addWidget(testata, 2);
    rigaTestata->addWidget(garanzia);
    rigaTestata->addWidget(sequenza);
    rigaTestata->addWidget(tipo);
    colonna->addLayout(rigaTestata);

    // The sequences.
    frame2_ = riquadroStatistiche(QStringLiteral("Inserire le sequenze del sistema:"), this);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    auto *g2 = new QGridLayout(frame2_);
    auto *conteggi = new QHBoxLayout;
    conteggi->addWidget(etichettaTesto(QStringLiteral("Sequenze inserite:"), frame2_, true));
    label6_[0] = etichettaTesto(QStringLiteral("0"), frame2_, true);
    label6_[0]->setObjectName(QStringLiteral("Label6_0"));
    conteggi->addWidget(label6_[0]);
    conteggi->addSpacing(30);
    label4_ = etichettaTesto(QStringLiteral("Inserire la sequenza numero:"), frame2_, true);
    label4_->setObjectName(QStringLiteral("Label4_1"));
    conteggi->addWidget(label4_);
    label6_[1] = etichettaTesto(QStringLiteral("1"), frame2_, true);
    label6_[1]->setObjectName(QStringLiteral("Label6_1"));
    conteggi->addWidget(label6_[1]);
    conteggi->addStretch();
    g2->addLayout(conteggi, 0, 0, 1, 2);
    auto *caselle = new QHBoxLayout;
    // text3_[1] to text3_[10] are the position boxes; all start hidden and mostraCaselle shows the
    // first k.
    for (int i = 1; i <= 10; ++i) {
        auto *c = new QLineEdit(frame2_);
        c->setObjectName(QStringLiteral("Text3_%1").arg(i));
        c->setFont(fontFisso(11, true));
        c->setFixedWidth(40);
        c->setAlignment(Qt::AlignCenter);
        // Positions are digits only, two at most, after the blank of a position
        // shown for correction (" 7"): "-5", "+5" and "007" cannot be typed.
        c->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(" ?[0-9]{0,2}")), c));
        // Yellow while the box has the focus, white after: a box marked red by
        // CONFERMA turns white once the user has been in it.
        EvidenziaFocus(c, colori::Giallo, colori::Bianco);
        c->hide();
        text3_[static_cast<std::size_t>(i)] = c;
        caselle->addWidget(c);
        // A value above limite_, the count of numbers in play, empties the box while it is typed:
        // with limite_ 20, typing "25" clears it.
        connect(c, &QLineEdit::textChanged, this, [this, c] {
            if (valoreNumerico(c->text()) > limite_)
                c->clear();
        });
        // Leaving a box pads a single digit to two.
        allaPerditaFocus(c, [this, i] { uscitaCasella(i); });
    }
    caselle->addStretch();
    g2->addLayout(caselle, 1, 0, 1, 2);
    list2_ = new QListWidget(frame2_);
    list2_->setObjectName(QStringLiteral("List2"));
    list2_->setFont(fontFisso(9));
    list2_->setMinimumHeight(200);
    // Row 0 of List2 is this header, so row n is sequence n.
    list2_->addItem(QStringLiteral("Seq 01 02 03 04 05 06 07 08 09 10"));
    connect(list2_, &QListWidget::itemClicked, this, [this](QListWidgetItem *it) { cliccaRiga(list2_->row(it)); });
    // Focus on the list enables the remove button, whose text cliccaRiga sets.
    allArrivoFocus(list2_, [this] { command12_->setEnabled(true); });
    g2->addWidget(list2_, 2, 0, 3, 1);
    auto *ultima = riquadroStatistiche(QStringLiteral("Ultima sequenza inserita:"), frame2_);
    auto *vu = new QVBoxLayout(ultima);
    label5_ = etichettaTesto(QString(), ultima, true);
    label5_->setObjectName(QStringLiteral("Label5"));
    label5_->setFont(fontFisso(10, true));
    vu->addWidget(label5_);
    g2->addWidget(ultima, 2, 1);
    auto *pulsanti = new QVBoxLayout;
    command7_ = pulsanteComando(QStringLiteral("&CONFERMA SEQUENZA"), frame2_, 300, 30);
    command12_ = pulsanteComando(QString(), frame2_, 300, 30);
    command1_ = pulsanteComando(QStringLiteral("TERMINA INSERIMENTO/MODIFICA SEQUENZE"), frame2_, 300, 30);
    command2_ = pulsanteComando(QStringLiteral("Ordina sequenze"), frame2_, 300, 30);
    command7_->setObjectName(QStringLiteral("Command7"));
    command12_->setObjectName(QStringLiteral("Command12"));
    command1_->setObjectName(QStringLiteral("Command1"));
    command2_->setObjectName(QStringLiteral("Command2"));
    command12_->setEnabled(false);
    for (QPushButton *b : {command7_, command12_, command1_, command2_})
        pulsanti->addWidget(b);
    g2->addLayout(pulsanti, 3, 1);
    text1_ = new QPlainTextEdit(frame2_);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setFont(fontTesto(8));
    text1_->setFixedHeight(90);
    text1_->setPlainText(
        QStringLiteral("Per correggere eventuali sequenze errate, si selezioni nella lista di riepilogo la sequenza da "
                       "correggere e si apportino le \nmodifiche nelle sottostanti caselle di inserimento.\nConfermare le "
                       "modifiche con il comando CONFERMA.\nPer eliminare una sequenza, dopo averla selezionata nella "
                       "lista, premere il comando RIMUOVI SEQUENZA N°XX\nAl termine di ogni modifica cliccare sul comando "
                       "TERMINA INSERIMENTO/MODIFICA SEQUENZE per attivare il comando SALVA."));
    g2->addWidget(text1_, 4, 1);
    // The sequence frame appears only after AVANTI succeeds or an existing system is loaded.
    frame2_->hide();
    colonna->addWidget(frame2_, 1);

    auto *comandi = new QHBoxLayout;
    command6_ = pulsanteComando(QStringLiteral("AVANTI"), this, 120, 32);
    command9_[1] = pulsanteComando(QStringLiteral("&SALVA"), this, 120, 32);
    command9_[0] = pulsanteComando(QStringLiteral("&FINE"), this, 120, 32);
    command6_->setObjectName(QStringLiteral("Command6"));
    command9_[0]->setObjectName(QStringLiteral("Command9_0"));
    command9_[1]->setObjectName(QStringLiteral("Command9_1"));
    // SALVA stays disabled until TERMINA has compared the counts.
    command9_[1]->setEnabled(false);
    comandi->addStretch();
    comandi->addWidget(command6_);
    comandi->addWidget(command9_[1]);
    comandi->addWidget(command9_[0]);
    colonna->addLayout(comandi);

    // Enter confirms the sequence being typed.
    command7_->setAutoDefault(true);
    command7_->setDefault(true);
    connect(command6_, &QPushButton::clicked, this, &Form22::avanti);
    connect(command7_, &QPushButton::clicked, this, &Form22::confermaSequenza);
    connect(command12_, &QPushButton::clicked, this, &Form22::rimuoviSequenza);
    connect(command2_, &QPushButton::clicked, this, &Form22::OrdinaList2);
    connect(command1_, &QPushButton::clicked, this, &Form22::terminaInserimento);
    connect(command9_[1], &QPushButton::clicked, this, &Form22::salva);
    connect(command9_[0], &QPushButton::clicked, this, &QDialog::reject);

    // Id 0 means no system is selected and the dialog starts a new one.
    const int id = Impostazioni(cartella_).leggi(RecordSistemaSelezionato).i[0];
    if (id != 0)
        caricaSistema(id);
}

void Form22::caricaSistema(int id)
{
    const std::optional<RecordSistema> r = libreria_.leggiSistema(id);
    // An unknown combination type is rejected like a missing record; AVANTI is disabled and the
    // frame stays hidden.
    if (!r || !tipoCombinazioneValido(r->tipoCombinazione)) {
        avviso(this, QStringLiteral("Il sistema selezionato non si trova nell'indice dei sistemi"),
               QStringLiteral("o il suo record è rovinato."));
        command6_->setEnabled(false);
        return;
    }
    nuovo_ = false;
    record_ = *r;
    label2_->setText(QStringLiteral("Aggiornamento del sistema: ") + record_.titoloTesto());
    // Bit 1 of tipoSistema is symmetric and bit 2 orthogonal, the same encoding avanti builds.
    check1_[1]->setChecked(record_.tipoSistema & 1);
    check1_[2]->setChecked(record_.tipoSistema & 2);
    option1_[static_cast<std::size_t>(record_.tipoCombinazione)]->setChecked(true);
    opzioneCombinazione_ = record_.tipoCombinazione;
    const int g = record_.codiceGaranzia();
    if (g >= 1 && g <= 5)
        option2_[static_cast<std::size_t>(g)]->setChecked(true);
    // The leading blank matches the format cambiaQuantita writes.
    text2_[0]->setText(QStringLiteral(" %1").arg(record_.quantitaNumeri));
    text2_[1]->setText(QStringLiteral(" %1").arg(record_.numeroSequenze));
    limite_ = record_.quantitaNumeri;
    // A type with a fixed size shows as many boxes as its value; any other type shows all ten.
    mostraCaselle(posizioniPerSequenza(record_.tipoCombinazione) > 0 ? record_.tipoCombinazione : 10);

    const SequenzeSistema letto = libreria_.leggiSequenze(id);
    if (letto.stato == StatoFile::Rovinato)
        avviso(this, QStringLiteral("Il file delle sequenze del sistema è rovinato:"),
               QStringLiteral("si leggono le sequenze intere."));
    for (const SequenzaSistema &s : letto.records)
        sequenze_.push_back(s.valori());
    text4_->setPlainText(libreria_.leggiNote(id));
    // suffisso_ follows the count label, as in " 12/15".
    suffisso_ = QStringLiteral("/%1").arg(record_.numeroSequenze);
    aggiornaLista();
    aggiornaConteggio();
    // The entry label names the next sequence number after those loaded.
    label6_[1]->setText(QStringLiteral(" %1").arg(sequenze_.size() + 1));
    frame2_->show();
    // The header of a loaded system is already in record_, so AVANTI stays disabled.
    command6_->setEnabled(false);
}

void Form22::mostraCaselle(int k)
{
    k_ = k;
    for (int i = 1; i <= 10; ++i)
        text3_[static_cast<std::size_t>(i)]->setVisible(i <= k);
}

void Form22::cambiaQuantita(QLineEdit *casella, int passo, int massimo)
{
    const int v = std::clamp(valoreNumerico(casella->text()) + passo, 0, massimo);
    casella->setText(QStringLiteral(" %1").arg(v));
}

void Form22::avanti()
{
    // Mixed sequences get all ten boxes, other types as many as their value, e.g. four for
    // Quartine.
    mostraCaselle(opzioneCombinazione_ == TipoMiste ? 10 : opzioneCombinazione_);
    const int n = valoreIntestazione(text2_[0]->text(), 90);
    if (n == 0) {
        avviso(this, QString(),
               QStringLiteral("Digitare la quantità di numeri da porre in gioco con il sistema che si sta creando."));
        text2_[0]->setFocus();
        return;
    }
    const int s = valoreIntestazione(text2_[1]->text(), 32767);
    if (s == 0) {
        avviso(this, QString(), QStringLiteral("Digitare il numero di sequenze che compongono il sistema."));
        text2_[1]->setFocus();
        return;
    }
    suffisso_ = QStringLiteral("/%1").arg(s);
    label6_[0]->setText(QStringLiteral("0") + suffisso_);
    // With no button found checked, the guarantee stays 1, meaning none.
    int garanzia = 1;
    for (int i = 1; i <= 5; ++i)
        if (option2_[static_cast<std::size_t>(i)]->isChecked())
            garanzia = i;
    if (garanzia == 1 && !avvisoGaranziaMostrato) {
        avviso(this, QStringLiteral("Tipo di garanzia mancante."),
               QStringLiteral("Il dato non è obbligatorio e si può tralasciare."));
        avvisoGaranziaMostrato = true;
    }
    const int tipoSistema = (check1_[1]->isChecked() ? 1 : 0) + (check1_[2]->isChecked() ? 2 : 0);
    // The title uses the box text as typed: " 20" and " 15" give "  20 Numeri in  15 " followed by
    // the type name, compared trimmed against each indexed title.
    const QString titolo = QLatin1Char(' ') + text2_[0]->text() + QStringLiteral(" Numeri in ") + text2_[1]->text() +
                           QLatin1Char(' ') + nomeTipoCombinazione(opzioneCombinazione_);
    label2_->setText(QStringLiteral("Inserimento sistema :") + titolo);
    const IndiceSistemi indice = libreria_.leggiIndice();
    const QString cercato = titolo.trimmed();
    for (const RecordSistema &r : indice.records)
        if (r.titoloTesto().trimmed() == cercato) {
            avviso(this, QStringLiteral("Esiste già in archivio un sistema con le stesse caratteristiche."),
                   QStringLiteral("Usare  il comando <SELEZIONE> dalla fase di gestione dei sistemi"),
                   QStringLiteral("per consultarne i dettagli. Fase interrotta!"));
            command6_->setEnabled(false);
            return;
        }
    // A full index holds 32767 systems, the limit of the 16-bit id.
    if (indice.records.size() >= 32767) {
        avviso(this, QStringLiteral("L'indice dei sistemi è pieno:"), QStringLiteral("non si possono creare altri sistemi."));
        command6_->setEnabled(false);
        return;
    }
    frame2_->show();
    record_ = RecordSistema{};
    // The new id is one past the count of indexed systems.
    record_.idSistema = static_cast<int16_t>(indice.records.size() + 1);
    // The title is stored at exactly 30 characters, padded or cut.
    record_.titolo = rigaWindows(titolo).leftJustified(30, ' ', true);
    record_.tipoSistema = static_cast<int16_t>(tipoSistema);
    record_.tipoCombinazione = static_cast<int16_t>(opzioneCombinazione_);
    record_.impostaGaranzia(garanzia);
    record_.quantitaNumeri = static_cast<int16_t>(n);
    record_.numeroSequenze = static_cast<int16_t>(s);
    // -1 marks the sequence count as unchecked until TERMINA runs.
    record_.statoSequenze = -1;
    limite_ = n;
    command6_->setEnabled(false);
    text3_[1]->setFocus();
}

void Form22::uscitaCasella(int i)
{
    QLineEdit *c = text3_[static_cast<std::size_t>(i)];
    // Blanks are dropped and a lone digit padded: " 7" becomes "07".
    const QString t = c->text().remove(QLatin1Char(' '));
    if (t.size() == 1)
        c->setText(QLatin1Char('0') + t);
}

void Form22::confermaSequenza()
{
    std::vector<int> posizioni;
    int vuota = 0;
    // Reading stops at the first box whose value is outside 1 to limite_, and vuota records its
    // index.
    for (int i = 1; i <= k_; ++i) {
        const int v = valoreNumerico(text3_[static_cast<std::size_t>(i)]->text());
        if (v <= 0 || v > limite_) {
            vuota = i;
            break;
        }
        posizioni.push_back(v);
    }
    const bool miste = opzioneCombinazione_ == TipoMiste;
    // For a fixed type every box must be valid: the first bad one turns red, takes focus and
    // nothing is stored.
    if (vuota != 0 && !miste) {
        QLineEdit *c = text3_[static_cast<std::size_t>(vuota)];
        coloraCasella(c, colori::Rosso);
        c->setFocus();
        return;
    }
    // A mixed sequence ends at its first empty box, so boxes 05, 12 and an empty third give {5,
    // 12}; an empty first box stores nothing.
    if (vuota == 1) {
        text3_[1]->setFocus();
        return;
    }
    QString p;
    for (int x : posizioni)
        p += QString::number(x).rightJustified(2, QLatin1Char('0')) + QLatin1Char(' ');
    // -1 appends a new sequence; a row from 1 to the count replaces that sequence; 0 stores
    // nothing but still resets the entry state below.
    if (selezionata_ == -1) {
        sequenze_.push_back(posizioni);
        label5_->setText(p);
        aggiornaConteggio();
    } else if (selezionata_ >= 1 && selezionata_ <= static_cast<int>(sequenze_.size())) {
        sequenze_[static_cast<std::size_t>(selezionata_ - 1)] = posizioni;
        label5_->setText(p);
    }
    aggiornaLista();
    // After each confirmation the form returns to entering a new sequence.
    selezionata_ = -1;
    svuotaCaselle();
    label4_->setText(QStringLiteral("Inserire la sequenza numero:"));
    label6_[1]->setText(QStringLiteral(" %1").arg(sequenze_.size() + 1));
    text3_[1]->setFocus();
}

void Form22::svuotaCaselle()
{
    for (int i = 1; i <= 10; ++i) {
        QLineEdit *c = text3_[static_cast<std::size_t>(i)];
        c->clear();
        // The box holding focus keeps the focus colour set by EvidenziaFocus.
        if (!c->hasFocus())
            coloraCasella(c, colori::Bianco);
    }
}

void Form22::aggiornaLista()
{
    QStringList righe{QStringLiteral("Seq 01 02 03 04 05 06 07 08 09 10")};
    for (std::size_t n = 0; n < sequenze_.size(); ++n)
        righe << rigaSequenza(static_cast<int>(n + 1), sequenze_[n]);
    list2_->clear();
    list2_->addItems(righe);
}

void Form22::aggiornaConteggio()
{
    label6_[0]->setText(QStringLiteral(" %1").arg(sequenze_.size()) + suffisso_);
}

void Form22::cliccaRiga(int riga)
{
    // The header row gives 0, so CONFERMA then replaces nothing; a row past the last sequence
    // gives -1.
    selezionata_ = riga;
    if (riga <= 0 || riga > static_cast<int>(sequenze_.size())) {
        selezionata_ = riga <= 0 ? 0 : -1;
        label6_[1]->clear();
        command12_->setText(QString());
        command12_->setEnabled(false);
        return;
    }
    command12_->setEnabled(true);
    command12_->setText(QStringLiteral("RIMUOVI SEQUENZA N° %1").arg(riga));
    label4_->setText(QStringLiteral("Correggere la sequenza numero:"));
    label6_[1]->setText(QStringLiteral(" %1").arg(riga));
    // Each position with a leading blank (" 7"), " 0" past the end of the sequence.
    const std::vector<int> &s = sequenze_[static_cast<std::size_t>(riga - 1)];
    // All ten boxes are filled, hidden ones included, with " 0" past the sequence's end.
    for (int i = 1; i <= 10; ++i) {
        const int p = i <= static_cast<int>(s.size()) ? s[static_cast<std::size_t>(i - 1)] : 0;
        text3_[static_cast<std::size_t>(i)]->setText(QLatin1Char(' ') + QString::number(p));
    }
}

void Form22::rimuoviSequenza()
{
    // Acts only while a sequence row is selected.
    if (selezionata_ < 1 || selezionata_ > static_cast<int>(sequenze_.size()))
        return;
    // Later sequences move up one place and take the next lower number in List2.
    sequenze_.erase(sequenze_.begin() + (selezionata_ - 1));
    selezionata_ = -1;
    aggiornaLista();
    aggiornaConteggio();
    label4_->setText(QStringLiteral("Inserire la sequenza numero:"));
    label6_[1]->setText(QStringLiteral(" %1").arg(sequenze_.size() + 1));
    svuotaCaselle();
    command12_->setText(QString());
    command12_->setEnabled(false);
}

void Form22::OrdinaList2()
{
    if (sequenze_.size() < 2)
        return;
    // As text, position by position: every position has two digits, and a
    // sequence comes before a longer one that begins with it.
    std::stable_sort(sequenze_.begin(), sequenze_.end());
    aggiornaLista();
}

void Form22::terminaInserimento()
{
    const int c = static_cast<int>(sequenze_.size());
    // With no sequences TERMINA does nothing and SALVA stays disabled.
    if (c == 0)
        return;
    // The planned count is read from the header box as it stands now; with 12 entered and 15
    // planned, statoSequenze becomes -1.
    const int s = valoreNumerico(text2_[1]->text());
    record_.statoSequenze = 0;
    if (c < s) {
        record_.statoSequenze = -1;
        avviso(this, QStringLiteral("Sono state inserite meno sequenze di quelle previste dal sistema."),
               QStringLiteral("Per non perdere i dati digitati bisogna archiviarli in uscita"),
               QStringLiteral("con il comando <SALVA>."));
    } else if (c > s) {
        record_.statoSequenze = 1;
        avviso(this, QStringLiteral("Sono state inserite  più sequenze di quelle previste dal sistema."),
               QStringLiteral("Utilizzando il comando <SALVA> in uscita, TUTTE le sequenze"),
               QStringLiteral("verranno archiviate."));
    }
    command9_[1]->setEnabled(true);
}

void Form22::salva()
{
    // Every position must name one of the N numbers.
    for (std::size_t i = 0; i < sequenze_.size(); ++i)
        for (int p : sequenze_[i])
            if (p < 1 || p > record_.quantitaNumeri) {
                avviso(this, QStringLiteral("La sequenza n° %1 contiene la posizione %2,").arg(i + 1).arg(p),
                       QStringLiteral("fuori dalle posizioni da 1 a %1 del sistema.").arg(record_.quantitaNumeri),
                       QStringLiteral("Correggerla prima di salvare."));
                return;
            }
    EsitoScrittura scrittura;
    // scrittura receives the details of a failed write for the message.
    const LibreriaSistemi::Esito e = libreria_.salva(record_, sequenze_, text4_->toPlainText(), &scrittura);
    if (e != LibreriaSistemi::Esito::Ok) {
        // righeEsito gives the three lines the warning shows.
        const QStringList righe = righeEsito(QStringLiteral("Il sistema non è stato salvato"), e, scrittura);
        avviso(this, righe[0], righe[1], righe[2]);
        return;
    }
    avviso(this, QString(), QStringLiteral("Il sistema digitato/modificato è stato correttamente inserito."));
    accept();
}

} // namespace karvel
