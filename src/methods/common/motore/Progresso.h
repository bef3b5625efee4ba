#pragma once
// The progress a method's engine reports while it runs: step `valore` of
// `massimo`, and the phase it has entered (the status text the window shows),
// called on the thread the engine runs on. A method window hands its run's
// Avanzamento to the engine through FinestraMetodo's progressoMetodo().

#include <QString>
#include <concepts>
#include <functional>
#include <utility>

namespace karvel
{

// The phases of a method run, as the status line tells them.
enum class FaseMetodo {
    Ricerca = 1, // "RICERCA IN CORSO....."
    Ordinamento, // "ORDINAMENTO TABELLE IN CORSO....."
    Analisi,     // "ANALISI STORICO IN CORSO....."
};

// The status line of a phase.
inline QString testoFase(FaseMetodo fase)
{
    switch (fase) {
    case FaseMetodo::Ordinamento:
        return QStringLiteral("ORDINAMENTO TABELLE IN CORSO.....");
    case FaseMetodo::Analisi:
        return QStringLiteral("ANALISI STORICO IN CORSO.....");
    case FaseMetodo::Ricerca:
        break;
    }
    return QStringLiteral("RICERCA IN CORSO.....");
}

class ProgressoMetodo
{
public:
    ProgressoMetodo() = default;
    template <typename F>
    requires std::invocable<F &, int, int> ProgressoMetodo(F passo, std::function<void(FaseMetodo)> fase = {})
        : passo_(std::move(passo)), fase_(std::move(fase))
    {
    }

    void operator()(int valore, int massimo) const
    {
        if (passo_)
            passo_(valore, massimo);
    }
    void fase(FaseMetodo f) const
    {
        if (fase_)
            fase_(f);
    }
    // Whether anyone listens to the steps.
    explicit operator bool() const { return static_cast<bool>(passo_); }

private:
    std::function<void(int, int)> passo_;
    std::function<void(FaseMetodo)> fase_;
};

} // namespace karvel
