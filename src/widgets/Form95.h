#pragma once
// The notes window: the 90 numbers as tiles, the noted ones yellow. Both
// buttons save the notes and store in settings record 95 which of them
// closed the window (0 "FINE", 1 "APPLICA"); closing it otherwise saves nothing.

#include "core/Appunti.h"
#include "core/CartellaProgramma.h"

#include <QDialog>
#include <array>
#include <functional>

class QGridLayout;

class QLabel;
class QPushButton;

namespace karvel
{

class EtichettaCliccabile;

class Form95 : public QDialog
{
    Q_OBJECT
public:
    explicit Form95(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    EtichettaCliccabile *Label1(int numero) const { return tessera_[static_cast<std::size_t>(numero - 1)]; }
    QLabel *Label3() const { return conteggioLabel_; }
    // 0 "FINE", 1 "APPLICA"; a caller may recaption button 1 before showing.
    QPushButton *Command1(int i) const { return comando_[static_cast<std::size_t>(i)]; }

    bool selezionato(int numero) const { return selezionato_[static_cast<std::size_t>(numero - 1)]; }
    int conteggio() const { return conteggio_; }

private:
    void cliccaTessera(int numero);
    void chiudiCon(int indice);
    void mostraConteggio();

    CartellaProgramma cartella_;
    RecordAppunti letto_;
    std::array<bool, 90> selezionato_{};
    int conteggio_ = 0;
    std::array<EtichettaCliccabile *, 90> tessera_{};
    QLabel *conteggioLabel_ = nullptr;
    std::array<QPushButton *, 2> comando_{};
};

// The look of a tile: yellow when selected, the button face otherwise.
void coloraTessera(EtichettaCliccabile *tessera, bool selezionata);
EtichettaCliccabile *nuovaTessera(int numero, QWidget *parent);
// The ninety tiles of `finestra`, ten a row, in `tessere`; a click on tile n calls `clic(n)`.
QGridLayout *grigliaTessere(QWidget *finestra, std::array<EtichettaCliccabile *, 90> &tessere, std::function<void(int)> clic);

} // namespace karvel
