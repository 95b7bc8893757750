#pragma once
// The data draws of the scoring records: the values of the project, of its legal checks and
// monthly results of the last calculation and of its envelope, written into the record (open
// on its row) where the field is 0 or empty, or everywhere with `sovrascrivi`; each indicator
// recomputed from them. The record is posted. They return the reference unit of the specific
// quantities ("m²" or "m³"). A failure leaves the record as it was.

#include <QString>

class Pratica;
namespace db {
class Table;
}

QString PrelevaDatiITACA(Pratica &pratica, db::Table &itaca, bool sovrascrivi);
QString PrelevaDatiVEAITACA(Pratica &pratica, db::Table &veaitaca, bool sovrascrivi);
