#pragma once
// The link to outside CAD programs: the drawing written as a DXF file, for the programs of the
// AutoCAD family a script "AGGANCIO.SCR" that makes them load it, and the program started with an
// argument list, without waiting. The programs and their settings live in CAD.INI [AGGANCIO]:
// thirteen fixed programs by index, and user programs recorded by a code. Headless: the window
// "Collega" reads and writes its fields through the routines here.

#include "cad/geometry/contesto_disegno.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace cad {

class IniFile;

inline constexpr int kTipoApplicazioneAltro = 100;  // a user program of no known code
inline constexpr int kApplicazioniFisse = 13;

// The captions of the fixed list, by kind 0 to 12; 11 and 12 are the default names.
QStringList DidascalieApplicazioni();
// The kind of a user program's code (compared exactly); any other code is kind 100.
int TipoApplicazioneDaCodice(const QString &codice);
// Kinds 0 to 8 load the drawing through a script.
inline bool TipoConScript(int tipo) { return tipo >= 0 && tipo <= 8; }
// Whether the code names a program of the AutoCAD family (it holds "ACAD" or "ACLT").
bool CodiceAutoCAD(const QString &codice);

// The fields of one program as the window edits them.
struct CampiApplicazione {
    QString Nome;          // user programs and the fixed 11 and 12
    QString Cartella;      // may start with a double quote
    QString File;          // may end with a double quote
    int Preset = 0;        // index of the compatibility preset
    bool UsaPrototipo = false;
    QString Parametri;     // the prototype (kinds 0 to 8) or the parameters
    // The program text: folder and file joined.
    QString Programma() const { return Cartella + File; }
};

// The folder of a program text up to its last separator, and the rest.
QString ParteCartella(const QString &programma);
QString ParteFile(const QString &programma);
// The folder without what lies before its first double quote; the file without what follows its own.
QString CartellaSenzaVirgolette(const QString &cartella);
QString FileSenzaVirgolette(const QString &file);

// A user record: the six fields joined by "§".
CampiApplicazione RecordDaTesto(const QString &testo);
QString TestoRecord(const CampiApplicazione &campi);
// The parameters typed in the user list, with up to ten "%" turned into the markers' "§".
QString MarcatoriDaPercentuali(const QString &parametri);

// Fixed program n as stored (`cartellaProgramma` for a missing folder).
CampiApplicazione LeggiApplicazioneFissa(const IniFile &ini, int n, const QString &cartellaProgramma);
// What choosing another program stores for the one left: its index, folder, file, preset and,
// by kind, prototype, parameters and name.
void SalvaApplicazioneFissa(IniFile &ini, int n, const CampiApplicazione &campi);
// "Ok" on a fixed program: as the save, and the program becomes the last used (11 and 12 do not).
void ConfermaApplicazioneFissa(IniFile &ini, int n, const CampiApplicazione &campi);

struct VoceApplicazioneUtente {
    QString Codice;
    QString Nome;
};
// The user programs, by code sorted; writes the default record when there is none.
std::vector<VoceApplicazioneUtente> ElencaApplicazioniUtente(IniFile &ini);
CampiApplicazione LeggiApplicazioneUtente(const IniFile &ini, const QString &codice);
// Writes the record; with `rendiCorrente` it becomes the dialog's choice and, for an AutoCAD
// code, the last used.
void SalvaApplicazioneUtente(IniFile &ini, const QString &codice, const CampiApplicazione &campi, bool rendiCorrente);
void EliminaApplicazioneUtente(IniFile &ini, const QString &codice);
// The reason a code cannot be used; empty when it can.
QString ControllaCodiceApplicazione(const QString &codice);

// The caption of the quick link: the last used program's name in the fixed list or its record.
QString VoceUltimoCAD(const IniFile &ini, const QStringList &elencoFisso);

// The script's lines for a kind (0 to 8), with N the drawing without extension, D the DXF file and
// P the prototype (written only when used).
QStringList RigheScriptAggancio(int tipo, const QString &n, const QString &d, const QString &p, bool usaPrototipo);

// What a link starts: a program and its arguments.
struct AvvioAggancio {
    QString Programma;
    QStringList Argomenti;
};
// The program of a program text: the path inside its double quotes (the rest becomes the first
// arguments), or the whole trimmed text.
AvvioAggancio ProgrammaDaTesto(const QString &testo);
// Kinds 0 to 8: the program with the script (and for kind 2 the prototype).
AvvioAggancio AvvioConScript(int tipo, const QString &programma, const QString &n, const QString &p, bool usaPrototipo,
                             const QString &script);
// Other kinds: the parameters split as a command line, "§N" giving D and "§n" giving N (before a
// second marker of a kind; what follows it is dropped).
AvvioAggancio AvvioConParametri(const QString &programma, const QString &parametri, const QString &d, const QString &n);

struct ParametriAggancio {
    int Tipo = 0;
    QString Programma;       // the program text
    int Preset = 0;
    QString Parametri;       // the prototype or the parameters
    bool UsaPrototipo = false;
    bool Verifica = true;    // ask before overwriting the DXF and the DWG
};

class AggancioCAD {
public:
    // `nomeDisegno` is the window's drawing name (empty for a drawing never saved).
    AggancioCAD(ContestoDisegno &ctx, const QString &nomeDisegno) : ctx_(ctx), nome_(nomeDisegno) {}

    QString PercorsoIni;         // CAD.INI of [AGGANCIO], [COMPATIBILITA] and [COORDINATE]
    QString CartellaTemporanea;  // of "AGGANCIO.SCR"; empty: the user's private one
    std::function<void()> AnnullaComando;

    bool CollegaProgrammaEsterno(const ParametriAggancio &parametri);
    // The program used last, with what [AGGANCIO] holds for it.
    bool CollegaUltimoCAD();
    // What the link of that program would be, from the settings.
    ParametriAggancio ParametriUltimoCAD() const;

private:
    QString cartellaTemporanea() const;

    ContestoDisegno &ctx_;
    const QString &nome_;
};

}  // namespace cad
