/*
 * Builds the notes window: ninety clickable tiles in a ten-column grid, a count label and two
 * command buttons. The selection lives in selezionato_, and the tile colours mirror it. The
 * constructor reads the stored record once into letto_. A tile click flips one entry and moves the
 * count by one. Either button goes through chiudiCon, which writes the notes and the index of the
 * button into the settings record, then closes the dialog as accepted.
 */
#include "Form95.h"
#include "widgets/Controlli.h"

#include "DisegniAppunti.h"
#include "EtichettaCliccabile.h"
#include "Form04.h"
#include "core/Impostazioni.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace karvel
{

void coloraTessera(EtichettaCliccabile *tessera, bool selezionata)
{
    // The unselected colour is taken from the parent's palette, so the tile must already have a
    // parent; nuovaTessera always gives it one.
    tessera->colora(selezionata ? QColor(255, 255, 0) : tessera->parentWidget()->palette().color(QPalette::Button), Qt::black);
}

EtichettaCliccabile *nuovaTessera(int numero, QWidget *parent)
{
    // The leading space is part of the caption: tile 7 shows " 7".
    auto *t = new EtichettaCliccabile(QStringLiteral(" %1").arg(numero), parent, Fondo::Pieno);
    t->setObjectName(QStringLiteral("Label1_%1").arg(numero));
    t->setAlignment(Qt::AlignCenter);
    t->setFrameStyle(QFrame::Panel | QFrame::Raised);
    t->setLineWidth(1);
    t->setFixedSize(38, 30);
    t->setFont(QFont(FamigliaTesto, 11, QFont::Bold));
    t->setCursor(Qt::PointingHandCursor);
    return t;
}

QGridLayout *grigliaTessere(QWidget *finestra, std::array<EtichettaCliccabile *, 90> &tessere, std::function<void(int)> clic)
{
    auto *griglia = new QGridLayout;
    griglia->setSpacing(3);
    for (int n = 1; n <= 90; ++n) {
        EtichettaCliccabile *t = nuovaTessera(n, finestra);
        // Tile n goes to slot n-1, row (n-1)/10 and column (n-1)%10; for example 25 lands in slot
        // 24, row 2, column 4.
        tessere[static_cast<std::size_t>(n - 1)] = t;
        griglia->addWidget(t, (n - 1) / 10, (n - 1) % 10);
        // n is captured by value, so each connection calls clic with its own number; the window is
        // the receiver, so the connection goes away with it.
        QObject::connect(t, &EtichettaCliccabile::clicked, finestra, [clic, n] { clic(n); });
    }
    return griglia;
}

Form95::Form95(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    setWindowTitle(QStringLiteral("Visualizza appunti"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setSpacing(10);
    layout->addLayout(grigliaTessere(this, tessera_, [this](int n) { cliccaTessera(n); }));

    auto *riga = rigaComandiAppunti(this, conteggioLabel_, comando_);
    // Button i closes with index i, the value chiudiCon stores in the settings record.
    for (int i = 0; i < 2; ++i)
        connect(comando_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { chiudiCon(i); });
    layout->addLayout(riga);

    // Opening: the notes as stored.
    letto_ = leggiAppunti(cartella_);
    for (int n = 1; n <= 90; ++n) {
        const bool si = letto_.notato(n);
        selezionato_[static_cast<std::size_t>(n - 1)] = si;
        // conteggio_ starts at zero and here counts the noted numbers read, so it agrees with
        // selezionato_ from the start.
        conteggio_ += si ? 1 : 0;
        coloraTessera(Label1(n), si);
    }
    mostraConteggio();
}

void Form95::cliccaTessera(int numero)
{
    bool &si = selezionato_[static_cast<std::size_t>(numero - 1)];
    si = !si;
    // The count moves by one in the direction of the toggle, so it stays equal to the number of
    // true entries without a rescan.
    conteggio_ += si ? 1 : -1;
    coloraTessera(Label1(numero), si);
    mostraConteggio();
}

void Form95::mostraConteggio()
{
    conteggioLabel_->setText(QStringLiteral(" %1").arg(conteggio_));
}

void Form95::chiudiCon(int indice)
{
    RecordAppunti r = letto_; // element 0 stays as read
    for (int n = 1; n <= 90; ++n)
        r.nota(n, selezionato(n));
    Impostazioni impostazioni(cartella_);
    // The record is read first, so that only its first integer changes and the rest is written
    // back as it was.
    RecordOpzioni esito = impostazioni.leggi(Impostazioni::EsitoAppunti);
    esito.i[0] = static_cast<int16_t>(indice);
    // Both writes are attempted even when the first fails; the notice shows the cause of the notes
    // write when that failed, otherwise that of the settings write.
    const EsitoScrittura salvati = scriviAppunti(cartella_, r);
    const EsitoScrittura esitoScritto = impostazioni.scrivi(Impostazioni::EsitoAppunti, esito);
    if (!salvati || !esitoScritto)
        avviso(this, QString(), QStringLiteral("Impossibile salvare gli appunti."), testoCausa(salvati ? esitoScritto : salvati));
    // The dialog is accepted whether or not the writes succeeded.
    done(QDialog::Accepted);
}

} // namespace karvel
