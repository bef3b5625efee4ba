#pragma once
// Update of the archive from the archive copy Karvel02w.Dat downloaded at start-up.

#include "FinestraAggiornamento.h"

namespace karvel
{

class Form93 : public FinestraAggiornamento
{
    Q_OBJECT
public:
    // `aggiornaCaption` rewrites the main window's caption after an update.
    Form93(const CartellaProgramma &cartella, std::function<void()> aggiornaCaption, QWidget *parent = nullptr);

    QGroupBox *Frame3() const { return frame3_; }
    QLabel *Picture1(int i) const { return verdi_[static_cast<std::size_t>(i)]; } // green lamps 0..5
    QLabel *Picture2(int i) const { return rosse_[static_cast<std::size_t>(i)]; } // red lamps 0..5, over the green ones

    // The update run of the "AGGIORNA ARCHIVI" button.
    void AggiornaArchivi();

signals:
    // After a successful update: the main window disables its "new update available" item.
    void aggiornamentoEseguito();

private:
    QGroupBox *frame3_ = nullptr;
    std::array<QLabel *, 6> verdi_{};
    std::array<QLabel *, 6> rosse_{};
};

} // namespace karvel
