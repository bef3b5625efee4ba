/*
 * Runs the program's main window: menus, a row of large buttons, a toolbar panel with method
 * balls, two link pictures and a two-panel status bar. All of these are laid over a background
 * widget that prepares its picture on a worker thread and keeps it in a disk cache. Commands bound
 * to a window go through the shared window registry and are enabled only while it has an opener;
 * this is rechecked whenever the registry changes. The constructor only builds. caricamento then
 * runs the start-up in order: journal recovery, installation, index and consistency checks,
 * network checks under one deadline, and finally the background.
 */
#include "Form00.h"
#include "widgets/Controlli.h"

#include "DisegniForm00.h"
#include "widgets/Indirizzi.h"

#include "Collegamenti.h"
#include "core/Archivio.h"
#include "core/CausaErrore.h"
#include "core/ControlloCoerenza.h"
#include "core/Impostazioni.h"
#include "core/ScritturaAtomica.h"
#include "shell/finestre/Form12.h"
#include "shell/motore/CacheSfondo.h"
#include "shell/motore/CaptionPrincipale.h"
#include "shell/motore/RegoleAvvio.h"
#include "widgets/ControlloAperture.h"
#include "widgets/CorniceFinestra.h"
#include "widgets/FinestreMetodi.h"
#include "widgets/Form04.h"
#include "widgets/Immagini.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>
#include <chrono>
#include <cstring>
#include <future>
#include <thread>
#include <vector>

namespace karvel
{

namespace
{

// The last background drawn before a first show, kept in the user's cache
// folder: the next start reads it instead of drawing it again. Its key is
// what the picture depends on: the picture's number, its size, the size and
// time of the executable that drew it (another build of the program draws
// afresh, into a file of its own) and the version of Qt that painted it.
struct ChiaveSfondo {
    // riservato fills the four bytes that would otherwise sit as padding before the 64-bit fields,
    // since three 32-bit fields end at offset 12.
    qint32 k = -1, larghezza = 0, altezza = 0, riservato = 0; // no padding: every byte written is set
    qint64 dimensioneProgramma = 0, dataProgramma = 0;
    // The key is the raw struct, in the machine's byte order, followed by Qt's run-time version
    // string, so a different Qt gives a different key.
    QByteArray byte() const { return QByteArray(reinterpret_cast<const char *>(this), sizeof(*this)) + QByteArray(qVersion()); }
};
// Guards the layout byte() copies: an added field or new padding changes the size and stops the
// build.
static_assert(sizeof(ChiaveSfondo) == 32);

ChiaveSfondo chiaveSfondo(int k, const QSize &d)
{
    const QFileInfo programma(QCoreApplication::applicationFilePath());
    // The executable's size and modification time in milliseconds go into the key alongside the
    // picture number and size.
    return {k, d.width(), d.height(), 0, programma.size(), programma.lastModified().toMSecsSinceEpoch()};
}

QImage sfondoSalvato(const QString &percorso, const ChiaveSfondo &chiave)
{
    // The image is allocated first to learn the exact byte count the cache must supply. A zero or
    // unallocatable size gives a null image, and nothing is read.
    QImage img(QSize(chiave.larghezza, chiave.altezza), QImage::Format_RGB32);
    if (img.isNull())
        return {};
    // The expected length is passed along with the key. An empty result leaves the caller to draw
    // the picture.
    const std::optional<QByteArray> pixel = leggiCacheSfondo(percorso, chiave.byte(), img.sizeInBytes());
    if (!pixel)
        return {};
    std::memcpy(img.bits(), pixel->constData(), static_cast<std::size_t>(img.sizeInBytes()));
    return img;
}

void salvaSfondo(const QString &percorso, const ChiaveSfondo &chiave, const QImage &img)
{
    // Only an RGB32 picture of the key's own size is stored, because sfondoSalvato reads the bytes
    // back into exactly such an image.
    if (img.format() != QImage::Format_RGB32 || img.size() != QSize(chiave.larghezza, chiave.altezza))
        return;
    scriviCacheSfondo(percorso, chiave.byte(),
                      QByteArray(reinterpret_cast<const char *>(img.constBits()), static_cast<qsizetype>(img.sizeInBytes())));
}

// The longest the first paint waits for the picture prepared on the other
// thread; past it the picture is drawn here and the other one left to finish
// (the window waits for it only when it closes).
constexpr auto AttesaSfondo = std::chrono::seconds(3);

} // namespace

// The background picture `Image2`: fills the client area of the main window
// and carries the toolbar panel, the large buttons and the link pictures.
class SfondoForm00 : public QWidget
{
public:
    SfondoForm00(const QString &cartellaCache, QWidget *parent) : QWidget(parent), cartellaCache_(cartellaCache)
    {
        setObjectName(QStringLiteral("Image2"));
    }
    // The work in progress ends on its own (the cache is read only from a
    // regular file, never waiting on a special one): waited for, so that no
    // thread outlives the window.
    ~SfondoForm00() override
    {
        // Every worker thread is joined, including those whose future the paint dropped. A draw
        // still running therefore delays the widget's destruction until it ends.
        for (std::thread &t : lavori_)
            t.join();
    }

    // Shows picture k. A picture prepared before the first show is reused only for the same k at
    // the size the layout still gives. Otherwise the pending future is dropped and a new
    // preparation is tried.
    void imposta(int k)
    {
        // For example, a preparation of k=3 at 1180×700 is kept when imposta(3) comes before the
        // show at that size. imposta(4), or a changed size, restarts it.
        const bool preparata = !isVisible() && inArrivo_.valid() && kInArrivo_ == k && sizeInArrivo_ == dimensioneAttesa();
        indice_ = k;
        // A null pixmap has size 0×0, so the next paint always takes the prepared picture or draws
        // one.
        immagine_ = QPixmap();
        if (!preparata) {
            inArrivo_ = {};
            // prepara does nothing once the widget is visible, so after the first show the paint
            // draws the picture itself.
            prepara(k);
        }
        update();
    }

