#pragma once
// Export of the whole draw archive to the text archive Archivio.Txt.

#include "core/CartellaProgramma.h"
#include "core/CausaErrore.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace karvel
{

class Form90 : public QDialog
{
    Q_OBJECT
public:
    explicit Form90(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    QLabel *Text1() const { return text1_; }
    QListWidget *List1() const { return list1_; }
    QProgressBar *ProgressBar1() const { return progressBar1_; }
    QLabel *Label16() const { return label16_; }
    QPushButton *Command1() const { return command1_; }
    QPushButton *Command2() const { return command2_; }

    // The export of "ESPORTA ARCHIVIO". Archivio.Txt is replaced only once
    // the new file is completely written.
    void esporta();

private:
    CartellaProgramma cartella_;
    QLabel *text1_ = nullptr;
    QListWidget *list1_ = nullptr;
    QProgressBar *progressBar1_ = nullptr;
    QLabel *label16_ = nullptr;
    QPushButton *command1_ = nullptr;
    QPushButton *command2_ = nullptr;
};

// The message box of a failed export or rebuild (warning icon), shown modal: the program's sentence for a missing
// permission, what happened otherwise (full disk, read-only folder, write
// error), and `esito` (what was left unchanged) after it.
void avvisoErroreScrittura(QWidget *parent, const EsitoScrittura &scrittura, const QString &esito);

} // namespace karvel
