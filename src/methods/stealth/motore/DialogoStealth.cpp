/*
 * Turns a settings record into the texts of the parameter dialog's boxes. On APPLICA it checks the
 * typed texts and builds the record to write back. The addend and selection readers give the
 * engines the same values the dialog shows.
 */
#include "DialogoStealth.h"

#include "methods/common/motore/RigaCaso.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace karvel
{

TestiDialogo76 testiDialogo76(const RecordOpzioni &record, int numeroRecord)
{
    TestiDialogo76 t;
    t.colpi = record.i[0] == 0 ? QStringLiteral(" 14") : campoNumero(record.i[0], 3);
    // I1 alone decides: with I1 at 0 both boxes show the defaults, whatever I2 holds.
    if (record.i[1] != 0) {
        t.primo = campoNumero(record.i[1], 3);
        t.secondo = campoNumero(record.i[2], 3);
    } else {
        t.primo = QStringLiteral(" 45");
        t.secondo = QStringLiteral(" 51");
    }
    t.selezioneVisibile = numeroRecord == RecordAmboReale;
    t.selezione = t.selezioneVisibile ? selezioneCasi(record) : 0;
    return t;
}

std::pair<int, int> addendiStealth(int primo, int secondo)
{
    const auto valido = [](int a) { return a >= 1 && a <= 90; };
    // Both or neither: (0, 60) or (45, 95) both give (45, 51), never one stored addend beside one
    // default.
    if (!valido(primo) || !valido(secondo))
        return {PrimoAddendoPredefinito, SecondoAddendoPredefinito};
    return {primo, secondo};
}

int selezioneCasi(const RecordOpzioni &record)
{
    // Any I3 other than 1, say 2 or -1, reads as 0.
    return record.i[3] == 1 ? 1 : 0;
}

EsitoDialogo76 applicaDialogo76(const RecordOpzioni &letto, const QString &colpi, const QString &primo, const QString &secondo,
                                int selezione)
{
    EsitoDialogo76 esito;
    const int c = valoreArrotondato(colpi, SpaziNumero::Ovunque);
    // Neither record nor rifiuto is set, so the caller closes without writing.
    if (c <= 0)
        return esito;
    // 32767 is the largest value the int16_t field I0 can hold below.
    if (c > 32767) {
        esito.rifiuto = RifiutoDialogo76{CampoDialogo76::Colpi,
                                         QStringLiteral("Selezionare un numero di estrazioni compreso tra 1 e 32767.")};
        return esito;
    }
    const int a1 = valoreArrotondato(primo, SpaziNumero::Ovunque);
    const int a2 = valoreArrotondato(secondo, SpaziNumero::Ovunque);
    // The first addend is checked first, so when both are wrong the notice names the first box.
    for (const auto &[valore, campo] :
         {std::pair{a1, CampoDialogo76::PrimoAddendo}, std::pair{a2, CampoDialogo76::SecondoAddendo}})
        // 0 (also an empty box or letters) is written: the engines read it as the
        // default addends. A number beyond 1..90 would give numbers outside the Lotto's.
        if (valore < 0 || valore > 90) {
            esito.rifiuto = RifiutoDialogo76{campo, QStringLiteral("Selezionare o digitare un addendo compreso tra 1 e 90.")};
            return esito;
        }
    RecordOpzioni r = letto;
    r.i[0] = static_cast<int16_t>(c);
    r.i[1] = static_cast<int16_t>(a1);
    r.i[2] = static_cast<int16_t>(a2);
    r.i[3] = static_cast<int16_t>(selezione == 1 ? 1 : 0);
    esito.record = r;
    return esito;
}

} // namespace karvel
