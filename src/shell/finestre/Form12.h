#pragma once
// Background chooser of the main window: eight pictures, one marked; "&APPLICA"
// stores the marked one in settings record 100 (I7) and closes the window
// accepted, "&ANNULLA" closes it rejected and stores nothing.

#include "core/CartellaProgramma.h"

#include <QDialog>
#include <QPixmap>
#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace karvel
{

class Form12 : public QDialog
{
    Q_OBJECT
public:
    explicit Form12(const CartellaProgramma &cartella, QWidget *parent = nullptr);
    // Background picture k (0..7) at the given size; a null pixmap outside 0..7.
    static QPixmap sfondo(int k, const QSize &dimensione);

    // The picture that "&APPLICA" stores: the marked one. At opening, the
    // background stored in the settings (picture 0 when none is valid).
    int SfondoScelto() const { return sfondoScelto_; }
    // Marks picture k (0..7), as a click on it does.
    void scegli(int k);

    QFrame *Picture1(int k) const { return cornice_[static_cast<std::size_t>(k)]; }
    QLabel *Image1(int k) const { return immagine_[static_cast<std::size_t>(k)]; }
    QPushButton *Command1(int i) const { return pulsante_[static_cast<std::size_t>(i)]; }

signals:
    // Emitted by "&APPLICA" once the choice is stored, before the window closes.
    void sfondoApplicato(int k);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void applica();

    CartellaProgramma cartella_;
    int sfondoScelto_ = 0;
    std::array<QFrame *, 8> cornice_{};
    std::array<QLabel *, 8> immagine_{};
    std::array<QPushButton *, 2> pulsante_{};
};

} // namespace karvel