    // Before the window first shows, picture k is drawn on another thread at
    // the size the layout gives, while the start-up goes on.
    void prepara(int k)
    {
        // Only one preparation at a time, and only before the first show; later changes are drawn
        // in paintEvent.
        if (isVisible() || inArrivo_.valid())
            return;
        const QSize d = dimensioneAttesa();
        // An empty size means the widget has no laid-out area yet. No task is started, and the
        // first paint draws directly.
        if (d.isEmpty())
            return;
        kInArrivo_ = k;
        sizeInArrivo_ = d;
        // Read back when the last start drew the same one, drawn (and kept) otherwise.
        // The thread belongs to this widget, which waits for it when destroyed;
        // a dropped future (the first paint gave up waiting) does not wait.
        const ChiaveSfondo chiave = chiaveSfondo(k, d);
        // The task captures copies of k, the size, the key and the cache path, never this, so it
        // never touches the widget while it runs.
        std::packaged_task<QImage()> lavoro([k, d, chiave, percorso = percorsoCacheSfondo(cartellaCache_, chiave.byte())] {
            if (QImage salvata = sfondoSalvato(percorso, chiave); !salvata.isNull())
                return salvata;
            // Drawn only when the cache has no matching picture, then stored so that the next
            // start can read it.
            QImage disegnata = immagineSfondoDesktop(k, d);
            salvaSfondo(percorso, chiave, disegnata);
            return disegnata;
        });
        // The future is taken before the task moves into the thread, which runs it as its body. A
        // future from packaged_task does not block when dropped.
        inArrivo_ = lavoro.get_future();
        lavori_.emplace_back(std::move(lavoro));
    }
    // Empty until imposta is first called.
    std::optional<int> indice() const { return indice_; }
    // Called on a left double click; may be empty.
    std::function<void()> doppioClick;

protected:
    // Drawn when first painted at a new size: a window that is resized
    // several times before it shows draws its picture once.
    void paintEvent(QPaintEvent *) override
    {
        // Waits at most AttesaSfondo. On timeout the future is dropped and this thread draws the
        // picture, while the worker finishes and still saves its result to the cache.
        if (indice_ && immagine_.size() != size() && inArrivo_.valid()) {
            if (inArrivo_.wait_for(AttesaSfondo) != std::future_status::ready)
                inArrivo_ = {};
        }
        // Checked again because the wait may just have dropped the future.
        if (indice_ && immagine_.size() != size() && inArrivo_.valid()) {
            // get leaves the future invalid, so a later paint at a new size does not wait again.
            QImage pronta = inArrivo_.get();
            // A prepared picture is used only when it fits the current size and number; otherwise
            // it falls through to rigenera.
            if (pronta.size() == size() && kInArrivo_ == *indice_)
                immagine_ = QPixmap::fromImage(std::move(pronta));
        }
        // Reached at every new size after the first show, and whenever the prepared picture timed
        // out or did not fit. A repaint at the same size draws nothing new.
        if (indice_ && immagine_.size() != size())
            rigenera();
        QPainter p(this);
        // A null picture, when no index is set or Form12::sfondo gives none, falls back to the
        // gradient.
        if (!immagine_.isNull()) {
            p.drawPixmap(0, 0, immagine_);
            return;
        }
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(236, 240, 246));
        g.setColorAt(1, QColor(204, 212, 226));
        p.fillRect(rect(), g);
    }
    void mouseDoubleClickEvent(QMouseEvent *evento) override
    {
        // Only left double clicks act, and only when a handler is set.
        if (evento->button() == Qt::LeftButton && doppioClick)
            doppioClick();
    }

private:
    // With no index the pixmap is null and the gradient shows.
    void rigenera() { immagine_ = indice_ ? Form12::sfondo(*indice_, size()) : QPixmap(); }
    QSize dimensioneAttesa()
    {
        // Activating the top-level layout applies pending geometry now, so size() is the laid-out
        // size even before any show.
        if (QLayout *l = window()->layout())
            l->activate();
        return size();
    }

    QString cartellaCache_;
    std::optional<int> indice_;
    QPixmap immagine_;
    // The result of the one pending preparation. It is invalid when none was started, or once it
    // has been taken or dropped.
    std::future<QImage> inArrivo_;
    // Every thread started is kept until destruction, because each must be joined.
    std::vector<std::thread> lavori_;
    // The number and size the pending picture was started for, compared in imposta and in
    // paintEvent.
    int kInArrivo_ = -1;
    QSize sizeInArrivo_;
};

namespace
{

const QColor RossoStato = colori::Rosso;
const QColor VerdeStato = colori::Verde;
const QColor RossoVersione(225, 0, 0);

// The window of place k of the methods menu and toolbar, from the method
// table; none for the places kept hidden.
std::optional<Finestra> finestraVoceMetodi(int k)
{
    // A place with no method description has no window; callers then hide and disable its menu
    // item and button.
    if (const DescrizioneMetodo *d = metodoDaIndiceMenu(k))
        return finestraMetodo(d->metodo);
    return std::nullopt;
}

// Set on the frame, so the style sheet reaches only the large buttons inside it.
const QString StileGrandi = QStringLiteral(
    "QFrame#barraGrandi { background: rgba(255, 255, 255, 165); border-bottom: 1px solid rgba(60, 80, 120, 120); }"
    "QToolButton { color: #14284b; font-weight: bold; border: 1px solid #8797b4; border-radius: 6px; padding: 4px 12px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #dde5f2); }"
    "QToolButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #c9d8f0);"
    " border-color: #4f6fa8; }"
    "QToolButton:pressed { background: #bccbe6; }"
    "QToolButton:disabled { color: #7d8798; background: #eef1f6; border-color: #b8c0ce; }");

// Styles the toolbar panel; the Command1 rules are for the small hide button at its top.
const QString StileBarra =
    QStringLiteral("QFrame#Picture5 { background: rgba(245, 247, 251, 225); border: 1px solid rgba(60, 80, 120, 140);"
                   " border-radius: 6px; }"
                   "QToolButton { border: 1px solid transparent; border-radius: 4px; background: transparent; }"
                   "QToolButton:hover { border-color: #6f8fc8; background: rgba(200, 218, 245, 200); }"
                   "QToolButton:pressed { background: rgba(160, 190, 235, 220); }"
                   "QPushButton#Command1 { font: bold 8pt 'Liberation Sans'; color: #40485a; border: 1px solid #98a4ba;"
                   " border-radius: 3px; background: #e6ebf3; padding: 0px; }"
                   "QPushButton#Command1:hover { background: #f3d0d0; border-color: #b04040; color: #902020; }");

} // namespace

Form00::Form00(CartellaProgramma cartella, QWidget *parent) : QMainWindow(parent), cartella_(std::move(cartella))
{
    // Provisional title, replaced by AggiornaCaptionForm00 when the index has a record.
    setWindowTitle(QStringLiteral("Karvel Versione 1.00"));
    setWindowIcon(iconaProgramma());
    // The panels' background colour, used by WriteOnPanel for both panels. A newer program version
    // later turns it red.
    coloreSfondoPannello_ = palette().color(QPalette::Button);
    versioneInstallata_ = numeroVersione(versioneProgramma());

    // The background widget is the central widget and the parent of the button rows and link
    // pictures built next.
    image2_ = new SfondoForm00(cartellaCacheSfondo(), this);
    // A double click on bare background opens the background chooser.
    image2_->doppioClick = [this] { apri(Finestra::Form12); };
    setCentralWidget(image2_);

    // Menus, bars and status bar are built and the size is set before prepara, which measures the
    // laid-out background.
    costruisciMenu();
    costruisciBarre();
    costruisciStato();
    dimensionaFinestra(this, QSize(1180, 760));
    // The background takes longest to draw: start on the one the settings
    // name, at the size the layout now gives, so that it is ready when the
    // load step shows it.
    if (const int k = sfondoImpostato(); k >= 0)
        image2_->prepara(k);

    // aggiornaComandi reruns whenever the registry changes, so windows registered after
    // construction still enable their commands.
    connect(&registroFinestre(), &RegistroFinestre::cambiato, this, [this] { aggiornaComandi(); });
    aggiornaComandi();
    AggiornaCaptionForm00();
}

// Destroying the children includes the background widget, whose destructor joins its drawing
// threads, so destruction may wait for a draw in progress.
Form00::~Form00() = default;

// ---------------------------------------------------------------- controls

QAction *Form00::aggiungiVoce(QMenu *menu, const QString &nome, const QString &caption, std::function<void()> comando,
                              std::optional<Finestra> finestra)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(nome);
    // Every item is kept by object name, which voce() looks up later.
    voci_.insert(nome, a);
    // An empty comando leaves the item without an action, as for mnuFineNo.
    if (comando)
        connect(a, &QAction::triggered, this, [comando = std::move(comando)] { comando(); });
    // A bound item comes under aggiornaComandi, which enables it only while its window has an
    // opener; unbound items keep the state set here.
    if (finestra)
        legami_.push_back({a, nullptr, *finestra});
    return a;
}

