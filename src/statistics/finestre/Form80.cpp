/*
 * A dialog where the user picks a wheel, a period, a month and whether the national wheel counts,
 * then starts an analysis. The choices live in plain members (ruota_, mese_, sceltaNazionale_)
 * that signal handlers keep in step with the radio buttons and the combo box. The period comes
 * from a SelettorePeriodo. The right side is a stacked widget that swaps the draw lists for the
 * parameter panel: apriPannello opens the panel, applica keeps the edited month and indietro
 * restores the saved one. avvia writes the choices as a ParametriAnalisi record and opens Form82
 * or Form83 through the window registry.
 */
#include "Form80.h"

#include "SelettorePeriodo.h"
#include "core/Archivio.h"
#include "statistics/motore/ParametriAnalisi.h"
#include "widgets/Controlli.h"
#include "widgets/Immagini.h"
#include "widgets/RegistroFinestre.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace karvel
{

namespace
{
// Index 0 is empty so the array can be indexed directly by wheel number 1..12. The & marks each
// caption's mnemonic.
const char *const kRuote[13] = {"",         "&BARI", "&CAGLIARI", "&FIRENZE", "&GENOVA",    "&MILANO", "&NAPOLI",
                                "&PALERMO", "&ROMA", "&TORINO",   "&VENEZIA", "NA&ZIONALE", "T&UTTE "};

} // namespace

Form80::Form80(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    setWindowTitle(QStringLiteral("Frequenze e ritardi"));
    setWindowIcon(iconaProgramma());
    setFont(fontTesto(9));

    // The selector is created first because its year panel and summary panel go into the left
    // frame while the selector itself goes into liste_ on the right.
    selettore_ = new SelettorePeriodo(cartella_, OpzioniSelettore::frequenzeRitardi(), this);

    // Wheels.
    auto *frameRuote = riquadroStatistiche(QString(), this);
    auto *gr = new QGridLayout(frameRuote);
    auto *titoloRuote = new QLabel(QStringLiteral("Selezionare la ruota su cui effettuare l'analisi:"), frameRuote);
    titoloRuote->setFont(fontTesto(9, true));
    gr->addWidget(titoloRuote, 0, 0, 1, 4);
    // The wheels fill a 4-column grid below the title row: wheel 5 lands at row 1 + 4/4 = 2,
    // column 4 % 4 = 0.
    for (int w = 1; w <= 12; ++w) {
        auto *o = new QRadioButton(QString::fromLatin1(kRuote[w]), frameRuote);
        o->setObjectName(QStringLiteral("Option1_%1").arg(w));
        o->setFont(fontTesto(9, true));
        ruote_[static_cast<std::size_t>(w)] = o;
        gr->addWidget(o, 1 + (w - 1) / 4, (w - 1) % 4);
        // Stored when the button turns on, by a click, a key or an accessibility toggle.
        connect(o, &QRadioButton::toggled, this, [this, w](bool acceso) {
            if (acceso)
                ruota_ = w;
        });
    }

    // Period and commands.
    auto *framePeriodo = riquadroStatistiche(QStringLiteral("Selezione del periodo da analizzare:"), this);
    auto *vp = new QVBoxLayout(framePeriodo);
    vp->addWidget(selettore_->pannelloAnni());

    auto *frame3 = riquadroStatistiche(QString(), framePeriodo);
    auto *v3 = new QVBoxLayout(frame3);
    v3->setContentsMargins(8, 4, 8, 4);
    origine_[0] = new QRadioButton(QStringLiteral("Utilizza parametri di default"), frame3);
    origine_[1] = new QRadioButton(QStringLiteral("Utilizza parametri dell'ultima analisi effettuata"), frame3);
    // Both origin options share one frame, so Qt's auto-exclusivity keeps exactly one checked.
    for (QRadioButton *o : origine_) {
        o->setFont(fontTesto(9));
        v3->addWidget(o);
    }
    // Defaults start checked, matching the CaricaDefault call at the end of the constructor.
    origine_[0]->setChecked(true);
    // These connect to clicked, not toggled, so programmatic setChecked calls never reload.
    // Clicking the option that is already checked reloads it again.
    connect(origine_[0], &QRadioButton::clicked, this, &Form80::CaricaDefault);
    connect(origine_[1], &QRadioButton::clicked, this, &Form80::ripristinaUltimaAnalisi);

    parametri_ = pulsanteStatistiche(QStringLiteral("PARAMETRI DI ANALISI"), framePeriodo, 0, 30);
    connect(parametri_, &QPushButton::clicked, this, &Form80::apriPannello);
    auto *rigaOpzioni = new QHBoxLayout;
    rigaOpzioni->addWidget(frame3, 1);
    rigaOpzioni->addWidget(parametri_);
    vp->addLayout(rigaOpzioni);

    auto *frameRiepilogo = riquadroStatistiche(QString(), framePeriodo);
    auto *vr = new QVBoxLayout(frameRiepilogo);
    vr->setContentsMargins(8, 6, 8, 6);
    meseDiRicerca_ = new QLabel(frameRiepilogo);
    meseDiRicerca_->setFont(fontFisso(9, true));
    // The month line is added as one of the selector's summary rows so it lines up with them.
    selettore_->aggiungiRigaRiepilogo(QStringLiteral("Mese di ricerca:"), meseDiRicerca_);
    vr->addWidget(selettore_->pannelloRiepilogo());
    vp->addWidget(frameRiepilogo);

    auto *rigaComandi = new QHBoxLayout;
    const QString captions[3] = {QStringLiteral("&FREQUENZE E RITARDI"), QStringLiteral("&DATI STATISTICI"),
                                 QStringLiteral("F&INE")};
    for (std::size_t k = 0; k < 3; ++k) {
        // The F&INE button is 90 wide and the two start buttons are 170.
        comandi_[k] = pulsanteStatistiche(captions[k], framePeriodo, k == 2 ? 90 : 170, 30);
        comandi_[k]->setObjectName(QStringLiteral("Command5_%1").arg(k));
        rigaComandi->addWidget(comandi_[k]);
    }
    vp->addLayout(rigaComandi);
    vp->addStretch();
    connect(comandi_[0], &QPushButton::clicked, this, [this] { avvia(false); });
    connect(comandi_[1], &QPushButton::clicked, this, [this] { avvia(true); });
    connect(comandi_[2], &QPushButton::clicked, this, &QDialog::close);
    // DATI STATISTICI opens Form83, so it stays disabled when the registry does not offer that
    // window.
    comandi_[1]->setEnabled(registroFinestre().disponibile(Finestra::Form83));

    // Draw lists, and the analysis parameters panel shown in their place.
    liste_ = riquadroStatistiche(QStringLiteral("Selezione intervallo estrazioni"), this);
    auto *vl = new QVBoxLayout(liste_);
    vl->addWidget(selettore_);

    pannello_ = riquadroStatistiche(QStringLiteral("Parametri di analisi:"), this);
    auto *vpa = new QVBoxLayout(pannello_);
    vpa->setSpacing(10);
    auto *rigaMese = new QHBoxLayout;
    rigaMese->addWidget(new QLabel(QStringLiteral("Mese solare:"), pannello_));
    mesi_ = new QComboBox(pannello_);
    mesi_->setFont(fontFisso(10, true));
    mesi_->setMinimumWidth(170);
    rigaMese->addWidget(mesi_);
    rigaMese->addStretch();
    vpa->addLayout(rigaMese);
    auto *frameNazionale = riquadroStatistiche(QStringLiteral("Ruota Nazionale:"), pannello_);
    auto *vn = new QHBoxLayout(frameNazionale);
    nazionale_[0] = new QRadioButton(QStringLiteral("Considerare"), frameNazionale);
    nazionale_[1] = new QRadioButton(QStringLiteral("Non considerare"), frameNazionale);
    for (std::size_t i = 0; i < 2; ++i) {
        nazionale_[i]->setFont(fontTesto(9));
        vn->addWidget(nazionale_[i]);
        // Button 0 is "Considerare" and 1 is "Non considerare". sceltaNazionale_ takes the index
        // of whichever turns on.
        connect(nazionale_[i], &QRadioButton::toggled, this, [this, i](bool acceso) {
            if (acceso)
                sceltaNazionale_ = static_cast<int>(i);
        });
    }
    vn->addStretch();
    vpa->addWidget(frameNazionale);
    auto *rigaPannello = new QHBoxLayout;
    pannelloComandi_[0] = pulsanteStatistiche(QStringLiteral("&APPLICA"), pannello_, 110, 30);
    pannelloComandi_[1] = pulsanteStatistiche(QStringLiteral("INDIETRO"), pannello_, 110, 30);
    rigaPannello->addStretch();
    rigaPannello->addWidget(pannelloComandi_[0]);
    rigaPannello->addWidget(pannelloComandi_[1]);
    vpa->addLayout(rigaPannello);
    vpa->addStretch();
    connect(pannelloComandi_[0], &QPushButton::clicked, this, &Form80::applica);
    connect(pannelloComandi_[1], &QPushButton::clicked, this, &Form80::indietro);
    // activated fires only on a user choice, not on setCurrentIndex, so the dialog's own index
    // changes leave mese_ alone. Item i is month i + 1, so the last item gives month 13.
    connect(mesi_, &QComboBox::activated, this, [this](int i) { mese_ = i + 1; });

    // Page order matters: liste_ is page 0 and shown first, pannello_ is page 1.
    destra_ = new QStackedWidget(this);
    destra_->addWidget(liste_);
    destra_->addWidget(pannello_);

    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(frameRuote);
    sinistra->addWidget(framePeriodo, 1);
    auto *tutto = new QHBoxLayout(this);
    tutto->addLayout(sinistra);
    tutto->addWidget(destra_, 1);

    // Load.
    sceltaNazionale_ = 1;
    // sceltaNazionale_ and the checked button both start at 1, "Non considerare".
    nazionale_[1]->setChecked(true);
    // Months 1..13 fill the combo. CaricaDefault below selects item 12 (month 13), so the items
    // must exist before it runs.
    for (int m = 1; m <= 13; ++m)
        mesi_->addItem(nomeMese(m));
    // CaricaDefault needs mesi_ filled and meseDiRicerca_ created, which is why it comes last.
    CaricaDefault();
    // The lists are showing, so FREQUENZE E RITARDI starts as the default button.
    impostaPulsantiPredefiniti(false);
}

bool Form80::pannelloAperto() const
{
    // The panel counts as open exactly when it is the stacked widget's current page.
    return destra_->currentWidget() == pannello_;
}

void Form80::mostraMese()
{
    meseDiRicerca_->setText(nomeMese(mese_));
    // Same colour rule as the header: month 13 black, any real month red.
    impostaTesto(meseDiRicerca_, mese_ == 13 ? QColor(Qt::black) : colori::Rosso);
}

void Form80::CaricaDefault()
{
    // Resets the period, wheel 12 and month 13. The national-wheel choice is left as it is.
    selettore_->CaricaDefault();
    ruote_[12]->setChecked(true);
    ruota_ = 12;
    mese_ = 13;
    mostraMese();
    mesi_->setCurrentIndex(mese_ - 1);
}

void Form80::ripristinaUltimaAnalisi()
{
    const ParametriAnalisi letti = leggiParametriAnalisi(cartella_);
    if (letti.ruota == 0)
        return; // never written
    const int estrazioni = contaEstrazioni(cartella_);
    // The stored values go through correggi against the defaults for the current archive size,
    // with the draw count and RuotaTutte, before they drive buttons and indexes.
    const ParametriAnalisi p = correggi(letti, parametriPredefiniti(estrazioni), {estrazioni, RuotaTutte});
    ruota_ = p.ruota;
    // ruota_ and sceltaNazionale_ index ruote_ and nazionale_ directly, so the record must yield a
    // wheel in 1..12 and a choice of 0 or 1.
    ruote_[static_cast<std::size_t>(ruota_)]->setChecked(true);
    selettore_->mostraPeriodo(p.primo, p.ultimo);
    mese_ = p.mese;
    mesi_->setCurrentIndex(mese_ - 1);
    mostraMese();
    sceltaNazionale_ = p.nazionale;
    nazionale_[static_cast<std::size_t>(sceltaNazionale_)]->setChecked(true);
}

void Form80::apriPannello()
{
    // Saves the month so INDIETRO can restore it. The national-wheel choice is not saved, so a
    // change made on the panel stays after INDIETRO.
    meseSalvato_ = mese_;
    mesi_->setCurrentIndex(mese_ - 1);
    // Any nonzero choice checks "Non considerare".
    nazionale_[static_cast<std::size_t>(sceltaNazionale_ == 0 ? 0 : 1)]->setChecked(true);
    destra_->setCurrentWidget(pannello_);
    // With the panel open, INDIETRO becomes the default button.
    impostaPulsantiPredefiniti(true);
}

void Form80::applica()
{
    // mese_ already changed when the user picked from the combo, so applying only refreshes the
    // label and returns to the lists.
    mostraMese();
    destra_->setCurrentWidget(liste_);
    impostaPulsantiPredefiniti(false);
}

void Form80::indietro()
{
    // Undoes any month picked while the panel was open, both in mese_ and in the combo.
    mese_ = meseSalvato_;
    mesi_->setCurrentIndex(mese_ - 1);
    destra_->setCurrentWidget(liste_);
    impostaPulsantiPredefiniti(false);
}

void Form80::impostaPulsantiPredefiniti(bool pannello)
{
    // Exactly one default button is set for whichever page is visible.
    comandi_[0]->setDefault(!pannello);
    pannelloComandi_[1]->setDefault(pannello);
}

void Form80::reject()
{
    // Esc presses the cancel button: INDIETRO while the panel is open, F&INE otherwise.
    if (pannelloAperto())
        indietro();
    else
        QDialog::reject();
}

void Form80::avvia(bool datiStatistici)
{
    // Nothing starts when the selector reports no draws.
    if (selettore_->conteggio() < 1)
        return;
    ParametriAnalisi p;
    p.ruota = ruota_;
    p.primo = selettore_->storicoIniziale();
    p.ultimo = selettore_->storicoFinale();
    p.mese = mese_;
    // Fields this dialog does not choose are written as 0.
    p.primaDelMese = 0;
    p.dopoIlMese = 0;
    p.numero = 0;
    p.nazionale = sceltaNazionale_;
    // The next window reads its parameters back from this record, so a failed write opens nothing.
    if (!scriviParametriAnalisi(cartella_, p))
        return;
    if (datiStatistici) {
        registroFinestre().apri(Finestra::Form83, this, cartella_);
    } else {
        registroFinestre().apri(Finestra::Form82, this, cartella_);
    }
}

} // namespace karvel
