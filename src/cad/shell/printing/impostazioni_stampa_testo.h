#pragma once
// The settings of the text print ("STAMPA.INI" in the program folder): body font, margins, table
// grid, page header (lines, picture, date and time, frame) and footer (text, page number,
// separator); the colour names and style words the window shows, and the date and page codes.

#include "cad/base/ini_file.h"
#include "platform/report/fonts.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace cad {

inline constexpr char kFileImpostazioniStampaTesto[] = "STAMPA.INI";

// The font of the header or footer memo: the style words as stored ("Grassetto+Corsivo+"), the
// colour as its platform number (red in the low byte, then green, then blue).
struct FonteMemo {
    QString Nome = QStringLiteral("Courier New");
    int Dimensione = 10;
    QString Stile;
    int Colore = 0;
};

struct ImpostazioniStampaTesto {
    // The body font as its labels show it.
    QString NomeFonte = QStringLiteral("Courier New");
    QString Dimensione = QStringLiteral("10");
    QString Effetti = QStringLiteral("Normale");
    QString Colore = QStringLiteral("Nero");
    int MargSup = 20, MargInf = 20, MargDx = 20, MargSx = 20;  // mm
    bool GrigliaVerticale = false, GrigliaOrizzontale = false, LineeEsterne = false;
    QString DistGriglia = QStringLiteral("-1");  // mm; negative: 2.2 times the font height

    bool StampaIntestazione = true;
    QStringList StringaIntestazione;
    int AllineamentoInt = 0;  // 0 left, 1 centred, 2 right
    int PrimaOTutte = 0;      // 0 the first page only, 1 every page
    FonteMemo FonteIntestazione;
    bool InserireBmp = false;
    QString NomeFile;
    int PosizioneBmp = 0;  // 0 above, 1 left, 2 right
    QString BmpLarghezza = QStringLiteral("10"), BmpAltezza = QStringLiteral("10");
    int Cornice = 0;  // 0 none, 1 single, 2 double
    bool CorniceArrotondata = false, OmbraCornice = false;
    bool InserireDataOra = true;
    QString FormatoDataOra = QStringLiteral("Ridarezo, %G %g/%m/%s%a, %o:%n:%c");
    int PosizioneDataOra = 2;  // 0 left, 1 centre, 2 right
    int DimDataOra = 10;

    bool StampaPieDiPagina = true;
    QString StringaPieDiPagina;
    FonteMemo FontePieDiPagina;
    int AllineamentoPie = 0;  // 0 left, 1 centre, 2 right
    bool InserirePagina = false;
    QString FormatoPagina = QStringLiteral("Pagina %p");
    int PosizionePagina = 0;  // 0 left, 1 centre, 2 right; -1 none chosen (nothing printed)
    int InizioPagina = 1;
    int Separatore = 0;     // 0 none, 1 single, 2 double
    int TutteONoPrima = 0;  // 0 every page, 1 from the second page on
};

// Every key with its default when missing. A position outside 0 to 2 gives the window's own
// choice: the picture above, the date on the right, no page number position. The picture file
// is not looked at here (the window clears a missing one).
ImpostazioniStampaTesto LeggiImpostazioniStampaTesto(const IniFile &ini);
// Writes every key; a position of -1 is written as 2, as the last of the three buttons.
void ScriviImpostazioniStampaTesto(IniFile &ini, const ImpostazioniStampaTesto &s);

// Colour names of the body font: "Nero", "Blu", "Verde", "Rosso", "Azzurro", "Magenta", "Giallo",
// "Bianco"; any other colour as eight hexadecimal digits of its number (grey "00808080").
QString NomeColoreTesto(const QColor &colore);
// A name of the table, else a hexadecimal number, else black.
QColor ColoreDaNomeTesto(const QString &testo);
QColor ColoreDaNumero(int numero);
int NumeroColore(const QColor &colore);

// Bold, italic, underline and strike-out of every style word the text contains, wherever.
void ApplicaStile(report::Font &fonte, const QString &parole);
// The words of the set styles joined by "+", or "Normale" (the body font's label).
QString EffettiFonte(const report::Font &fonte);
// Each word of a set style followed by "+"; empty with none (the memo fonts in the file).
QString StileFonteMemo(const report::Font &fonte);

// The font a memo prints with.
report::Font FonteDaMemo(const FonteMemo &m);
FonteMemo MemoDaFonte(const report::Font &f);

// The body font of the labels; throws report::Error when the size is not an integer.
report::Font FonteCorpo(const ImpostazioniStampaTesto &s);

// The date and time format with every code replaced: %g day, %G weekday, %m month, %M month
// name, %s century, %a year in the century, %o hour, %n minutes, %c seconds.
QString FormattaDataOra(const QString &formato, const QDateTime &quando);
// The page number format with every "%p" replaced by the number.
QString FormattaPagina(const QString &formato, int numero);

}  // namespace cad
