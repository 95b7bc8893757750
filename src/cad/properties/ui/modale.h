#pragma once
// How the settings windows are shown modally: by the dialog's own loop, or, where a test or a
// script drives them, by a routine that works the controls and answers the modal result.

#include <QDialog>
#include <QFont>

class QLineEdit;
class QPushButton;
#include <functional>

namespace cad {

// 1 Ok, 2 cancelled, as the windows' buttons give them.
inline constexpr int kModaleOk = 1, kModaleAnnulla = 2;

// When set, every window of the settings is shown through it instead of its own loop.
extern std::function<int(QDialog &)> EseguiFinestraProva;

// Shows the window modally and answers its modal result (closing it otherwise answers 2).
int EseguiModale(QDialog &finestra);

}  // namespace cad

namespace cad {

// The open dialog of the "Carica..." buttons (title, filter, start folder): the chosen file, empty
// when cancelled. Tests replace it; by default the platform's dialog, which asks for an
// existing file.
extern std::function<QString(const QString &titolo, const QString &filtro, const QString &cartella)> ScegliFileProprieta;
QString ScegliFileDaCaricare(const QString &titolo, const QString &filtro, const QString &cartella, QWidget *parent);

// A push button with that caption.
QPushButton *PulsanteTesto(const char *testo, QWidget *parent);

// Whatever is typed or set in the box shows in upper case.
void MaiuscoleDigitate(QLineEdit *casella);

// The fixed-pitch font of the windows whose rows keep their columns by position.
QFont FonteColonne();

}  // namespace cad
