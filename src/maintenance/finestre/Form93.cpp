/*
 * Window that updates the archive from the downloaded archive copy, with six lamps that turn from
 * red to green as aggiornaDaCopia enters its phases 0..5. The lamp row is built hidden and shown
 * only during a run. The progress callback hides the red lamp of each phase and forces a repaint
 * while the update runs synchronously.
 */
#include "Form93.h"

#include "widgets/Immagini.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace karvel
{

namespace
{
constexpr int LatoLampada = 32;
}

Form93::Form93(const CartellaProgramma &cartella, std::function<void()> aggiornaCaption, QWidget *parent)
    : FinestraAggiornamento(cartella, std::move(aggiornaCaption), parent)
{
    setWindowTitle(QStringLiteral("Aggiornamento automatico archivi da web"));

    // Six step lamps in a row, each red lamp over its green one.
    frame3_ = new QGroupBox(QStringLiteral("Aggiornamento in corso:"), this);
    auto *lampade = new QHBoxLayout(frame3_);
    lampade->setSpacing(14);
    for (std::size_t i = 0; i < verdi_.size(); ++i) {
        auto *posto = new QWidget(frame3_);
        posto->setFixedSize(LatoLampada, LatoLampada);
        verdi_[i] = new QLabel(posto);
        verdi_[i]->setPixmap(lampada(Lampada::Verde, LatoLampada));
        rosse_[i] = new QLabel(posto);
        rosse_[i]->setPixmap(lampada(Lampada::Rossa, LatoLampada));
        // Both labels fill the same slot. The red one, created later, is drawn above the green, so
        // hiding it reveals the green.
        for (QLabel *l : {verdi_[i], rosse_[i]})
            l->setGeometry(0, 0, LatoLampada, LatoLampada);
        lampade->addWidget(posto);
    }
    // Keeps the hidden frame's space in the layout, so showing it for a run does not shift the
    // rest of the window.
    QSizePolicy sp = frame3_->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    frame3_->setSizePolicy(sp);
    frame3_->hide();
    zonaPassi()->addWidget(frame3_);

    caricaTesti(QStringLiteral("Ultima estrazione inserita nel file di aggiornamento: "), dataUltimaCopia(cartella_),
                QStringLiteral("Viene ricercata nel sito web di Karvel il file di aggiornamento delle estrazioni. \n"
                               "Se disponibile esso viene scaricato automaticamente.\n"));
    connect(Command1(), &QPushButton::clicked, this, [this] { AggiornaArchivi(); });
    resize(sizeHint().expandedTo(QSize(820, 600)));
}

void Form93::AggiornaArchivi()
{
    if (inCorso_)
        return;
    inCorso_ = true;
    frame3_->show();
    AvanzamentoFunzioni avanzamento([this](int passo) {
        rosse_[static_cast<std::size_t>(passo)]->hide();
        // The update blocks the event loop, so pending events are run here to show the lamp. User
        // input is excluded so no click reaches the window mid-run.
        repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    const EsitoAggiornamento esito = aggiornaDaCopia(cartella_, avanzamento);
    frame3_->hide();
    inCorso_ = false;
    // Only a successful update disables the button and notifies the main window. After a failure
    // the button stays enabled for another try.
    if (mostraEsito(esito, QStringLiteral("Aggiornamento eseguito correttamente!"), false)) {
        Command1()->setEnabled(false);
        emit aggiornamentoEseguito();
    }
}

} // namespace karvel
