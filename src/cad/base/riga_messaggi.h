#pragma once
// The message line of the drawing window: prompts, results and progress of every command, one
// text line each, newest last. The window shows it and repaints when told.

#include <QString>
#include <QStringList>
#include <functional>

namespace cad {

class RigaMessaggi {
public:
    // Appends the text as a new line.
    void ScriviMessaggio(const QString &testo);
    // Replaces the last line by that line trimmed, one blank and the trimmed text (a new line
    // when there is none yet).
    void AccodaMessaggio(const QString &testo);

    const QStringList &righe() const { return righe_; }
    QString ultima() const { return righe_.isEmpty() ? QString() : righe_.back(); }
    void svuota() { righe_.clear(); }

    // Run after every change, so that the window repaints at once.
    std::function<void()> aggiornata;

private:
    void notifica();
    QStringList righe_;
};

}  // namespace cad