// Separators are registered by name too, so voce() can reach them.
void Form00::aggiungiSeparatore(QMenu *menu, const QString &nome)
{
    QAction *s = menu->addSeparator();
    s->setObjectName(nome);
    voci_.insert(nome, s);
}

// The button counterpart of aggiungiVoce: clicked runs comando, and a window binds its enabled
// state.
void Form00::legaPulsante(QAbstractButton *pulsante, std::function<void()> comando, std::optional<Finestra> finestra)
{
    if (comando)
        connect(pulsante, &QAbstractButton::clicked, this, [comando = std::move(comando)] { comando(); });
    if (finestra)
        legami_.push_back({nullptr, pulsante, *finestra});
}

void Form00::costruisciMenu()
{
    QMenuBar *barra = menuBar();
    auto menu = [barra](const QString &nome, const QString &caption) {
        QMenu *m = barra->addMenu(caption);
        m->setObjectName(nome);
        return m;
    };
    // For example, nome("mnuVoce5", 8) gives mnuVoce5(8), the name nascondiBarra and mostraBarra
    // look up.
    const auto nome = [](const char *controllo, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(controllo)).arg(i); };

    QMenu *archivi = menu(QStringLiteral("mnuArchivi"), QStringLiteral("&Estrazioni"));
    aggiungiVoce(
        archivi, nome("mnuVoce1", 0), QStringLiteral("&Inserimento"), [this] { apri(Finestra::Form01); }, Finestra::Form01);
    // Consultation and correction open the same window; apriBrowsing stores mode 1 or 2, and the
    // context carries it.
    aggiungiVoce(
        archivi, nome("mnuVoce1", 1), QStringLiteral("&Consultazione"), [this] { apriBrowsing(1); }, Finestra::Form02);
    aggiungiVoce(
        archivi, nome("mnuVoce1", 2), QStringLiteral("&Correzione"), [this] { apriBrowsing(2); }, Finestra::Form02);

    QMenu *analisi = menu(QStringLiteral("mnuAnalisi"), QStringLiteral("&Analisi statistiche"));
    // The first number only builds the item's name, MnuVoce2(0) to MnuVoce2(10); the window
    // decides what opens.
    const std::array<std::tuple<int, const char *, Finestra>, 6> vociAnalisi = {{
        {0, "&Analisi combinazioni", Finestra::Form55},
        {2, "&Frequenze && Ritardi", Finestra::Form80},
        {4, "&Numero determinato", Finestra::Form87},
        {6, "Numeri &Chiamati", Finestra::Form50},
        {8, "Numeri &Spia", Finestra::Form60},
        {10, "&Cicli di estrazioni", Finestra::Form10},
    }};
    // f copies the structured binding so that the lambda captures a plain value.
    for (const auto &[i, caption, finestra] : vociAnalisi)
        aggiungiVoce(
            analisi, nome("MnuVoce2", i), QString::fromUtf8(caption), [this, f = finestra] { apri(f); }, finestra);

    QMenu *tabelle = menu(QStringLiteral("mnuTabelle"), QStringLiteral("&Tabelle"));
    QMenu *ambi = tabelle->addMenu(QStringLiteral("&Ambi"));
    ambi->setObjectName(QStringLiteral("mnuTab(0)"));
    // The submenu's own action is registered as mnuTab(0), so voce() can find it like any item.
    voci_.insert(ambi->objectName(), ambi->menuAction());
    const std::array<const char *, 5> captionAmbi = {"&Complementari", "&Diametrali", "&Gemelli", "&Simmetrici", "&Vertibili"};
    // i runs 11..15 and indexes captionAmbi at i-11. For example, mnuAmbi(13) is Gemelli and
    // stores table code 13.
    for (int i = 11; i <= 15; ++i)
        aggiungiVoce(
            ambi, nome("mnuAmbi", i), QString::fromUtf8(captionAmbi[static_cast<std::size_t>(i - 11)]),
            [this, i] { apriTabella(i); }, Finestra::Form40);
    // Each table item goes through apriTabella, which stores its code before Form40 opens.
    const auto voceTabella = [&](int i, const char *caption) {
        aggiungiVoce(
            tabelle, nome("mnuTab", i), QString::fromUtf8(caption), [this, i] { apriTabella(i); }, Finestra::Form40);
    };
    voceTabella(1, "&Cadenze");
    voceTabella(2, "&Decine");
    voceTabella(4, "&Figure");
    voceTabella(5, "&Gemelli");
    voceTabella(6, "&Radicali");
    aggiungiSeparatore(tabelle, nome("mnuTab", 7));
    voceTabella(8, "&Terzine simmetriche");
    voceTabella(9, "&Cinquine pentagonali");
    voceTabella(10, "&Sestine esagonali");
    aggiungiSeparatore(tabelle, nome("mnuTab", 11));
    aggiungiVoce(
        tabelle, nome("mnuTab", 16), QStringLiteral("Tabella degli ambi"), [this] { apri(Finestra::Form30); }, Finestra::Form30);
    aggiungiSeparatore(tabelle, nome("mnuTab", 18));
    aggiungiVoce(
        tabelle, nome("mnuTab", 20), QStringLiteral("&Tabellone analitico"), [this] { apri(Finestra::Form86); },
        Finestra::Form86);

    QMenu *sistemi = menu(QStringLiteral("mnuSistemi"), QStringLiteral("&Sistemi"));
    aggiungiVoce(
        sistemi, QStringLiteral("mnuSistemiRidotti"), QStringLiteral("&Gestione sistemi"), [this] { apri(Finestra::Form20); },
        Finestra::Form20);

    QMenu *utilita = menu(QStringLiteral("mnuUtilita"), QStringLiteral("&Utilità"));
    aggiungiVoce(
        utilita, nome("mnuVoce5", 0), QStringLiteral("Leggimi....."), [this] { apri(Finestra::Form08); }, Finestra::Form08);
    // Notes start hidden, while their enabled state still follows Form96's opener.
    aggiungiVoce(
        utilita, nome("mnuVoce5", 1), QStringLiteral("&Appunti"), [this] { apriAppunti(); }, Finestra::Form96)
        ->setVisible(false);
    aggiungiVoce(
        utilita, nome("mnuVoce5", 2), QStringLiteral("&Esporta annate estrazioni"), [this] { apri(Finestra::Form17); },
        Finestra::Form17);
    aggiungiVoce(
        utilita, nome("mnuVoce5", 3), QStringLiteral("Ca&lendario"), [this] { apri(Finestra::Form16); }, Finestra::Form16);
    aggiungiVoce(
        utilita, nome("mnuVoce5", 4), QStringLiteral("&Opzioni"), [this] { apri(Finestra::Form15); }, Finestra::Form15);
    aggiungiVoce(
        utilita, nome("mnuVoce5", 6), QStringLiteral("&Aggiornamento archivi da file"), [this] { apri(Finestra::Form92); },
        Finestra::Form92);
    aggiungiSeparatore(utilita, nome("mnuVoce5", 7));
    // Not bound to any window. Triggering it always shows the panel; hiding is done by the panel's
    // Command1 button.
    QAction *barraStrumenti =
        aggiungiVoce(utilita, nome("mnuVoce5", 8), QStringLiteral("Barra degli strumenti"), [this] { mostraBarra(); });
    barraStrumenti->setCheckable(true);
    barraStrumenti->setChecked(true);
    aggiungiSeparatore(utilita, nome("mnuVoce5", 9));
    aggiungiVoce(
        utilita, nome("mnuVoce5", 10), QStringLiteral("&Informazioni"), [this] { apri(Finestra::Form99); }, Finestra::Form99);
    aggiungiSeparatore(utilita, nome("mnuVoce5", 11));
    // Disabled until ControllaFilezilla finds the file it reads the command from.
    aggiungiVoce(utilita, nome("mnuVoce5", 12), QStringLiteral("Trasferimento dati FTP"), [this] {
        avviaFtp();
    })->setEnabled(false);

    QMenu *manutenzione = menu(QStringLiteral("mnuManArc"), QStringLiteral("&Manutenzione archivi"));
    aggiungiVoce(
        manutenzione, nome("mnuMan", 0), QStringLiteral("&Esporta archivio storico"), [this] { apri(Finestra::Form90); },
        Finestra::Form90);
    aggiungiVoce(
        manutenzione, nome("mnuMan", 1), QStringLiteral("&Ricostruzione base dati"), [this] { apri(Finestra::Form91); },
        Finestra::Form91);
    // Shown by the start-up when the configuration program is there.
    aggiungiVoce(manutenzione, nome("mnuMan", 2), QStringLiteral("&Configurazione di sistema"), [this] {
        avviaConfigurazione();
    })->setVisible(false);
    // Hidden, disabled and not bound to Form93, so aggiornaComandi never enables it.
    QAction *daWeb = aggiungiVoce(manutenzione, nome("mnuMan", 3), QStringLiteral("Aggiornamento automatico da web"),
                                  [this] { apri(Finestra::Form93); });
    daWeb->setVisible(false);
    daWeb->setEnabled(false);

    QMenu *metodi = menu(QStringLiteral("mnuMetodi"), QStringLiteral("&Metodologie"));
    // Places without a method window are still created, hidden and disabled, so item names stay
    // numbered by place.
    for (int k = 0; k <= UltimaVoceMenuMetodi; ++k) {
        QAction *a = aggiungiVoce(
            metodi, nome("mnuMet", k), voceMenuMetodi(k), [this, k] { scegliMetodo(k); }, finestraVoceMetodi(k));
        if (!finestraVoceMetodi(k)) {
            a->setVisible(false);
            a->setEnabled(false);
        }
    }

    QMenu *fine = menu(QStringLiteral("mnuFine"), QStringLiteral("&Fine"));
    aggiungiVoce(fine, QStringLiteral("mnuFineSi"), QStringLiteral("&Si"), [this] { Termina(); });
    // No command: choosing No only closes the menu.
    aggiungiVoce(fine, QStringLiteral("mnuFineNo"), QStringLiteral("&No"), {});

    // An action placed directly on the menu bar, hidden and disabled at first. It is not bound to
    // a window, so aggiornaComandi leaves it alone, and copiaWebUsata hides it again.
    QAction *disp = barra->addAction(QStringLiteral("(Nuovo aggiornamento estrazioni disponibile!)"));
    disp->setObjectName(QStringLiteral("mnuDisp"));
    voci_.insert(disp->objectName(), disp);
    connect(disp, &QAction::triggered, this, [this] { apri(Finestra::Form93); });
    disp->setVisible(false);
    disp->setEnabled(false);
}

