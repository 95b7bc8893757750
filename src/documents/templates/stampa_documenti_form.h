#pragma once
// The state of one composition and its passes. The window object is never shown: it holds
// the project, the template, the calling window's own table and the variables table
// VARIABILI of MEMORY (one row per variable, in the order of replacement), made when the
// composition starts and dropped when it ends.

#include "documents/templates/componi_documento.h"
#include "documents/templates/record_pagina.h"
#include "documents/templates/testo_composto.h"
#include "platform/db/table.h"

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class TStampaDocumentiForm {
public:
    TStampaDocumentiForm(Pratica &pratica, richtext::Document &documento);
    ~TStampaDocumentiForm();  // drops the variables table
    TStampaDocumentiForm(const TStampaDocumentiForm &) = delete;
    TStampaDocumentiForm &operator=(const TStampaDocumentiForm &) = delete;

    Pratica *fPraticaForm;
    richtext::Document &TX;
    QString cTestoBase;  // the template's full path
    db::Table *DBISAMTableQUALIFICAZIONEtmp = nullptr;
    db::Table DBISAMTableVARIABILI;
    RecordPagina recordPagina;
    QDate dOggi;
    ApriDocumentoComposto apri;

    // A table that field variables read, opened by `apertura` the first time its key is asked
    // for and kept until ChiudiTabelleCampi.
    db::Table &TabellaCampi(const QString &chiave, const std::function<void(db::Table &)> &apertura);
    void ChiudiTabelleCampi();

private:
    std::map<QString, std::unique_ptr<db::Table>> tabelleCampi_;
};

inline constexpr char kAutofill[] = "AUTOFILL";
inline constexpr char kCampoMancante[] = "<CAMPO MANCANTE>";

void CreaTabellaVariabili(TStampaDocumentiForm &f);
void EliminaTabellaVariabili(TStampaDocumentiForm &f);

// Appends a variable: the value "AUTOFILL" reads the field that the name's prefix chooses
// ("DATI.", "DATI_DGN.", "GENERATORE.", "QUALIFICAZIONE.", "EDIFICIO.", "SYS.DATIPROVINCE." at
// the row of `chiave`, "SYS.CHIAVE.", "SCHEDAINFORMATIVA.", "AUTODICHIARAZIONEG."), written
// as project data ("<CAMPO MANCANTE>" when the table has no such field); any other value is
// the text itself.
void AggiungiVariabile(TStampaDocumentiForm &f, const QString &nome, const TestoComposto &valore,
                       const QString &chiave = QString());
// The shared archive's DATIPROVINCE (index "SiglaIndex") and the system table CHIAVE, opened
// once per composition.
db::Table &TabellaProvince(TStampaDocumentiForm &f);
db::Table &TabellaChiave(TStampaDocumentiForm &f);
// The text of a variable of the table, or nothing when it has no row.
std::optional<TestoComposto> TestoVariabile(TStampaDocumentiForm &f, const QString &nome);

// Adds every variable of the project, in the order of replacement.
void CompilaVariabiliPratica(TStampaDocumentiForm &f);
// Replaces, row by row, each "$" + name + "$" of the document that the program wrote (not one
// inside project data) by the variable's text.
void SostituisciVariabili(TStampaDocumentiForm &f);
// Expands the tables, charts and legal references.
void ComponiTabelleDocumento(TStampaDocumentiForm &f);
// Turns "<BOLD>", "<UNDERLINE>", "<ITALIC>" ... their closers into formatting; both tags go.
void ApplicaFormattazioniTesto(TStampaDocumentiForm &f);
void ApplicaGrassetto(TStampaDocumentiForm &f, int posizione);
void ApplicaSottolineato(TStampaDocumentiForm &f, int posizione);
void ApplicaCorsivo(TStampaDocumentiForm &f, int posizione);

// Load, fill, save and open: the document saved, or empty.
QString ComponiSalvaDocumento(TStampaDocumentiForm &f);

// "<project document without extension> - <template without extension>" in the print folder,
// without extension; "Temp" for a project that has no document file yet.
QString BaseNomeDocumentoComposto(const Pratica &pratica, const QString &modello);
// "DOC", "VEL", "RTF", "HTML" for TipoWP 0 to 3; empty for any other value.
QString EstensioneDocumentoComposto(int tipoWP);
