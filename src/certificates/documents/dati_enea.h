#pragma once
// The tax-deduction summary for ENEA: the one record of the project table ENEA filled from the
// project, its subjects, its generators and its calculation results, for the agency's forms.

#include <QDateTime>
#include <QString>
#include <QStringList>

class Pratica;
namespace db {
class Table;
}

// The kinds of works of COMMAINTERVENTO as the window lists them, 1 to 7.
const QStringList &CommiInterventoENEA();

// Fills the record and posts it. Without `sovrascrivi` the guarded fields are filled only when
// empty; the generators, the energy indices, the standards and the kind of works from the
// project's deduction flags are taken every time. The legal checks whose indices it reads run on
// a check table of its own: the project's check rows stay as they are.
void PrelevaDatiENEA(Pratica &pratica, db::Table &enea, bool sovrascrivi,
                     const QDateTime &adesso = QDateTime::currentDateTime());