void Form00::costruisciBarre()
{
    // The layout belongs to the background widget, so the rows and panel are drawn over its
    // picture.
    auto *colonna = new QVBoxLayout(image2_);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);

    // The row of large buttons.
    auto *barraGrandi = new QFrame(image2_);
    barraGrandi->setObjectName(QStringLiteral("barraGrandi"));
    barraGrandi->setStyleSheet(StileGrandi);
    auto *riga = new QHBoxLayout(barraGrandi);
    riga->setContentsMargins(10, 8, 10, 8);
    riga->setSpacing(10);
    const std::array<const char *, 4> captionGrandi = {"AGGIORNAMENTO ESTRAZIONI MANUALE", "CONSULTA ESTRAZIONI",
                                                       "AGGIORNAMENTO ESTRAZIONI DA INTERNET", "CHIUDI PROGRAMMA"};
    const std::array<Icona, 4> iconeGrandi = {Icona::AggiornamentoManuale, Icona::Consultazione, Icona::AggiornamentoInternet,
                                              Icona::Fine};
    for (std::size_t i = 0; i < 4; ++i) {
        auto *b = new QToolButton(barraGrandi);
        b->setObjectName(QStringLiteral("CmdBar1(%1)").arg(i));
        b->setText(QString::fromLatin1(captionGrandi[i]));
        b->setIcon(iconaForm00(iconeGrandi[i], LatoIconeGrandi));
        b->setIconSize(QSize(LatoIconeGrandi, LatoIconeGrandi));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setMinimumHeight(48);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setCursor(Qt::PointingHandCursor);
        cmdBar1_[i] = b;
        riga->addWidget(b);
    }
    // The consult button is built but hidden, and gets no command.
    cmdBar1_[1]->setVisible(false);
    legaPulsante(
        cmdBar1_[0], [this] { apri(Finestra::Form01); }, Finestra::Form01);
    // Its enabled state follows Form93, but a click goes through aggiornamentoDaInternet, which
    // opens Form93 only when online.
    legaPulsante(
        cmdBar1_[2], [this] { aggiornamentoDaInternet(); }, Finestra::Form93);
    // No window is bound, so closing stays enabled.
    legaPulsante(
        cmdBar1_[3], [this] { Termina(); }, std::nullopt);
    colonna->addWidget(barraGrandi);

    // The toolbar panel at the left edge, and the link pictures at the bottom right.
    auto *centro = new QHBoxLayout;
    centro->setContentsMargins(8, 8, 12, 12);
    // Stretch 1 gives the middle row all the height left below the large buttons.
    colonna->addLayout(centro, 1);

    picture5_ = new QFrame(image2_);
    picture5_->setObjectName(QStringLiteral("Picture5"));
    picture5_->setStyleSheet(StileBarra);
    // Mouse events stop at the panel, so a double click on it does not reach the background and
    // open the chooser.
    picture5_->setAttribute(Qt::WA_NoMousePropagation);
    auto *pannello = new QVBoxLayout(picture5_);
    pannello->setContentsMargins(4, 4, 4, 6);
    pannello->setSpacing(4);
    command1_ = new QPushButton(QStringLiteral("X"), picture5_);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setFixedHeight(16);
    command1_->setToolTip(QStringLiteral("Nascondi la barra degli strumenti"));
    connect(command1_, &QPushButton::clicked, this, [this] { nascondiBarra(); });
    pannello->addWidget(command1_);
    auto *griglia = new QGridLayout;
    griglia->setSpacing(0);
    griglia->setContentsMargins(0, 0, 0, 0);
    pannello->addLayout(griglia);
    pannello->addStretch(1);

    struct DatiBarra {
        const char *tooltip;
        Icona icona;
        std::optional<Finestra> finestra;
    };
    // The position in this array is the i of CmdBarra(i); the order on screen comes from the
    // column arrays below.
    const std::array<DatiBarra, 16> barra = {{
        {"Inserimento estrazioni", Icona::Inserimento, Finestra::Form01},
        {"Consultazione estrazioni", Icona::Consultazione, Finestra::Form02},
        {"Modifica estrazioni", Icona::Modifica, Finestra::Form02},
        {"Analisi combinazioni", Icona::Combinazioni, Finestra::Form55},
        {"Frequenze e ritardi", Icona::FrequenzeRitardi, Finestra::Form80},
        {"Numeri chiamati", Icona::NumeriChiamati, Finestra::Form50},
        {"Numeri spia", Icona::NumeriSpia, Finestra::Form60},
        {"Tabelle classiche", Icona::TabelleClassiche, Finestra::Form40},
        {"Tabellone analitico", Icona::Tabellone, Finestra::Form86},
        {"Opzioni ", Icona::Opzioni, Finestra::Form15},
        {"Aggiornamento automatico archivi da file", Icona::AggiornamentoFile, Finestra::Form92},
        {"Fine", Icona::Fine, std::nullopt},
        {"Gestione sistemi", Icona::Sistemi, Finestra::Form20},
        {"Cicli storici di estrazioni", Icona::Cicli, Finestra::Form10},
        {"Tabelle degli ambi", Icona::TabelleAmbi, Finestra::Form30},
        {"Frequenze e ritardi numeri determinati", Icona::NumeroDeterminato, Finestra::Form87},
    }};
    const auto pulsanteBarra = [this](const QString &nome, const QString &tooltip, const QIcon &icona) {
        auto *b = new QToolButton(picture5_);
        b->setObjectName(nome);
        b->setToolTip(tooltip);
        // The accessible name drops surrounding blanks, such as the one after Opzioni.
        b->setAccessibleName(tooltip.trimmed());
        b->setIcon(icona);
        b->setIconSize(QSize(LatoIconeBarra, LatoIconeBarra));
        b->setFixedSize(32, 32);
        b->setAutoRaise(true);
        return b;
    };
    for (std::size_t i = 0; i < barra.size(); ++i) {
        cmdBarra_[i] = pulsanteBarra(QStringLiteral("CmdBarra(%1)").arg(i), QString::fromLatin1(barra[i].tooltip),
                                     iconaForm00(barra[i].icona, LatoIconeBarra));
    }
    legaPulsante(
        cmdBarra_[0], [this] { apri(Finestra::Form01); }, Finestra::Form01);
    legaPulsante(
        cmdBarra_[1], [this] { apriBrowsing(1); }, Finestra::Form02);
    legaPulsante(
        cmdBarra_[2], [this] { apriBrowsing(2); }, Finestra::Form02);
    // "Tabelle classiche" opens on the table code last stored: no record is written.
    for (std::size_t i : {3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 12u, 13u, 14u, 15u})
        legaPulsante(
            cmdBarra_[i], [this, f = *barra[i].finestra] { apri(f); }, barra[i].finestra);
    // Index 11 is left out of the loop above because its entry has no window to dereference; its
    // button stays enabled.
    legaPulsante(
        cmdBarra_[11], [this] { Termina(); }, std::nullopt);

    // Method places without a window get a hidden, disabled button, so cmdBarraMetodi_ stays
    // indexed by place.
    for (int k = 0; k <= UltimaVoceMenuMetodi; ++k) {
        const auto i = static_cast<std::size_t>(k);
        cmdBarraMetodi_[i] =
            pulsanteBarra(QStringLiteral("CmdBarraMetodi(%1)").arg(k), voceMenuMetodi(k), pallinaMetodo(k, LatoIconeBarra));
        legaPulsante(
            cmdBarraMetodi_[i], [this, k] { scegliMetodo(k); }, finestraVoceMetodi(k));
        if (!finestraVoceMetodi(k)) {
            cmdBarraMetodi_[i]->setVisible(false);
            cmdBarraMetodi_[i]->setEnabled(false);
        }
    }

    // Left column and right column, from the top.
    const std::array<int, 16> sinistra = {0, 1, 2, 3, 4, 15, 5, 6, 13, 7, 14, 8, 12, 9, 10, 11};
    // sinistra names each of the 16 toolbar buttons once, and destra each method place 0..12 once.
    // For example, grid row 10 on the right holds place 12, and rows 11 and 12 hold places 10 and
    // 11.
    const std::array<int, 13> destra = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 10, 11};
    for (std::size_t r = 0; r < sinistra.size(); ++r)
        griglia->addWidget(cmdBarra_[static_cast<std::size_t>(sinistra[r])], static_cast<int>(r), 0);
    for (std::size_t r = 0; r < destra.size(); ++r)
        griglia->addWidget(cmdBarraMetodi_[static_cast<std::size_t>(destra[r])], static_cast<int>(r), 1);
    // AlignTop keeps the panel at its natural height; the stretch after it pushes the link
    // pictures to the right edge.
    centro->addWidget(picture5_, 0, Qt::AlignTop);
    centro->addStretch(1);

    auto *collegamenti = new QVBoxLayout;
    collegamenti->setSpacing(8);
    collegamenti->addStretch(1);
    const std::array<QString, 2> suggerimenti = {QStringLiteral("Risultati delle estrazioni del Lotto"),
                                                 QStringLiteral("Il gioco del Lotto sul sito dell'Agenzia")};
    const std::array<QString, 2> indirizzi = {indirizzi::IndirizzoEstrazioni, indirizzi::IndirizzoGiocoLotto};
    for (std::size_t i = 0; i < 2; ++i) {
        auto *l = new QLabel(image2_);
        l->setObjectName(QStringLiteral("Image3(%1)").arg(i));
        l->setPixmap(bannerForm00(static_cast<int>(i)));
        l->setToolTip(suggerimenti[i]);
        l->setAccessibleName(suggerimenti[i]);
        l->setCursor(Qt::PointingHandCursor);
        // The address travels on the label as a property; eventFilter reads it back on a left
        // release.
        l->setProperty("indirizzo", indirizzi[i]);
        // QLabel has no click signal, so the main window filters its events to catch the click.
        l->installEventFilter(this);
        image3_[i] = l;
        collegamenti->addWidget(l, 0, Qt::AlignRight);
    }
    centro->addLayout(collegamenti);
}

