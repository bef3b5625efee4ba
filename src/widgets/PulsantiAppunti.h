#pragma once
// The notes buttons that many windows carry: one shows the notes window, one
// clears the notes after a confirmation. Also the per-wheel notes buttons of
// the browsing window.

#include "core/CartellaProgramma.h"
#include "core/Dominio.h"

#include <QFrame>
#include <array>
#include <functional>

class QPushButton;

namespace karvel
{

// Shows the notes window modal. `captionApplica` recaptions its second button
// ("INCOLLA" for the combinations window). Returns the index of the button
// that closed it (0 "FINE", 1 "APPLICA"), or -1 when it was closed otherwise.
int mostraAppunti(QWidget *parent, const CartellaProgramma &cartella, const QString &captionApplica = {});

// Asks "Cancellare tutti i numeri dagli appunti?" and clears the notes unless
// the answer is "ANNULLA". Returns true when the notes were cleared.
bool cancellaAppuntiConConferma(QWidget *parent, const CartellaProgramma &cartella);

// The plain notes buttons: index 0 shows the notes, index 1 clears them.
void CommandAppunti_Click(QWidget *parent, const CartellaProgramma &cartella, int index);

// The cells of a shown draw: value and highlight of the 55 slots.
struct CelleEstrazione {
    std::array<int, NumeriPerEstrazione> numeri{};
    std::array<bool, NumeriPerEstrazione> evidenziato{};
};

// The per-wheel notes buttons. Index 0 stores the highlighted numbers of the
// shown draw into the notes per wheel (asking "SOVRASCRIVI"/"AGGIUNGI"/
// "ANNULLA" when notes exist) and shows the per-wheel notes window; index 1
// clears the notes per wheel after a confirmation. With no draw shown,
// index 0 does nothing.
void NCmdAppunti_Click(QWidget *parent, const CartellaProgramma &cartella, int index, const CelleEstrazione *estrazione);

// Opens the per-wheel notes window with no wheel chosen (settings record 96).
void mostraAppuntiRuote(QWidget *parent, const CartellaProgramma &cartella);

// A frame with the two notes buttons, drawn pictures and no captions. By
// default they do what CommandAppunti_Click does; a window that adds steps
// sets its own action.
class PulsantiAppunti : public QFrame
{
    Q_OBJECT
public:
    explicit PulsantiAppunti(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    QPushButton *CommandAppunti(int i) const { return pulsante_[static_cast<std::size_t>(i)]; }
    void impostaAzione(std::function<void(int)> azione) { azione_ = std::move(azione); }

private:
    CartellaProgramma cartella_;
    std::array<QPushButton *, 2> pulsante_{};
    std::function<void(int)> azione_;
};

} // namespace karvel
