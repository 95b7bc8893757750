#pragma once
// The Abruzzo registry's certificate file: one line of 133 comma-terminated fields read from the
// project's certificate record (the row the certificate print fills) and one flag of DATI,
// Windows-1252, CR LF ended.

#include <QString>
#include <QStringList>

class Pratica;

// The export of one file; never shown.
struct TEsportaCertificatoAbruzzoCSVForm {
    Pratica *fPraticaForm = nullptr;
    QString cFileName;
};

// The value with the decimals, "." as separator, no grouping and whatever the locale:
// 12345.678 with two decimals is "12345.68".
QString FormattaNumeroCSV(int decimali, double valore);
// Appends the field and its comma. A quoted field is written between double quotes when it is
// not empty; any field holding a comma, a quote or a line break is quoted too, its quotes doubled.
void AggiungiCampoCSV(const QString &testo, bool virgolette, QString &riga);

struct RigaCSVAbruzzo {
    QString riga;             // the 133 fields, without the line end
    QStringList errori;       // fields that cannot be written: nothing may be exported
    QStringList mancanti;     // number fields without a value (they go out empty), settings not set
};
// The line of the project's current certificate record.
RigaCSVAbruzzo ComponiRigaCSVAbruzzo(Pratica &pratica);

// Writes the file of the form: errors are shown and write nothing, what is missing is listed for the
// certifier to confirm; the file is replaced only once the whole line is written. True when
// the file was written.
bool ScriviCSVAbruzzo(TEsportaCertificatoAbruzzoCSVForm &form);
void EseguiEsportaCSVAbruzzo(Pratica &pratica, const QString &file);