void Form00::costruisciStato()
{
    QStatusBar *stato = statusBar();
    stato->setObjectName(QStringLiteral("StatusBar1"));
    // The panel height is the status font's line height plus 6 pixels; a 16-pixel line gives 22.
    const int altezza = QFontMetrics(stato->font()).height() + 6;
    // Entry 0 is a placeholder so that panel numbers match WriteOnPanel's Index. Only web (250 px)
    // and versione (430 px) are built, and their object names are the keys pannelloCliccato
    // receives.
    const std::array<std::pair<const char *, int>, 3> pannelli = {{{"", 0}, {"web", 250}, {"versione", 430}}};
    for (std::size_t i = 1; i < pannelli.size(); ++i) {
        auto *l = new QLabel(stato);
        l->setObjectName(QString::fromLatin1(pannelli[i].first));
        l->setFixedSize(pannelli[i].second, altezza);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        // Filtered so that a left release on a panel reaches pannelloCliccato.
        l->installEventFilter(this);
        pannelli_[i] = l;
        stato->addWidget(l);
    }
}

void Form00::impostaApertura(Finestra finestra, Apertura apertura)
{
    // An empty opener is passed on as empty rather than wrapped, because the wrapper would be a
    // callable even with nothing inside.
    if (!apertura) {
        registroFinestre().registra(finestra, {});
        return;
    }
    registroFinestre().registra(finestra, [apertura = std::move(apertura)](const ContestoApertura &c) {
        // The registry supplies only a context, so the opener walks up the parent chain from
        // c.genitore to the main window. A window opened from a child dialog still reaches it;
        // with no Form00 among the ancestors, nothing opens.
        for (QObject *o = c.genitore; o; o = o->parent())
            if (auto *principale = qobject_cast<Form00 *>(o)) {
                apertura(*principale);
                return;
            }
    });
}

