#pragma once
// The pieces of the table pass: a table written at the caret, and the blocks of each kind of
// placeholder. A block replaces its placeholder; the caret then stands right after it, so that
// every table stays under the text of its placeholder.

#include "documents/templates/testo_composto.h"

#include <QColor>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class Pratica;
class TStampaDocumentiForm;
namespace richtext {
class Document;
}
namespace db {
class Field;
class Table;
}

// Alignment codes of the cells.
inline constexpr int kSinistra = 0, kDestra = 1, kCentro = 2, kGiustificato = 3;

enum class StileTabella {
    Semplice,          // no borders
    Riquadrata,        // every border, text distance 50 twips
    RiquadrataStretta  // every border, the kit's own text distance
};

// A table inserted at the caret in the typing size there, its columns of the widths (twips).
// Cells take their texts as written, marked as project data when the table closes.
class TabellaComposta {
public:
    TabellaComposta(richtext::Document &TX, int righe, const std::vector<int> &larghezze, StileTabella stile,
                    bool intestazioneGrigia);
    int righe() const { return righe_; }
    int id() const { return id_; }
    void Scrivi(int riga, int colonna, int allineamento, const QString &testo);
    void Grassetto(int riga, int colonna);
    // The caret right after the table.
    void Chiudi();

private:
    richtext::Document &TX_;
    int id_ = 0;
    int righe_ = 0;
};

inline const QColor kGrigioIntestazione{192, 192, 192};

// Every occurrence of the placeholder that the program wrote, searched each time from the
// document's start, goes to the block with its place; the block must remove it.
void EspandiSegnaposto(richtext::Document &TX, const QString &segnaposto, const std::function<void(int)> &blocco);

// Removes the placeholder at the place and writes the text there, in its format; the caret
// goes after it. Returns the placeholder's point size.
double SostituisciConTesto(richtext::Document &TX, int posizione, int lunghezza, const TestoComposto &testo);

// A picture file at the caret, scaled in per cent, with the line breaks after it; nothing when
// the file does not exist. The caret goes after them.
bool InserisciImmagine(richtext::Document &TX, const QString &file, int scala, int acapoDopo);

// A number of a field as the tables write it: thousands grouping and the field's decimals.
QString NumeroTabella(const db::Field &campo);

// The blocks, by kind.
void TabelleRisultati(TStampaDocumentiForm &f);  // zones, building, generators and their charts
void TabellaVerificheFinali(TStampaDocumentiForm &f);
void TabellaNormeRiferimento(TStampaDocumentiForm &f, bool diagnosi);
void SchemaBlocchiDiagnosi(TStampaDocumentiForm &f);
void TabelleEdificioDiagnosi(TStampaDocumentiForm &f);  // heating and cooling of the whole building
void TabellaVerificheFinaliDiagnosi(TStampaDocumentiForm &f);
void GraficiDiagnosi(TStampaDocumentiForm &f);
void TabellaConsumiReali(TStampaDocumentiForm &f);
void TabelleRaffronto(TStampaDocumentiForm &f);  // consumption, costs, model validation
void TabellaCongruita(TStampaDocumentiForm &f);
// The class of a model validation's congruity code: "1" ALTA, "2" MEDIA, "3" BASSA, any other
// NON CONFORME.
QString TestoCongruita(const QString &codice);
// The model against the years billed: conforming when at most `ammessi` years are not
// conforming and at least one year is (the tolerance forgives a year apart, it cannot stand in
// for every year).
bool ModelloConforme(int anni, int nonConformi, int ammessi);
// "CONFORME" or "NON CONFORME" followed by the count the verdict rests on.
QString TestoConformitaModello(int anni, int nonConformi, int ammessi);
void TabelleInterventi(TStampaDocumentiForm &f);
void TabellaFtUnita(TStampaDocumentiForm &f);
void TabelleSchedaInformativa(TStampaDocumentiForm &f);

// The legal references of a regime ("Piemonte" or empty regional text), in order, as (code,
// title); and those of the energy diagnosis.
std::vector<std::pair<QString, QString>> NormeRiferimento(int regime, bool piemonte);
std::vector<std::pair<QString, QString>> NormeRiferimentoDiagnosi();
