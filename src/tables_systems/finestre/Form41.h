#pragma once
// The list of the classic tables to switch to. "CARICA TABELLA" writes the
// chosen table's code into settings record 40 and closes; with no table
// chosen it does nothing. "ANNULLA" and the close box write nothing.

#include "core/CartellaProgramma.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace karvel
{

class Form41 : public QDialog
{
    Q_OBJECT
public:
    explicit Form41(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    QListWidget *List1() const { return list1_; }
    QPushButton *Command1() const { return command1_; }
    QPushButton *Command2() const { return command2_; }
    int codiceScelto() const { return codice_; } // -1: none

private:
    void caricaTabella();

    CartellaProgramma cartella_;
    int codice_ = -1;
    QListWidget *list1_ = nullptr;
    QPushButton *command1_ = nullptr;
    QPushButton *command2_ = nullptr;
};

} // namespace karvel