bool Form00::haApertura(Finestra finestra) const
{
    return registroFinestre().disponibile(finestra);
}

ContestoApertura Form00::contesto()
{
    ContestoApertura c{this, cartella_};
    // Every opening carries the mode of the last apriBrowsing, whatever window it is for.
    c.modo = modoBrowsing_;
    // These callbacks capture this, so they must not run after the main window is destroyed.
    c.archivioCambiato = [this] { AggiornaCaptionForm00(); };
    c.sfondoCambiato = [this] { SfondoDesktop(); };
    c.copiaWebUsata = [this] {
        if (QAction *disp = voce(QStringLiteral("mnuDisp")))
            disp->setVisible(false);
    };
    c.scaricaDalServer = [this](const QString &percorso, const QString &file) { return scaricaDalServer(percorso, file); };
    return c;
}

void Form00::aggiornaComandi()
{
    // Only commands bound to a window are touched; the rest keep the state they were built with.
    for (const Legame &l : legami_) {
        const bool attivo = haApertura(l.finestra);
        if (l.azione)
            l.azione->setEnabled(attivo);
        if (l.pulsante)
            l.pulsante->setEnabled(attivo);
    }
}

// ---------------------------------------------------------------- commands

void Form00::apri(Finestra finestra)
{
    // A fresh context at each opening carries the browsing mode current at that moment.
    registroFinestre().apri(finestra, contesto());
}

void Form00::apriBrowsing(int modo)
{
    // The check comes before the mode is stored, so a mode is kept only when the window can open.
    if (!haApertura(Finestra::Form02))
        return;
    modoBrowsing_ = modo;
    apri(Finestra::Form02);
}

void Form00::apriTabella(int codice)
{
    // Form40 opens on the stored table code, so the code is written first, and the window opens
    // only if the write succeeded.
    if (!haApertura(Finestra::Form40))
        return;
    // The whole record is put with the code alone: the other fields carry no meaning.
    RecordOpzioni r;
    // For example, choosing Decine writes code 2 into i[0], and the ambi items write 11..15.
    r.i[0] = static_cast<int16_t>(codice);
    if (impostazioniScritte(this, Impostazioni(cartella_).scrivi(Impostazioni::CodiceTabella, r)))
        apri(Finestra::Form40);
}

void Form00::apriAppunti()
{
    if (!haApertura(Finestra::Form96))
        return;
    Impostazioni impostazioni(cartella_);
    // Read, change and write back: only i[1] is set to 0, and the rest of the record is kept.
    RecordOpzioni r = impostazioni.leggi(Impostazioni::RuotaAppunti);
    r.i[1] = 0;
    // The notes window opens only if the record was written.
    if (impostazioniScritte(this, impostazioni.scrivi(Impostazioni::RuotaAppunti, r)))
        apri(Finestra::Form96);
}

void Form00::scegliMetodo(int k)
{
    // MetodoScelto stays set even when the method window cannot open.
    MetodoScelto = k;
    CtrlAttMetodi();
}

void Form00::CtrlAttMetodi()
{
    if (MetodoScelto < 0 || MetodoScelto > UltimaVoceMenuMetodi)
        return;
    const auto finestra = finestraVoceMetodi(MetodoScelto);
    if (!finestra || !haApertura(*finestra))
        return;
    Impostazioni impostazioni(cartella_);
    // While i[7] of this record is 0 the question is asked; once it reads non-zero, opening goes
    // straight on.
    if (impostazioni.leggi(Impostazioni::AccettazioneDisclaimer).i[7] == 0) {
        // Only "ACCETTO" accepts: anything else leaves the record as it was.
        const int risposta = domanda(this,
                                     {QStringLiteral("DISCLAIMER - LEGGERE CON ATTENZIONE"),
                                      QStringLiteral("Le previsioni ottenute con le METODOLOGIE presenti in Karvel si basano "
                                                     "su statistiche effettuate"),
                                      QStringLiteral("sull'archivio storico pertanto NON si garantisce il verificarsi di tali "
                                                     "previsioni in futuro.")},
                                     {QStringLiteral("ACCETTO"), QStringLiteral("ANNULLA")});
        // 0 is the first button, ACCETTO; ANNULLA or closing the box stops here.
        if (risposta != 0)
            return;
        // Accepted for this time even when it cannot be kept: it is asked again next time.
        RecordOpzioni r = impostazioni.leggi(Impostazioni::AccettazioneDisclaimer);
        r.i[7] = 1;
        impostazioniScritte(this, impostazioni.scrivi(Impostazioni::AccettazioneDisclaimer, r));
    }
    apri(*finestra);
}

void Form00::aggiornamentoDaInternet()
{
    // inLinea_ is set by scaricaCopiaArchivio at start-up. When offline, a notice is shown instead
    // of Form93.
    if (inLinea_) {
        apri(Finestra::Form93);
        return;
    }
    // The one notice of the program that is not modal: the window stays usable.
    if (avvisoNonInLinea_) {
        // A notice already open is brought forward instead of stacking another.
        avvisoNonInLinea_->raise();
        avvisoNonInLinea_->activateWindow();
        return;
    }
    auto *box = new Form04(this);
    box->setModal(false);
    box->setWindowModality(Qt::NonModal);
    box->impostaRighe({QString(), QStringLiteral("Connessione internet assente... "),
                       QStringLiteral("Se si è certi che il computer è connesso al web chiudere e riavvare Karvel.")});
    // The box deletes itself once closed, and as a child of the main window it also goes with it.
    connect(box, &QDialog::finished, box, &QObject::deleteLater);
    avvisoNonInLinea_ = box;
    box->adjustSize();
    box->show();
}

void Form00::nascondiBarra()
{
    picture5_->hide();
    // voce() is used without a check because costruisciMenu always creates mnuVoce5(8).
    voce(QStringLiteral("mnuVoce5(8)"))->setChecked(false);
}

void Form00::mostraBarra()
{
    // A checked item stays checked: choosing it again changes nothing.
    voce(QStringLiteral("mnuVoce5(8)"))->setChecked(true);
    picture5_->show();
}

void Form00::avvisoErroreAvvio(const QString &programma)
{
    avviso(this, QStringLiteral("Impossibile avviare il programma:"), programma);
}

void Form00::avviaFtp()
{
    // comandoFtp_ is the line ControllaFilezilla read. When it cannot be started, the line is
    // shown as it stands.
    if (!avviaRigaComando(comandoFtp_))
        avvisoErroreAvvio(comandoFtp_);
}

void Form00::avviaConfigurazione()
{
    const QString programma = cartella_.percorso(ProgrammaConfigurazione);
    // The notice shows the path with the platform's separators.
    if (!avviaProgramma(programma))
        avvisoErroreAvvio(QDir::toNativeSeparators(programma));
}

