#pragma once
// For tests of the hand-off to the desktop: puts a fake desktop opener (xdg-open) first on the
// PATH while it lives. The fake records how many arguments it was given and the first one, and
// exits with the code it was made with, so a test sees exactly what the program handed over and
// how it takes the opener's verdict.
//
//     TFakeOpener opener(3);          // an opener that finds no program
//     ... code that calls OpenURL ...
//     QCOMPARE(opener.Arguments(), QStringList{"mailto:x@example.org"});

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

class TFakeOpener {
public:
    explicit TFakeOpener(int ExitCode) : m_path(qgetenv("PATH")) {
        QFile script(m_dir.filePath(QStringLiteral("xdg-open")));
        if (script.open(QIODevice::WriteOnly)) {
            script.write("#!/bin/sh\n"
                         "printf '%s\\n' \"$#\" > \"" +
                         QFile::encodeName(ArgumentsFile()) +
                         "\"\n"
                         "printf '%s' \"$1\" >> \"" +
                         QFile::encodeName(ArgumentsFile()) + "\"\n" + "exit " +
                         QByteArray::number(ExitCode) + "\n");
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_path);
    }
    ~TFakeOpener() { qputenv("PATH", m_path); }
    TFakeOpener(const TFakeOpener &) = delete;
    TFakeOpener &operator=(const TFakeOpener &) = delete;

    // The arguments the opener was given (only the first is recorded, after a line with their
    // number); empty when it never ran.
    QStringList Arguments() const {
        QFile file(ArgumentsFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const int count = file.readLine().trimmed().toInt();
        const QString first = QString::fromUtf8(file.readAll());
        QStringList arguments;
        for (int i = 0; i < count; ++i)
            arguments << (i == 0 ? first : QStringLiteral("(more)"));
        return arguments;
    }
    // A folder of the test's own, for files that must not appear.
    QString Folder() const { return m_dir.path(); }

private:
    QString ArgumentsFile() const { return m_dir.filePath(QStringLiteral("arguments")); }

    QTemporaryDir m_dir;
    QByteArray m_path;
};
