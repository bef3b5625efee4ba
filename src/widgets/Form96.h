#pragma once
// The notes per wheel: a row of wheel labels and the 90 tiles of the wheel
// chosen. "APPLICA" stores every wheel's notes, "FINE" closes without saving.

#include "core/Appunti.h"
#include "core/CartellaProgramma.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace karvel
{

class EtichettaCliccabile;

class Form96 : public QDialog
{
    Q_OBJECT
public:
    explicit Form96(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    // 1..12 the wheel labels ("BA" .. "RN", "TUTTE"); 0 the number of the wheel shown.
    EtichettaCliccabile *Label4(int k) const { return ruotaLabel_[static_cast<std::size_t>(k)]; }
    EtichettaCliccabile *Label1(int numero) const { return tessera_[static_cast<std::size_t>(numero - 1)]; }
    QLabel *Label3() const { return conteggioLabel_; }
    QLabel *Label5() const { return suggerimento_; }
    QPushButton *Command1(int i) const { return comando_[static_cast<std::size_t>(i)]; }

    int ruotaMostrata() const { return ruota_; }
    bool selezionato(int ruota, int numero) const { return stato_[static_cast<std::size_t>(ruota - 1)].notato(numero); }

private:
    void cliccaRuota(int k);
    void cliccaTessera(int numero);
    void CaricaTabella(int ruota);
    void applica();

    CartellaProgramma cartella_;
    AppuntiRuote stato_{}; // element 0 of each record kept as read
    std::array<int, 12> conteggio_{};
    int ruota_ = 0;
    std::array<EtichettaCliccabile *, 13> ruotaLabel_{};
    std::array<EtichettaCliccabile *, 90> tessera_{};
    QLabel *conteggioLabel_ = nullptr;
    QLabel *suggerimento_ = nullptr;
    std::array<QPushButton *, 2> comando_{};
};

} // namespace karvel
