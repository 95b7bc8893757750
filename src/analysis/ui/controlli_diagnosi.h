#pragma once
// The pieces the pages and dialogs of the diagnosis are made of: titles, bound editors with the
// check of the numbers typed, labelled rows with their unit, buttons, the closing bar.

#include "platform/ui/data_source.h"
#include "platform/ui/db_line_edit.h"

#include <QString>
#include <initializer_list>
#include <utility>

class QBoxLayout;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace diagnosi {

// A bound editor named "cxDBEdit" + field; a number field refuses what is no number (naming the
// caption) and, with `positivo`, a value below zero.
ui::DbLineEdit *Campo(ui::DataSource *ds, const QString &campo, const QString &etichetta = {}, int larghezza = 90,
                      bool positivo = false);
QPushButton *Pulsante(const char *nome, const QString &testo);
QLabel *Intestazione(const QString &testo);  // bold and centred, above a column
// A row of a grid: caption, control, unit (when not empty).
void Riga(QGridLayout *griglia, const QString &etichetta, QWidget *controllo, const QString &unita = {});
QGridLayout *NuovaGriglia(QVBoxLayout *pagina);
// A page of the view named `nome` whose content scrolls; the layout of that content.
QVBoxLayout *PaginaScorrevole(const char *nome, QWidget *&pagina);
// Buttons at the right of a bar under the dialog, by object name and caption, in order.
QList<QPushButton *> BarraPulsanti(QBoxLayout *layout, std::initializer_list<std::pair<const char *, const char *>> pulsanti);

} // namespace diagnosi
