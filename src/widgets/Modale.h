#pragma once
// Every modal window of the program is shown through here, so that tests can
// stand in for the user: with an interceptor set, the dialog is not run but
// handed to it, and its answer is what exec() would have returned.

#include <QDialog>
#include <functional>

namespace karvel
{

using Interceptore = std::function<int(QDialog &)>;

// Shows `finestra` modal (exec) and returns its result.
int mostraModale(QDialog &finestra);

// Test hook: while set, mostraModale calls it instead of exec().
void impostaInterceptore(Interceptore interceptore);

// Sets an interceptor for the life of the object.
class InterceptoreTemporaneo
{
public:
    explicit InterceptoreTemporaneo(Interceptore i) { impostaInterceptore(std::move(i)); }
    ~InterceptoreTemporaneo() { impostaInterceptore({}); }
    InterceptoreTemporaneo(const InterceptoreTemporaneo &) = delete;
    InterceptoreTemporaneo &operator=(const InterceptoreTemporaneo &) = delete;
};

} // namespace karvel
