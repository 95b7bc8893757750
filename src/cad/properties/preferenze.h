#pragma once
// The program-wide preferences of the CAD program: the values the preferences window shows, the
// checks of its typed fields, the coordinate format with its sample, and what "Ok" stores in the
// drawing settings and writes to CAD.INI.

#include "cad/geometry/contesto_disegno.h"

#include <QString>
#include <array>
#include <optional>

namespace cad {

class IniFile;

// The background colours offered ("Nero", "Grigio", "Bianco") and the control-point colours
// ("Nero", "Rosso", "Verde", "Blu", "Giallo", "Azzurro", "Magenta", "Bianco").
struct VoceColore {
    const char *Nome;
    int Colore;
};
const std::array<VoceColore, 3> &ColoriSfondoPreferenze();
const std::array<VoceColore, 8> &ColoriPuntoControlloPreferenze();
// The item of a stored colour; a colour outside the list shows as "Nero" (background) or "Blu".
int IndiceColoreSfondo(int colore);
int IndiceColorePuntoControllo(int colore);

struct ValoriPreferenze {
    bool Scroll = true;
    int ColoreSfondo = 0, ColorePuntoControllo = 0xFF0000;
    bool CursoreACad = false;
    QString Fattore;  // the zoom factor as shown
    bool PuntoTesti = true;
    bool FastRigen = true;
    QString Str1, Str2, Str3;  // the texts around the two numbers of the coordinate format
    int Ordinamento = 0;
    int Precisione = 4, PrecisAngoli = 3;
    std::array<QString, 3> Prototipi;
    QString ProtCad;
    bool ChiedereProtCad = true;
    bool AutoSave = false;
    int Minuti = 1;
    bool Progressivo = false;
    QString Limite, LimiteTLinea;  // hatch lines and line-type dashes, as integers
    QString Quota, PrecisCerchi;
    int PrecisPolilinee = 4;
    QString ArrotondPolilinee;
    bool DDTriangoliImg = false;
    int DDLargImg = 300;
};

// A real of the window in fixed notation with the coordinate decimals; with 0 decimals the value
// as it is stored, so that "Ok" does not round away what the user typed.
QString TestoRealePreferenze(double valore, int decimali);
// The window's values from the settings and CAD.INI [PROTOTIPI]; the registry values from the folders.
ValoriPreferenze LeggiValoriPreferenze(const ContestoDisegno &ctx, const IniFile &ini);

// The coordinate format of three texts and a precision: Str1 + "%.pf" + Str2 + "%.pf" + Str3.
QString ComponiFormatoCoordinate(const QString &s1, const QString &s2, const QString &s3, int precisione);
// The three texts around the "%.pf" marks of a stored format (empty where one is missing).
std::array<QString, 3> DividiFormatoCoordinate(const QString &formato, int precisione);
// The two values in the format: every "%.nf" takes the next value with n decimals ("%%" is a
// percent sign); any other text is kept as it is, so a typed format never reaches a printf.
QString ApplicaFormatoCoordinate(const QString &formato, double primo, double secondo);
// What the sample `Esempio` shows: 33.333333 twice in the format.
QString EsempioCoordinate(const QString &s1, const QString &s2, const QString &s3, int precisione);

// The checks of a field when it is left: the value, or the message with which the focus returns.
struct EsitoCampo {
    std::optional<double> Valore;
    QString Messaggio;
};
EsitoCampo ControllaFattoreZoom(const QString &testo);   // greater than 1
EsitoCampo ControllaLimite(const QString &testo);        // an integer greater than 0
EsitoCampo ControllaQuota(const QString &testo);         // any real
EsitoCampo ControllaPrecisioneCerchi(const QString &testo);  // greater than 0, at most 100
EsitoCampo ControllaArrotondamento(const QString &testo);    // strictly between 0 and 1

// "Ok": stores the values in the drawing settings and the folders' registry values and writes
// every key of CAD.INI the window owns (the language as the file holds it, 0 when missing). With
// autosave off the interval and progressive flag keep their stored values. A field that no
// longer converts keeps its stored value.
void ApplicaPreferenze(ContestoDisegno &ctx, const ValoriPreferenze &v);

}  // namespace cad
