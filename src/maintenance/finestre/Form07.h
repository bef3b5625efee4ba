#pragma once
// Installation window (first run): the conditions of use, the state of the
// draws at hand, and the buttons to install, to refuse, and to read the
// instructions. Accepting installs the settings defaults, the folders and the
// shipped systems files; refusing ends the program.

#include "core/CartellaProgramma.h"
#include "maintenance/motore/Installazione.h"

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace karvel
{

class Form07 : public QDialog
{
    Q_OBJECT
public:
    // Fetches a file of the download server: `indirizzo` is its path on the
    // server ("/downloads/Karvel02.Dat"), `file` the local file to write.
    // True only when the whole file arrived. The caller resolves the path
    // against its server setting (no server set: false).
    using Scaricatore = std::function<bool(const QString &indirizzo, const QString &file)>;

    static inline const QString IndirizzoCopiaArchivio = QStringLiteral("/downloads/Karvel02.Dat");

    // No download: the load step counts as off-line.
    explicit Form07(const CartellaProgramma &cartella, QWidget *parent = nullptr);
    // The load step downloads the archive copy through `scarica`.
    Form07(const CartellaProgramma &cartella, Scaricatore scarica, QWidget *parent = nullptr);

    // How the program ends when the conditions are refused (default: at once,
    // with nothing written). Tests put something harmless here.
    void impostaTermina(std::function<void()> termina) { termina_ = std::move(termina); }

    QLabel *Label1() const { return label1_; }
    QPlainTextEdit *Text1() const { return text1_; }
    QLabel *Label4(int i) const { return label4_[static_cast<std::size_t>(i)]; }
    QLabel *Label2() const { return label2_; }
    QPushButton *Command1(int i) const { return command1_[static_cast<std::size_t>(i)]; }
    QPushButton *Command2() const { return command2_; }

    int estrazioniCopia() const { return estrazioniCopia_; }
    int estrazioniTesto() const { return estrazioniTesto_; }

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void costruisci();
    void carica(const Scaricatore &scarica);
    void installa();
    void rifiuta();
    void apriAggiornamento(AggiornamentoInstallazione scelta);

    CartellaProgramma cartella_;
    std::function<void()> termina_;
    int estrazioniCopia_ = 0;
    int estrazioniTesto_ = 0;
    bool chiusa_ = false;

    QLabel *label1_ = nullptr;
    QPlainTextEdit *text1_ = nullptr;
    std::array<QLabel *, 4> label4_{};
    QLabel *label2_ = nullptr;
    std::array<QPushButton *, 2> command1_{};
    QPushButton *command2_ = nullptr;
};

} // namespace karvel
