#pragma once
// The drawing file commands: open and import a drawing, save it under its name, and the
// save-as window's choices (file name, entities, decimals, compatibility presets) with the
// writing they lead to. Headless: the window gives the dialogs and the refresh after a read.

#include "cad/files/formato_dxf.h"
#include "cad/geometry/contesto_disegno.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace cad {

class IniFile;

// The undo step of a change of the drawing's unit.
inline constexpr int kCodiceUnitaDisegno = -13;

// The choices of the save-as window and what its buttons do.
class SalvataggioConNome {
public:
    SalvataggioConNome(ContestoDisegno &ctx, IniFile &cadIni, const QString &nome);

    QString NomeF;
    // Where a name without a folder goes and where the file dialog starts: the drawing's folder.
    QString Cartella;
    int SceltaEntita = 0;  // 0 all, 1 not frozen, 2 selected
    int NumDecimali;       // the coordinate precision of the drawing's own saves
    bool SoloEntita = false;
    QStringList Preset;
    int PresetScelto = -1;  // -1 none
    FormatoDXF Formato;

    // The window shown: entities ("Solo entità selezionate" from two selected), presets, the last used.
    void Mostra();
    // The preset of the index (-1 none) into the fourteen codes, missing ones at their defaults.
    void ApplicaPreset(int indice);
    // "Registra": the codes stored under the trimmed name, over a preset of that name in any case.
    void Registra(const QString &nome);
    bool SalvaAbilitato() const { return !NomeF.trimmed().isEmpty(); }
    // The trimmed name as a full path (in `Cartella` when it has no folder), ".dxf" added when it
    // has no extension.
    QString NomeCompleto() const;
    // Where the file dialog starts: the name given, in its folder, else the folder.
    QString NomeProposto() const;
    // "Salva": false when the user refused to overwrite, or to lose what the form chosen does not
    // keep (the window stays open, nothing written); `conferma` asks both. Otherwise the file is
    // written; `Scritto` tells whether it succeeded.
    bool Salva(const std::function<bool(const QString &)> &conferma);

    // After Salva: the file written, and whether it holds the whole drawing in the native form
    // (every entity, the header and tables, the program's own codes, no fewer decimals).
    QString FileScritto;
    bool Scritto = false;
    bool DisegnoIntero = false;

private:
    ContestoDisegno &ctx_;
    IniFile &ini_;
};

class ComandiFile {
public:
    // `nome` and `salvataggioRiuscito` are the window's drawing name and close flag.
    ComandiFile(ContestoDisegno &ctx, QString &nome, bool &salvataggioRiuscito)
        : ctx_(ctx), nome_(nome), riuscito_(salvataggioRiuscito) {}

    // Opens (apri) or imports the file; with no name the open dialog asks for one. True when read.
    bool ApriImportaDisegno(const QString &file, bool apri);
    // Saves under the drawing's name; without one runs the save-as window. True when written.
    bool ComandoSalva();
    // The save-as window, then the drawing's name on top of the recent drawings.
    void ComandoSalvaConNome();
    // "Unità del disegno...": the drawing as it stands taken in that $INSUNITS unit and converted
    // into metres; false for a code without a length. One undo step takes it back.
    bool ImpostaUnitaDisegno(int codice);
    // "Unità del disegno...", the file's unit being wrong: the drawing is in that unit, not in the
    // one the file gave, and is rescaled by the factor between the two (as ImpostaUnitaDisegno
    // when the file gave none).
    bool CorreggiUnitaFile(int codice);
    // The same window as an export, without the recent list.
    void EsportaDisegnoDxf();

    // The window caption: the program title and the file name without its folder.
    QString Didascalia(const QString &titolo) const;
    QStringList Recenti;  // newest first

    // What the window gives: the open dialog (title, proposed name), the save-as window run on
    // its choices (false when cancelled), the DWG converter (false: not converted), the refresh
    // after a read (lists, view fitted, regeneration), the caption, the running command's cancel.
    std::function<QString(const QString &titolo, const QString &nome)> ScegliFileApri;
    std::function<bool(SalvataggioConNome &)> FinestraSalva;
    std::function<bool(const QString &dwg, QString &dxf)> ConvertiDwgInDxf;
    std::function<void(bool apri)> DopoLettura;
    std::function<void()> AggiornaDidascalia;
    std::function<void()> AnnullaComando;
    // The view fitted to the drawing's extents as "Zoom estensione" fits it (centred, with its
    // margin) after a change of unit has scaled the drawing; without it only the scale is fitted.
    std::function<void()> AdattaVista;
    // The folder of a drawing that has no file yet (the project's, else the drawings' folder).
    std::function<QString()> CartellaNuovi;
    QString PercorsoIni;  // CAD.INI of the presets
    // Where the file dialogs start: the drawing's own folder.
    QString CartellaDisegno() const;

private:
    void recente(const QString &file);
    void salvaConNome(bool recenti);
    // The drawing times the factor, said to be in metres from the unit `codice`, under one undo step.
    void scalaUnita(double fattore, int codice);

    ContestoDisegno &ctx_;
    QString &nome_;
    bool &riuscito_;
};

}  // namespace cad
