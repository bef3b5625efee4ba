/*
 * Builds the modal information dialog: a light grey window holding a white framed panel with the
 * version line, the archive update line, a separator, descriptive labels, two clickable pictures
 * and a selectable mail address, above a CONTINUA button that accepts the dialog. The pictures
 * have no click signal of their own, so the dialog installs itself as their event filter, and a
 * left click calls the stored `apri_` callback with the matching address. `apri_` is set here to
 * `ExecuteLink` and can be replaced through `impostaApriCollegamento` before the dialog is shown.
 */
#include "Form99.h"
#include "widgets/Controlli.h"

#include "Collegamenti.h"
#include "core/Dominio.h"
#include "shell/motore/InformazioniArchivio.h"
#include "widgets/Immagini.h"
#include "widgets/Indirizzi.h"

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

// The label is fixed to the pixmap's size so the layout never stretches it and the clickable area
// matches the picture; the click itself is handled by whoever installs an event filter on it.
QLabel *immagineCliccabile(const QPixmap &immagine, const QString &suggerimento, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setPixmap(immagine);
    l->setToolTip(suggerimento);
    l->setCursor(Qt::PointingHandCursor);
    l->setFixedSize(immagine.size());
    return l;
}

} // namespace

Form99::Form99(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    // Default opener: `this` is passed so any message about an address that cannot be opened
    // belongs to the dialog.
    apri_ = [this](const QString &indirizzo) { ExecuteLink(indirizzo, this); };
    setWindowTitle(QStringLiteral("Informazioni"));
    setWindowIcon(iconaProgramma());
    setModal(true);
    // Without auto-fill the Window colour set in the palette below would not be painted.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);

    // The inner panel: white, framed.
    auto *pannello = new QFrame(this);
    pannello->setObjectName(QStringLiteral("Picture3"));
    pannello->setFrameShape(QFrame::StyledPanel);
    pannello->setAutoFillBackground(true);
    QPalette pp = pannello->palette();
    pp.setColor(QPalette::Window, Qt::white);
    pannello->setPalette(pp);

    versione_ = etichettaTesto(rigaVersione(), pannello, true, 15);
    versione_->setObjectName(QStringLiteral("Label3_0"));
    QPalette pv = versione_->palette();
    pv.setColor(QPalette::WindowText, QColor(20, 40, 100));
    versione_->setPalette(pv);
    archivio_ = etichettaTesto(QString(), pannello, false, 10);
    archivio_->setObjectName(QStringLiteral("Label4"));
    // An empty or missing draw index leaves the line empty; the window still opens.
    if (const auto riga = rigaArchiviAggiornati(cartella_))
        archivio_->setText(*riga);

    auto *linea = new QFrame(pannello);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);

    logo_ = immagineCliccabile(logoKarvel(QSize(250, 84)), QStringLiteral("Collegamento al sito web di Karvel"), pannello);
    logo_->setObjectName(QStringLiteral("Image3_0"));
    social_ =
        immagineCliccabile(vinciteGruppo(QSize(128, 128)),
                           QStringLiteral("Guarda le schedine vincenti del gruppo Karvel sulla nostra pagina social"), pannello);
    social_->setObjectName(QStringLiteral("Image3_2"));
    // Both pictures route their mouse events through `eventFilter` below; this must happen after
    // `logo_` and `social_` are assigned, since the filter compares against them.
    logo_->installEventFilter(this);
    social_->installEventFilter(this);

    auto *mail = etichettaTesto(indirizzi::MailKarvel, pannello, false, 10);
    mail->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *griglia = new QGridLayout(pannello);
    griglia->setContentsMargins(22, 18, 22, 18);
    griglia->setVerticalSpacing(6);
    griglia->setHorizontalSpacing(18);
    // `r` counts grid rows as they are added, so inserting a row only shifts the ones after it.
    int r = 0;
    griglia->addWidget(versione_, r++, 0, 1, 2);
    griglia->addWidget(archivio_, r++, 0, 1, 2);
    griglia->addWidget(linea, r++, 0, 1, 2);
    griglia->addWidget(etichettaTesto(QStringLiteral("Informazioni:"), pannello, true, 10), r++, 0);
    griglia->addWidget(
        etichettaTesto(QStringLiteral("Programma di analisi statistiche per il gioco del lotto italiano."), pannello, false, 10),
        r++, 0, 1, 2);
    // An empty row with a minimum height, used purely as vertical space.
    griglia->setRowMinimumHeight(r++, 6);
    griglia->addWidget(etichettaTesto(QStringLiteral("Ideato e scritto da:"), pannello, true, 10), r++, 0);
    // Remembered so the social picture can be placed relative to the logo row.
    const int rigaLogo = r;
    griglia->addWidget(logo_, r++, 0, Qt::AlignLeft);
    griglia->addWidget(
        etichettaTesto(QStringLiteral("Metodologie sviluppate su progetti di Dovrenti et al."), pannello, false, 10), r++, 0);
    auto *rigaMail = new QHBoxLayout;
    rigaMail->setSpacing(8);
    rigaMail->addWidget(etichettaTesto(QStringLiteral("Mail:"), pannello, true, 10));
    rigaMail->addWidget(mail);
    rigaMail->addStretch();
    griglia->addLayout(rigaMail, r++, 0);
    // Spans from the row above the logo to the mail row: with the rows used here the logo sits at
    // 7 and `r` ends at 10, so the picture starts at row 6 and spans 10 - 7 + 1 = 4 rows (6 to 9).
    griglia->addWidget(social_, rigaLogo - 1, 1, r - rigaLogo + 1, 1, Qt::AlignRight | Qt::AlignVCenter);
    // Extra width goes to the text column, keeping column 1 just as wide as the social picture.
    griglia->setColumnStretch(0, 1);

    continua_ = new QPushButton(QStringLiteral("&CONTINUA"), this);
    continua_->setObjectName(QStringLiteral("Command1"));
    continua_->setMinimumSize(130, 32);
    // Being the default button, Enter also accepts the dialog.
    continua_->setDefault(true);
    connect(continua_, &QPushButton::clicked, this, &QDialog::accept);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(continua_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(12);
    layout->addWidget(pannello);
    layout->addLayout(pulsanti);
    // The dialog takes the layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool Form99::eventFilter(QObject *oggetto, QEvent *evento)
{
    // The event type is checked before the cast so it is only applied to mouse events; acting on
    // release rather than press means the address opens when the button is let go.
    if (evento->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        // An empty callback leaves the click unconsumed, and it falls through to the base class.
        if (oggetto == logo_ && apri_) {
            apri_(indirizzi::SitoKarvel);
            // Returning true stops the label from seeing the release.
            return true;
        }
        if (oggetto == social_ && apri_) {
            apri_(indirizzi::PaginaSocialKarvel);
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

} // namespace karvel
