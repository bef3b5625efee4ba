#pragma once
// Information window: the program version, the state of the archive and the
// maker's links.

#include "core/CartellaProgramma.h"

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace karvel
{

class Form99 : public QDialog
{
    Q_OBJECT
public:
    using ApriCollegamento = std::function<void(const QString &indirizzo)>;

    explicit Form99(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    // How the two pictures open their address; by default ExecuteLink, which
    // shows its message when the address cannot be opened.
    void impostaApriCollegamento(ApriCollegamento apri) { apri_ = std::move(apri); }

    QLabel *Label3(int i) const { return i == 0 ? versione_ : nullptr; } // the version line
    QLabel *Label4() const { return archivio_; }                         // the archive line
    QLabel *Image3(int i) const { return i == 0 ? logo_ : i == 2 ? social_ : nullptr; }
    QPushButton *Command1() const { return continua_; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    CartellaProgramma cartella_;
    ApriCollegamento apri_;
    QLabel *versione_ = nullptr;
    QLabel *archivio_ = nullptr;
    QLabel *logo_ = nullptr;
    QLabel *social_ = nullptr;
    QPushButton *continua_ = nullptr;
};

} // namespace karvel
