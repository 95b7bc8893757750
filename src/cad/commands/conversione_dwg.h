#pragma once
// DWG drawings through an outside converter: a DWG file opened or imported is first turned into
// a DXF file beside it, and the current drawing's file is exported as DWG. The converter is the
// program whose full path CAD.INI [DWG] "Convertitore" names; it runs with an argument list in the
// support folder, and the conversion waits for it to end. Headless: the window gives the options
// window and the stop request.

#include "cad/base/registro_cad.h"
#include "cad/base/riga_messaggi.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace cad {

class IniFile;

// The options of the window "Converti dwg", kept in CAD.INI [DWG].
struct OpzioniDwg {
    int TipoDxf = 1;           // 0 "binario", 1 "ASCII"
    bool AzzQuote = false;     // "azzera quote"
    bool AzzQuoteNeg = false;  // "trasforma quote in zero negativo"
    bool Header = false;       // "crea header di AutoCAD R12"
    int Precisione = 3;        // 0 to 16
    bool ConvPol = false;      // "converti polilinee"
    int VerAcad = 0;           // index of VersioniAcadDwg()
    int Attesa = 5;            // seconds the converter may take, 0 to 60; 0 waits until it ends
    QString Convertitore;      // full path of the converter program
};

enum class UsoConversione { Importazione = 1, Esportazione = 2 };

// "AutoCAD 10", "AutoCAD 11", "AutoCAD 13", "AutoCAD 14", "AutoCAD 2000".
QStringList VersioniAcadDwg();

OpzioniDwg LeggiOpzioniDwg(const IniFile &ini);
// The import writes every key; the export the three it shows, and the converter.
void ScriviOpzioniDwg(IniFile &ini, const OpzioniDwg &opzioni, UsoConversione uso);

// The converter's arguments: input, output, then the switches of the use.
QStringList ArgomentiImportazioneDwg(const QString &dwg, const QString &dxf, const OpzioniDwg &opzioni);
QStringList ArgomentiEsportazioneDwg(const QString &dxf, const QString &dwg, const OpzioniDwg &opzioni);

// The same file with another extension, in its folder; a file already of that extension in any
// letter case keeps its name.
QString ConEstensione(const QString &file, const QString &estensione);

class ConversioneDwg {
public:
    ConversioneDwg(const CartelleCAD &cartelle, RigaMessaggi &messaggi) : cartelle_(cartelle), messaggi_(messaggi) {}

    QString PercorsoIni;         // CAD.INI of the [DWG] options
    QString CartellaTemporanea;  // of "Tmp.dwg" and "Tmp.dxf"; empty: the user's private one
    QString TitoloProgramma;     // caption of the plain error boxes

    // The window "Converti dwg" on the options; false unless confirmed with Ok. None: the stored options.
    std::function<bool(OpzioniDwg &, UsoConversione)> Finestra;
    // Asked while the converter runs, with the question to put; true stops it.
    std::function<bool(const QString &domanda)> Interruzione;

    // Converts the DWG file into the DXF file beside it; true when the DXF file exists after, `dxf`
    // then names it (the drawings folder's when it could not be written beside the DWG).
    bool ConvertiDwgInDxf(const QString &file, QString &dxf);
    // Converts the saved drawing file `disegno` into the DWG file; true when it exists after.
    bool EsportaDisegnoDwg(const QString &file, const QString &disegno);

private:
    enum class Esito { Annullata, Fallita, Prodotta };
    // Both uses: the work files cleared, the options asked for and stored, the converter run on a
    // copy of `sorgente`. Annullata: stopped before the converter, with its message if any.
    Esito converti(UsoConversione uso, const QString &sorgente, QString &prodotto);
    QString cartellaTemporanea() const;
    // Deletes the work file; false, after a message, when it stays.
    bool prepara(const QString &file) const;
    // The converter of the options; empty, after a message, when none usable is set.
    QString convertitore(const OpzioniDwg &opzioni) const;
    // Runs it; true when it ended by itself (its output can be taken).
    bool esegui(const QString &programma, const QStringList &argomenti, const OpzioniDwg &opzioni,
                const QString &domanda) const;
    // Copies the converter's output to its place, else to the drawings folder; answers where it went.
    QString copiaRisultato(const QString &prodotto, const QString &destinazione) const;

    const CartelleCAD &cartelle_;
    RigaMessaggi &messaggi_;
};

}  // namespace cad