void Form00::Termina()
{
    // Every other window first, each through its own closing step when it
    // allows one; then this window, the last: the program ends with it.
    const QWidgetList finestre = QApplication::topLevelWidgets();
    // Every other visible top-level window is asked to close; one that refuses is hidden, so the
    // program can still end.
    for (QWidget *w : finestre) {
        if (w == this || !w->isVisible())
            continue;
        if (!w->close())
            w->hide();
    }
    // terminando_ guards against re-entry: close() raises closeEvent, which would otherwise call
    // Termina again.
    if (!terminando_) {
        terminando_ = true;
        close();
        // Cleared after close returns, so the flag is set only during this call.
        terminando_ = false;
    }
}

void Form00::closeEvent(QCloseEvent *event)
{
    // A close from the window frame also closes every other window first; the event itself is
    // always accepted.
    if (!terminando_)
        Termina();
    event->accept();
}

bool Form00::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Only left releases on the two status panels and the two link labels are consumed; every
    // other event goes to the base filter.
    if (evento->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        if (oggetto == pannelli_[1] || oggetto == pannelli_[2]) {
            // The panel's object name, web or versione, tells pannelloCliccato which one was
            // clicked.
            pannelloCliccato(oggetto->objectName());
            return true;
        }
        for (QLabel *l : image3_) {
            if (oggetto == l) {
                ExecuteLink(l->property("indirizzo").toString(), this);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(oggetto, evento);
}

// ---------------------------------------------------------------- status bar

void Form00::WriteOnPanel(int Index, const QString &Text, const QColor &Color)
{
    // Only panels 1 and 2 exist; any other Index does nothing.
    if (Index < 1 || Index > 2)
        return;
    QLabel *l = pannelli_[static_cast<std::size_t>(Index)];
    const QRect area = l->contentsRect();
    // Text and background are painted into a pixmap the size of the label's contents, at least
    // 1×1, so a label not yet laid out still gets a valid picture.
    QPixmap tela(area.size().expandedTo(QSize(1, 1)));
    // The colour is shared by both panels: once a new version sets it red, every later write to
    // either panel uses red.
    tela.fill(coloreSfondoPannello_);
    QPainter p(&tela);
    p.setFont(statusBar()->font());
    p.setPen(Color);
    p.drawText(tela.rect(), Qt::AlignCenter, Text);
    p.end();
    l->clear();
    l->setPixmap(tela);
    testoPannelli_[static_cast<std::size_t>(Index)] = Text;
    colorePannelli_[static_cast<std::size_t>(Index)] = Color;
}

void Form00::pannelloCliccato(const QString &chiave)
{
    // Only the versione panel reacts, and only after a newer version was found.
    if (chiave != QLatin1String("versione") || !nuovaVersione_)
        return;
    // Only "SCARICA" downloads; the box has no other way out but "ANNULLA".
    const int risposta = domanda(this,
                                 {QStringLiteral("Aggiornamento disponibile: ") + versioneDisponibile_ +
                                      QStringLiteral(". Versione installata: ") + versioneInstallata_,
                                  QStringLiteral("Al termine del download:"),
                                  QStringLiteral("1) chiudere Karvel 2) avviare l'aggiornamento (se necessario decomprimerlo)")},
                                 {QStringLiteral("SCARICA"), QStringLiteral("ANNULLA")},
                                 QStringLiteral("E' disponibile una nuova versione, si consiglia l'aggiornamento."));
    // Button 0 is SCARICA. The address is checked again before it is opened.
    if (risposta == 0 && indirizzoScaricabile(indirizzoAggiornamento_))
        ExecuteLink(indirizzoAggiornamento_, this);
}

std::optional<int> Form00::sfondoCorrente() const
{
    return image2_->indice();
}

// ---------------------------------------------------------------- start-up

void Form00::AggiornaCaptionForm00()
{
    // With no record in the index the title stays as it is; repaint redraws at once instead of
    // waiting for the event loop.
    if (const auto caption = captionPrincipale(cartella_))
        setWindowTitle(*caption);
    repaint();
}

bool Form00::caricamento()
{
    // Reset to the palette colour at each start-up, before any panel is written.
    coloreSfondoPannello_ = palette().color(QPalette::Button);
    // A change of the archive cut short by a crash or a power cut is completed first.
    recuperaModificaInterrotta(this, cartella_);
    // Said once at start, rather than as a failure of each later change.
    if (!cartellaScrivibile(cartella_.radice()))
        avviso(this, QStringLiteral("La cartella del programma non è scrivibile:"), QDir::toNativeSeparators(cartella_.radice()),
               QStringLiteral("Gli archivi si possono consultare, ma nessuna modifica potrà essere salvata."));
    // Only on a first run does this open Form07; the start-up continues afterwards either way.
    installazione();
    // Without the index the start-up stops and reports false.
    if (!controllaIndice())
        return false;
    // Nothing between here and the month ordinals writes to the checked files.
    const bool coerente = controllaArchivi();
    // From here a window that would show figures of a damaged folder says so instead.
    impostaControlloArchivi(true);
    // The caption comes after the checks because a rebuild may have replaced the index.
    AggiornaCaptionForm00();
    // Every download from here until the deadline is set to Forever below shares
    // limiteReteAvvioMs_.
    scadenzaRete_.setRemainingTime(limiteReteAvvioMs_);
    // Sets inLinea_ and the web panel.
    scaricaCopiaArchivio();
    // voce() is used without a check because costruisciMenu always creates mnuMan(2).
    voce(QStringLiteral("mnuMan(2)"))->setVisible(cartella_.esiste(ProgrammaConfigurazione));
    // The month ordinals are renumbered only on an archive found consistent.
    if (coerente) {
        if (const EsitoScrittura scritto = ControllaNrEstrMensili(cartella_); !scritto) {
            const QStringList righe = righeErroreScrittura(
                QStringLiteral("Impossibile rinumerare le estrazioni del mese nel file %1.").arg(scritto.nomeFile()), scritto,
                QStringLiteral("Le estrazioni archiviate restano com'erano."));
            avviso(this, righe[0], righe[1], righe[2]);
        }
    }
    // The background comes last among the visible steps; imposta reuses the picture the
    // constructor started if the size has not changed.
    SfondoDesktop();
    ControllaAggiornamentoProgramma();
    // Later downloads, made on the user's request, have no deadline.
    scadenzaRete_ = QDeadlineTimer(QDeadlineTimer::Forever);
    ControllaFilezilla();
    return true;
}

void Form00::installazione()
{
    // Already installed: nothing to do.
    if (Impostazioni(cartella_).installato())
        return;
    apri(Finestra::Form07);
}

bool Form00::controllaIndice()
{
    // Index present: continue. Absent: a notice, the rebuild window, then a second check; if the
    // index is still missing, the advice depends on datiUtente_ and false is returned.
    if (cartella_.esiste(CartellaProgramma::IndiceEstrazioni))
        return true;
    avviso(this, QStringLiteral("Errore 001-01"), QStringLiteral("File di sistema mancante."),
           QStringLiteral("E' necessario eseguire la funzione <Ricostruzione base dati>."));
    apri(Finestra::Form91);
    if (cartella_.esiste(CartellaProgramma::IndiceEstrazioni))
        return true;
    const QString fase = QStringLiteral("La fase di ricostruzione degli archivi non è stata eseguita correttamente.");
    if (datiUtente_)
        // Reinstalling the program leaves the data folder as it is: what mends it is a rebuild, or a new folder.
        avviso(this, fase, QStringLiteral("Cartella dei dati: %1").arg(QDir::toNativeSeparators(cartella_.radice())),
               QStringLiteral("Riavviare Karvel ed eseguire la ricostruzione, oppure spostare altrove la cartella: "
                              "il prossimo avvio ne creerà una nuova con l'archivio fornito."));
    else
        avviso(this, fase, QString(),
               QStringLiteral("Se il problema persiste è consigliato disintallare e reinstallare Karvel."));
    return false;
}

void recuperaModificaInterrotta(QWidget *genitore, const CartellaProgramma &cartella)
{
    // Only the Scartato outcome is reported; any other outcome passes silently.
    if (ScritturaAtomica::recupera(cartella.radice()) == ScritturaAtomica::Recupero::Scartato)
        avviso(genitore,
               QStringLiteral("Il file %1 non è un giornale scritto da Karvel: nessun file è stato toccato.")
                   .arg(ScritturaAtomica::NomeGiornale),
               QStringLiteral("È stato messo da parte come %1.").arg(ScritturaAtomica::NomeGiornaleScartato),
               QStringLiteral("Se gli archivi risultano incoerenti, eseguire la ricostruzione."));
}

bool Form00::controllaArchivi()
{
    const Coerenza coerenza = controllaCoerenza(cartella_);
    if (coerenza.ok())
        return true;
    // Nothing is written on top of damaged files: the rebuild is offered at once.
    const int risposta = domanda(this, righeIncoerenza(coerenza), {QStringLiteral("RICOSTRUZIONE"), QStringLiteral("ANNULLA")});
    // 0 is RICOSTRUZIONE; ANNULLA skips straight to the final check.
    if (risposta == 0)
        apri(Finestra::Form91);
    // Checked again after the rebuild, or after the user declined it.
    return controllaCoerenza(cartella_).ok();
}

void Form00::svuotaPannello(int Index)
{
    // Unlike WriteOnPanel this has no range check, so Index must be 1 or 2.
    QLabel *l = pannelli_[static_cast<std::size_t>(Index)];
    l->clear();
    testoPannelli_[static_cast<std::size_t>(Index)].clear();
}

bool Form00::scaricaDalServer(const QString &percorsoServer, const QString &file)
{
    // With no server configured, nothing is downloaded and the result is false.
    const auto server = serverDownload(cartella_);
    if (!server)
        return false;
    // A copy, so any cut below lasts only for this call.
    ParametriScaricamento parametri = parametriScaricamento_;
    if (!scadenzaRete_.isForever()) {
        // The start-up's network checks share one time limit.
        // A download is not started in the last quarter of a second.
        const qint64 restante = scadenzaRete_.remainingTime();
        if (restante < 250)
            return false;
        // With 1200 ms left and limits of 5000 ms total and 2000 ms inactivity, the download gets
        // 1200 ms for both.
        parametri.totaleMs = static_cast<int>(std::min<qint64>(parametri.totaleMs, restante));
        parametri.inattivitaMs = std::min(parametri.inattivitaMs, parametri.totaleMs);
    }
    return ScaricaFile(indirizzoSulServer(*server, percorsoServer), file, parametri);
}

void Form00::scaricaCopiaArchivio()
{
    const QString copia = cartella_.percorso(CartellaProgramma::CopiaArchivio);
    // Any old copy is removed first, so a file present afterwards came from this download.
    if (QFileInfo::exists(copia))
        QFile::remove(copia);
    WriteOnPanel(1, QStringLiteral("Verifica della connessione in corso..."), Qt::black);
    // Lets the panel text paint before the blocking download, while user input is held back.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Any failed download, including a missing server or a spent deadline, counts as offline.
    if (!scaricaDalServer(PercorsoCopiaArchivio, copia)) {
        inLinea_ = false;
        WriteOnPanel(1, QStringLiteral("Connessione internet: OFF-LINE"), RossoStato);
        return;
    }
    // A downloaded copy is kept only when copiaDaTenere accepts its size against the archive's.
    if (QFileInfo::exists(copia) &&
        !copiaDaTenere(QFileInfo(copia).size(), QFileInfo(cartella_.percorso(CartellaProgramma::Archivio)).size()))
        QFile::remove(copia);
    inLinea_ = true;
    WriteOnPanel(1, QStringLiteral("Connessione internet: ON-LINE"), VerdeStato);
}

void Form00::ControllaAggiornamentoProgramma()
{
    versioneInstallata_ = numeroVersione(versioneProgramma());
    const QString percorso = cartella_.percorso(FileVersione);
    WriteOnPanel(2, QStringLiteral("Controllo degli aggiornamenti del programma in corso..."), Qt::black);
    // Any failure to download, open or decode clears the panel silently.
    if (!scaricaDalServer(PercorsoFileVersione, percorso)) {
        svuotaPannello(2);
        return;
    }
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        svuotaPannello(2);
        return;
    }
    // Only the first RecordVersione::Lunghezza bytes are read, then decoded with
    // spostamentoIncorporato_.
    const auto dati = decodificaVersione(file.read(RecordVersione::Lunghezza), spostamentoIncorporato_);
    file.close();
    if (!dati) {
        svuotaPannello(2);
        return;
    }
    // Both branches keep the version and address read. Only a newer version with a usable address
    // sets nuovaVersione_, turns the panels red and makes the versione panel clickable.
    if (versioneNuova(dati->versione, versioneInstallata_)) {
        // A newer version is offered only with a web address to fetch it from.
        if (!indirizzoScaricabile(dati->indirizzo)) {
            svuotaPannello(2);
            return;
        }
        versioneDisponibile_ = dati->versione;
        indirizzoAggiornamento_ = dati->indirizzo;
        nuovaVersione_ = true;
        // Set before WriteOnPanel so that the version text is painted on red.
        coloreSfondoPannello_ = RossoVersione;
        WriteOnPanel(2, testoNuovaVersione(versioneDisponibile_), Qt::white);
        pannelli_[2]->setCursor(Qt::PointingHandCursor);
        pannelli_[2]->setToolTip(IndirizzoAggiornamento());
    } else {
        versioneDisponibile_ = dati->versione;
        indirizzoAggiornamento_ = dati->indirizzo;
        nuovaVersione_ = false;
        WriteOnPanel(2, testoNessunAggiornamento(), Qt::black);
    }
}

void Form00::ControllaFilezilla()
{
    // voce() is used without a check because costruisciMenu always creates mnuVoce5(12).
    QAction *ftp = voce(QStringLiteral("mnuVoce5(12)"));
    if (!cartella_.esiste(FileFtp)) {
        ftp->setEnabled(false);
        return;
    }
    ftp->setEnabled(true);
    QFile file(cartella_.percorso(FileFtp));
    // At most 64 KiB are read, and primoElemento takes the command from them. A file that will not
    // open leaves the item enabled with comandoFtp_ unchanged.
    if (file.open(QIODevice::ReadOnly))
        comandoFtp_ = primoElemento(file.read(64 * 1024));
}

int Form00::sfondoImpostato() const
{
    // i[7] of the screen record. Anything outside 0..7 means no background; for example, 9 gives
    // -1.
    const int k = Impostazioni(cartella_).leggi(Impostazioni::DatiSchermo).i[7];
    return k >= 0 && k <= 7 ? k : -1;
}

void Form00::SfondoDesktop()
{
    // With no valid setting the background keeps whatever it showed before.
    if (const int k = sfondoImpostato(); k >= 0)
        image2_->imposta(k);
}

} // namespace karvel
