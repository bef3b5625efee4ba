#pragma once
// A fake text editor for tests: a small shell script that writes each of its
// arguments on a line of its own into a file, and the "KarvelEditor.Txt" of
// a program folder that names it.

#include "widgets/ApriInNotepad.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

namespace karvel::test
{

class EditoreFinto
{
public:
    // The script lives in a folder whose name holds a blank.
    EditoreFinto()
    {
        QDir(dir_.path()).mkdir(QStringLiteral("editor finto"));
        script_ = dir_.path() + QStringLiteral("/editor finto/editor.sh");
        uscita_ = dir_.path() + QStringLiteral("/argomenti.txt");
        QFile f(script_);
        if (f.open(QIODevice::WriteOnly)) {
            f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + QFile::encodeName(uscita_) +
                    ".tmp'\nmv '" + QFile::encodeName(uscita_) + ".tmp' '" + QFile::encodeName(uscita_) + "'\n");
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    const QString &script() const { return script_; }

    // Names the script as the editor of `cartella`, with extra arguments before the file.
    void installa(const CartellaProgramma &cartella, const QStringList &argomenti = {}) const
    {
        QFile f(cartella.percorso(FileEditore));
        if (f.open(QIODevice::WriteOnly))
            f.write(QFile::encodeName(script_) + "\r\n" + argomenti.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    }

    // The arguments the editor was started with; empty if it did not run within 10 seconds.
    QStringList argomenti() const
    {
        QDeadlineTimer limite(10000);
        while (!QFile::exists(uscita_) && !limite.hasExpired()) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
        QFile f(uscita_);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList righe = QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'));
        if (!righe.isEmpty() && righe.back().isEmpty())
            righe.removeLast();
        return righe;
    }

private:
    QTemporaryDir dir_;
    QString script_;
    QString uscita_;
};

} // namespace karvel::test
