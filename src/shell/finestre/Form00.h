#pragma once
// The main window: the program's start-up, its caption and status bar, and
// the hub from which every other window is reached through the menus, the
// toolbar, the row of large buttons and the pictures.

#include "Scaricamento.h"
#include "core/CartellaProgramma.h"
#include "shell/motore/FileVersione.h"
#include "widgets/RegistroFinestre.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QAbstractButton;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace karvel
{

class Form04;
class SfondoForm00;

class Form00 : public QMainWindow
{
    Q_OBJECT
public:
    // The windows that the main window opens, by their registry identifiers.
    // A command whose window has no opener yet is shown disabled.
    using Finestra = karvel::Finestra;
    // Shows the window modal with the main window as parent.
    using Apertura = std::function<void(Form00 &)>;

    explicit Form00(CartellaProgramma cartella, QWidget *parent = nullptr);
    ~Form00() override;

    const CartellaProgramma &cartella() const { return cartella_; }
    // The folder is the user's data folder (--cartella-utente), not a program
    // folder of its own: the notices say what mends a data folder there.
    void impostaDatiUtente(bool datiUtente) { datiUtente_ = datiUtente; }

    // The load step, run once before the window is first shown: installation,
    // draw index, caption, archive copy, status bar, renumbering, background,
    // program version and FTP command. False when the program must end.
    bool caricamento();

    // Rewrites the caption from the last archived draw; called after every
    // change of the archive. Keeps the previous caption when the index is empty.
    void AggiornaCaptionForm00();

    // Closes every window of the program; with the last one the program ends.
    void Termina();

    // Draws `Text` centred in status-bar panel `Index` (1 "web", 2 "versione").
    void WriteOnPanel(int Index, const QString &Text, const QColor &Color);

    // Start-up state, set once by the load step.
    bool InLinea() const { return inLinea_; }
    bool NuovaVersione() const { return nuovaVersione_; }
    const QString &VersioneInstallata() const { return versioneInstallata_; }
    const QString &VersioneDisponibile() const { return versioneDisponibile_; }
    const QString &IndirizzoAggiornamento() const { return indirizzoAggiornamento_; }
    const QString &ComandoFtp() const { return comandoFtp_; }

    // Mode of the browsing window last opened: 1 consultation, 2 correction.
    int modoBrowsing() const { return modoBrowsing_; }

    // Sets the opener of a window in the program's registry (an opener that
    // needs the main window itself); setting one enables the commands that show it.
    void impostaApertura(Finestra finestra, Apertura apertura);
    bool haApertura(Finestra finestra) const;
    // What the main window hands to the windows it opens.
    ContestoApertura contesto();

    // Settings of the downloads and of the program-version file.
    ParametriScaricamento &parametriScaricamento() { return parametriScaricamento_; }
    // The network checks of the load step (archive copy and program version)
    // take at most this long together, however slow the server.
    int &limiteReteAvvioMs() { return limiteReteAvvioMs_; }
    void impostaSpostamentoIncorporato(int spostamento) { spostamentoIncorporato_ = spostamento; }

    // Controls, by the names of the window's design ("mnuVoce5(12)", "CmdBarra(3)", ...).
    QAction *voce(const QString &nome) const { return voci_.value(nome); }
    QToolButton *CmdBar1(int i) const { return cmdBar1_[static_cast<std::size_t>(i)]; }
    QToolButton *CmdBarra(int i) const { return cmdBarra_[static_cast<std::size_t>(i)]; }
    QToolButton *CmdBarraMetodi(int i) const { return cmdBarraMetodi_[static_cast<std::size_t>(i)]; }
    QPushButton *Command1() const { return command1_; }
    QFrame *Picture5() const { return picture5_; }
    QLabel *Image3(int i) const { return image3_[static_cast<std::size_t>(i)]; }
    QLabel *pannello(int Index) const { return pannelli_[static_cast<std::size_t>(Index)]; }

    // What a panel shows (text and colour as last drawn).
    QString testoPannello(int Index) const { return testoPannelli_[static_cast<std::size_t>(Index)]; }
    QColor colorePannello(int Index) const { return colorePannelli_[static_cast<std::size_t>(Index)]; }
    const QColor &ColoreSfondoPannello() const { return coloreSfondoPannello_; }
    // The background picture shown (0..7), or nothing.
    std::optional<int> sfondoCorrente() const;

    // Shows the background picture stored in settings record 100.
    void SfondoDesktop();

    // Click on the status-bar panel keyed "web" or "versione".
    void pannelloCliccato(const QString &chiave);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void costruisciMenu();
    void costruisciBarre();
    void costruisciStato();
    QAction *aggiungiVoce(QMenu *menu, const QString &nome, const QString &caption, std::function<void()> comando,
                          std::optional<Finestra> finestra = std::nullopt);
    void aggiungiSeparatore(QMenu *menu, const QString &nome);
    void legaPulsante(QAbstractButton *pulsante, std::function<void()> comando, std::optional<Finestra> finestra);
    void aggiornaComandi();

    // Commands.
    void apri(Finestra finestra);
    void apriBrowsing(int modo);
    void apriTabella(int codice);
    void apriAppunti();
    void scegliMetodo(int k);
    void CtrlAttMetodi();
    void aggiornamentoDaInternet();
    void nascondiBarra();
    void mostraBarra();
    void avviaFtp();
    void avviaConfigurazione();

    // The background picture stored in settings record 100, -1 for none.
    int sfondoImpostato() const;

    // Steps of the load step.
    void installazione();
    bool controllaIndice();
    void scaricaCopiaArchivio();
    void ControllaAggiornamentoProgramma();
    void ControllaFilezilla();
    bool scaricaDalServer(const QString &percorsoServer, const QString &file);
    // Whether the files are sound once the user has answered.
    bool controllaArchivi();
    void svuotaPannello(int Index);
    void avvisoErroreAvvio(const QString &programma);

    CartellaProgramma cartella_;
    bool datiUtente_ = false;
    int modoBrowsing_ = 0;
    ParametriScaricamento parametriScaricamento_;
    int limiteReteAvvioMs_ = 10000;
    QDeadlineTimer scadenzaRete_{QDeadlineTimer::Forever};
    int spostamentoIncorporato_ = SpostamentoIncorporatoPredefinito;

    bool inLinea_ = false;
    bool nuovaVersione_ = false;
    QString versioneInstallata_;
    QString versioneDisponibile_;
    QString indirizzoAggiornamento_;
    QString comandoFtp_;
    QColor coloreSfondoPannello_;
    int MetodoScelto = 0;
    bool terminando_ = false;

    // Controls.
    QHash<QString, QAction *> voci_;
    struct Legame {
        QAction *azione = nullptr;
        QAbstractButton *pulsante = nullptr;
        Finestra finestra;
    };
    std::vector<Legame> legami_;
    std::array<QToolButton *, 4> cmdBar1_{};
    std::array<QToolButton *, 16> cmdBarra_{};
    std::array<QToolButton *, 13> cmdBarraMetodi_{};
    QPushButton *command1_ = nullptr;
    QFrame *picture5_ = nullptr;
    SfondoForm00 *image2_ = nullptr;
    std::array<QLabel *, 2> image3_{};
    std::array<QLabel *, 3> pannelli_{}; // 1 "web", 2 "versione"
    std::array<QString, 3> testoPannelli_{};
    std::array<QColor, 3> colorePannelli_{};
    QPointer<Form04> avvisoNonInLinea_;
};

// A change of the archive cut short by a crash or a power cut is completed
// or rolled back; a journal the program did not write is set aside, with a
// notice to `genitore`.
void recuperaModificaInterrotta(QWidget *genitore, const CartellaProgramma &cartella);

} // namespace karvel
