#pragma once
// The main window's import of an archive package chosen by the user.

class QWidget;

// Asks for the package (starting in the work root), imports it into the shared archives and
// says so; a failure is shown and the tables imported before it stay imported.
void ImportaPacchettoScelto(QWidget *parent);
