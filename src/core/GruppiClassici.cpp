#include "GruppiClassici.h"

namespace karvel
{

namespace
{

using Gruppo = std::vector<int>;

void aggiungi(std::vector<Gruppo> &out, Gruppo g)
{
    out.push_back(std::move(g));
}

} // namespace

std::vector<std::vector<int>> gruppiClassici()
{
    std::vector<Gruppo> g;

    // Records 1-10, "Cadenze": cadenza k (k = 0..9), the numbers ending in the digit k.
    for (int k = 0; k <= 9; ++k) {
        Gruppo c;
        for (int n = (k == 0 ? 10 : k); n <= 90; n += 10)
            c.push_back(n);
        aggiungi(g, c);
    }

    // Records 11-19, "Decine": 1-9 with 90 ("Decina 01"), then 10-19, 20-29, .. 80-89.
    aggiungi(g, {1, 2, 3, 4, 5, 6, 7, 8, 9, 90});
    for (int d = 10; d <= 80; d += 10) {
        Gruppo c;
        for (int n = d; n < d + 10; ++n)
            c.push_back(n);
        aggiungi(g, c);
    }

    // Records 20-28, "Figure": figura k (1..9), the numbers whose repeated digit sum is k.
    for (int k = 1; k <= 9; ++k) {
        Gruppo c;
        for (int n = k; n <= 90; n += 9)
            c.push_back(n);
        aggiungi(g, c);
    }

    // Record 29, "Gemelli": the numbers of two equal digits.
    aggiungi(g, {11, 22, 33, 44, 55, 66, 77, 88});

    // Records 30-37, "Radicali": radicale k (1..8), the number k with the ten numbers
    // of its root, 10k to 10k+9.
    for (int k = 1; k <= 8; ++k) {
        Gruppo c{k};
        for (int n = 10 * k; n <= 10 * k + 9; ++n)
            c.push_back(n);
        aggiungi(g, c);
    }

    // Records 38-52, "Sestine esagonali": sestina k (1..15), six numbers 15 apart.
    for (int k = 1; k <= 15; ++k)
        aggiungi(g, {k, k + 15, k + 30, k + 45, k + 60, k + 75});

    // Records 53-70, "Cinquine pentagonali": cinquina k (1..18), five numbers 18 apart.
    for (int k = 1; k <= 18; ++k)
        aggiungi(g, {k, k + 18, k + 36, k + 54, k + 72});

    // Records 71-100, "Terzine simmetriche": terzina k (1..30), three numbers 30 apart.
    for (int k = 1; k <= 30; ++k)
        aggiungi(g, {k, k + 30, k + 60});

    // Records 101-144, "Ambi complementari": pairs whose sum is 90 (1-89 .. 44-46).
    for (int a = 1; a <= 44; ++a)
        aggiungi(g, {a, 90 - a});

    // Records 145-189, "Ambi diametrali": pairs 45 apart (1-46 .. 45-90).
    for (int a = 1; a <= 45; ++a)
        aggiungi(g, {a, a + 45});

    // Records 190-217, "Ambi gemelli": every pair of two twin numbers (11-22 .. 77-88).
    for (int a = 1; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b)
            aggiungi(g, {11 * a, 11 * b});

    // Records 218-262, "Ambi simmetrici": pairs whose sum is 91 (1-90 .. 45-46).
    for (int a = 1; a <= 45; ++a)
        aggiungi(g, {a, 91 - a});

    // Records 263-290, "Ambi vertibili": a number and its digits reversed, both of
    // two different non-zero digits (12-21 .. 78-87).
    for (int a = 1; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b)
            aggiungi(g, {10 * a + b, 10 * b + a});

    return g;
}

QByteArray testoGruppo(const std::vector<int> &numeri)
{
    QByteArray t;
    for (int n : numeri) {
        if (!t.isEmpty())
            t += ' ';
        t += dueCifreLatin1(n);
    }
    return t.leftJustified(60, ' ', true);
}

std::vector<RecordGruppo> recordGruppiClassici()
{
    std::vector<RecordGruppo> out;
    for (const auto &numeri : gruppiClassici()) {
        RecordGruppo r;
        r.testo = testoGruppo(numeri);
        r.quantita = static_cast<int16_t>(numeri.size());
        out.push_back(r);
    }
    return out;
}

} // namespace karvel
