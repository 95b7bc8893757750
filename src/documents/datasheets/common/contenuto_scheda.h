#pragma once
// The content of a data sheet as both media show it: the rows of its tables as label, value
// and unit, each value a text or a number whose written form depends on the medium. A sheet
// builds its content once; its print writer and its composed writer lay it out.

#include "platform/db/field.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The medium a sheet is written for: the few labels and texts that differ follow it.
enum class Supporto { Stampa, Composizione };

class ValoreScheda {
public:
    // A text (a choice of a list, a fluid, a fuel): the same in both media.
    static ValoreScheda DiTesto(const QString &testo);
    // A number formatted directly: grouping and its decimals, a zero written as such in
    // both media unless `vuotoSeZeroInStampa`.
    static ValoreScheda DiNumero(double valore, int decimali, bool vuotoSeZeroInStampa = false);
    // A numeric field with its declared decimals: printed with a zero as an empty cell, or
    // as the field's own text with `testoInStampa`; composed with the zero written.
    static ValoreScheda DiCampo(const db::Field &campo, bool testoInStampa = false);

    bool numero() const { return tipo_ == Tipo::Numero; }  // right-aligned in both media
    QString Scritto(Supporto supporto) const;

private:
    enum class Tipo { Testo, Numero };
    Tipo tipo_ = Tipo::Testo;
    QString testo_;       // the text, or a number field's own text
    double valore_ = 0;
    int decimali_ = 0;
    bool errore_ = false;  // the field holds no number
    bool vuotoSeZeroInStampa_ = false;
    bool testoInStampa_ = false;
};

struct RigaScheda {
    QString etichetta;
    ValoreScheda valore;
    QString unita;
    QString simbolo = {};  // of the sheets whose tables have a symbol column
};
using RigheScheda = std::vector<RigaScheda>;

// The symbol of a temperature difference in a sheet's content: each medium writes it with the
// delta of the symbol font.
inline const QString kSimboloDeltaT = QStringLiteral("δT");

// A row of a monthly table as a sheet shows it, its cells already written for the medium.
struct RigaMensileScheda {
    QString simbolo, descrizione;
    QStringList mesi;  // from the first month of the table
    QString totale, unita;
};
// A monthly table: the month captions of its header (as many as its month columns) and its
// rows; `righeTabella` is the number of body rows a composed table gets (at least the rows).
struct TabellaMensileScheda {
    QStringList nomiMesi;
    std::vector<RigaMensileScheda> righe;
    int righeTabella = 0;
};

// The decimals a numeric field is written with: 8 for a floating-point field, the declared
// ones of a fixed-point field, none for an integer; nothing for a field that holds no number.
std::optional<int> DecimaliCampoNumerico(const db::Field &campo);

// A numeric field as the sheets write it: empty for 0 (and for an empty field when `zeroVuoto`,
// otherwise written as 0); grouping and DecimaliCampoNumerico's decimals; trailing zeros removed when
// asked; "ERRORE" when it holds no number.
QString TestoCampoFormattato(const db::Field &campo, bool zeroVuoto, bool togliZeri);

// A numeric field as its own text: no grouping and no trailing zeros ("20,5", "0"); empty
// for an empty field.
QString TestoCampoNumerico(const db::Field &campo);

// The Greek letter that opens a sheet's text (Σ, λ, ρ, δ) as the symbol font's letter ('S',
// 'l', 'r', 'd'); 0 when the text opens with none of them.
char LetteraSimbolo(const QString &testo);
// The plain text the print writes for such a text when the symbol font is missing: "Sommatoria",
// "lambda" or "M.V." in place of the letter; "P<50*10¹²" for the vapour permeability's δ.
QString TestoSenzaSimboli(const QString &testo);
