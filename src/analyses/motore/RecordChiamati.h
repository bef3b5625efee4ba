#pragma once
// The work file Karvel50.Tmp of the called-numbers window: one record per
// capogioco and wheel of the last run, with the 90 numbers ranked by how many
// windows after the capogioco's sortite they came out in.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace karvel::chiamati
{

inline const QString FileLavoro = QStringLiteral("Karvel50.Tmp");

struct RecordChiamati {
    static constexpr int Lunghezza = 378;
    int16_t capogioco = 0;
    QByteArray ruota; // 8 bytes: the wheel button's caption, cut or filled with blanks
    int16_t frequenza = 0;
    // Element i (1..90): the number of rank i and its count; element 0 is 0, 0.
    std::array<int16_t, 91> numero{};
    std::array<int16_t, 91> conteggio{};
    int16_t ultimaSortita = 0; // storico of the last counted sortita; 0 when none

    void scrivi(char *p) const;
    static RecordChiamati leggi(const char *p);
    bool operator==(const RecordChiamati &) const = default;
};

// Record k (from 1) of a file's content; false when the content does not hold it.
bool leggiRecordChiamati(const QByteArray &contenuto, int k, RecordChiamati *record);

} // namespace karvel::chiamati
