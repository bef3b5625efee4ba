/*
 * Lets the user pick the desktop background from a grid of thumbnails, four per row, each framed
 * in a panel whose colour marks the choice. The constructor marks the background stored in field 7
 * of the screen settings record, or the first one when that value is out of range. A left click on
 * a thumbnail, caught by the event filter, marks it through scegli. APPLICA writes the choice back
 * into the same record, emits sfondoApplicato and closes accepted; ANNULLA only rejects.
 */
#include "Form12.h"
#include "widgets/Controlli.h"

#include "core/Impostazioni.h"
#include "widgets/Form04.h"
#include "widgets/Immagini.h"

#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace karvel
{

namespace
{

const QColor Segnata = colori::Rosso;
const QColor NonSegnata = colori::GrigioChiaro;
// Thumbnail size, used both to render each background and to fix its label's size.
const QSize Miniatura(176, 110);

} // namespace

QPixmap Form12::sfondo(int k, const QSize &dimensione)
{
    return sfondoDesktop(k, dimensione);
}

Form12::Form12(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    setWindowTitle(QStringLiteral("Variazione colore del desktop"));
    setWindowIcon(iconaProgramma());
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, NonSegnata);
    setPalette(pal);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto *v = new QVBoxLayout(frame);
    v->setContentsMargins(16, 12, 16, 16);
    v->setSpacing(10);
    auto *titolo = new QLabel(QStringLiteral("Selezionare lo sfondo del desktop:"), frame);
    QFont f(FamigliaTesto, 10);
    f.setBold(true);
    titolo->setFont(f);
    v->addWidget(titolo);

    auto *griglia = new QGridLayout;
    griglia->setSpacing(10);
    for (int k = 0; k < NumeroSfondi; ++k) {
        auto *cornice = new QFrame(frame);
        cornice->setObjectName(QStringLiteral("Picture1_%1").arg(k));
        // The frame fills its own background, and the 5-pixel margin around the image leaves that
        // colour visible as the red or grey border scegli sets.
        cornice->setAutoFillBackground(true);
        auto *dentro = new QVBoxLayout(cornice);
        dentro->setContentsMargins(5, 5, 5, 5);
        auto *immagine = new QLabel(cornice);
        immagine->setObjectName(QStringLiteral("Image1_%1").arg(k));
        immagine->setPixmap(sfondo(k, Miniatura));
        immagine->setFixedSize(Miniatura);
        immagine->setToolTip(nomeSfondo(k));
        immagine->setCursor(Qt::PointingHandCursor);
        // QLabel has no click signal, so presses on the image are routed through this dialog's
        // eventFilter.
        immagine->installEventFilter(this);
        dentro->addWidget(immagine);
        cornice_[static_cast<std::size_t>(k)] = cornice;
        immagine_[static_cast<std::size_t>(k)] = immagine;
        // Four per row: background 5 lands in row 1, column 1.
        griglia->addWidget(cornice, k / 4, k % 4);
    }
    v->addLayout(griglia);

    const char *captions[2] = {"&APPLICA", "&ANNULLA"};
    auto *riga = new QHBoxLayout;
    riga->addStretch();
    for (std::size_t i = 0; i < 2; ++i) {
        auto *b = new QPushButton(QString::fromLatin1(captions[i]), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setMinimumSize(120, 32);
        b->setAutoDefault(false);
        pulsante_[i] = b;
        riga->addWidget(b);
    }
    connect(pulsante_[0], &QPushButton::clicked, this, &Form12::applica);
    connect(pulsante_[1], &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(frame);
    layout->addLayout(riga);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The window opens on the background in use, marked and chosen together.
    const int memorizzato = Impostazioni(cartella_).leggi(Impostazioni::DatiSchermo).i[7];
    scegli(memorizzato >= 0 && memorizzato < NumeroSfondi ? memorizzato : 0);
}

void Form12::scegli(int k)
{
    // Out-of-range indexes are ignored, leaving the current mark and choice unchanged.
    if (k < 0 || k >= NumeroSfondi)
        return;
    // Every frame is repainted, so only the chosen one stays red.
    for (int i = 0; i < NumeroSfondi; ++i) {
        QPalette p = Picture1(i)->palette();
        p.setColor(QPalette::Window, i == k ? Segnata : NonSegnata);
        Picture1(i)->setPalette(p);
    }
    sfondoScelto_ = k;
}

bool Form12::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        for (int k = 0; k < NumeroSfondi; ++k) {
            if (oggetto == Image1(k)) {
                scegli(k);
                // A handled press is consumed; other events and other objects go to the base
                // filter.
                return true;
            }
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void Form12::applica()
{
    Impostazioni impostazioni(cartella_);
    // The whole screen record is read and only field 7 replaced, so its other fields are written
    // back unchanged.
    RecordOpzioni schermo = impostazioni.leggi(Impostazioni::DatiSchermo);
    schermo.i[7] = static_cast<int16_t>(sfondoScelto_);
    if (const EsitoScrittura scritto = impostazioni.scrivi(Impostazioni::DatiSchermo, schermo); !scritto) {
        // Not stored: say so and leave the window open, nothing applied.
        avviso(this, QStringLiteral("Impossibile salvare lo sfondo scelto nel file:"),
               QDir::toNativeSeparators(cartella_.percorso(CartellaProgramma::Opzioni)), testoCausa(scritto));
        return;
    }
    // The signal goes out only after a successful write, and before the dialog closes.
    emit sfondoApplicato(sfondoScelto_);
    accept();
}

} // namespace karvel
