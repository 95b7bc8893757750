#pragma once
// The commands of the Help menu: the guides delivered beside the program, the e-mail to the
// technical support and the tutorial videos that the settings name.

#include <QString>

// Opens the guide `file` of the program folder with the desktop's viewer; when it is not there,
// a message names the guide (`descrizione`, "guida all'uso ...") and the folder it belongs in.
void ApriGuida(const QString &descrizione, const QString &file);

// The support e-mail to the address of the settings (EmailAssistenza), with the system
// information; says so when none is set or no mail program starts.
void btnAssistenzaClick();
// The page of the tutorial videos of the settings (PaginaFilmati); says so when none is set or
// no browser starts.
void btnConsultaFAQClick();
