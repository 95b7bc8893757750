#pragma once
// The command table: every command of the CAD program by code, with its icon, its description
// (the hint of its tool button and the caption of the repeat item) and the procedure that
// starts it. Tool buttons, menus, the repeat item and the typed aliases run commands through it.

#include <QString>
#include <functional>
#include <vector>

namespace cad {

class IniFile;

struct InfoOper {
    int ImageList = 0;  // 1 to 7 the window's icon lists; 0 none; -1 the no-command entry
    int NumIco = 0;
    int Code = 0;
    QString Descr;
    std::function<void()> Proc;
    bool Disponibile = true;  // false while the command is not yet part of this program
};

// Ordered as built; lookups scan from the first entry. Index 0 is the no-command entry.
using TabellaComandi = std::vector<InfoOper>;

// The procedure of a code, or none when this program does not have that command yet.
using ProcedureComandi = std::function<std::function<void()>(int codice)>;
// What a command without a procedure does when run: it says so on the message line.
using ComandoNonDisponibile = std::function<void(const InfoOper &voce)>;

// Appends the entries in building order to the (empty) table. With CAD.INI [UCS] Attivata the
// circle, arc and ellipse entries are left out. `beep` is the no-command entry's procedure.
void CostruisciTabellaComandi(TabellaComandi &tabella, const IniFile &cadIni, const ProcedureComandi &procedure,
                              const std::function<void()> &beep, const ComandoNonDisponibile &nonDisponibile);

// Appends the four room-selection modes of the measurements (codes 4440 to 4443, icon list 8);
// a rebuild of the table leaves them out.
void CreaComandiSelezioneMisura(TabellaComandi &tabella, const ProcedureComandi &procedure,
                                const ComandoNonDisponibile &nonDisponibile);

// Does nothing: the hook the command table installs before a deletion of the selected entities.
void NessunaAzione();

// The index of the code's entry; 0 (the no-command entry) when none has it.
int IndiceComando(const TabellaComandi &tabella, int codice);

// Whether running the command marks the drawing modified: drawing, editing (not pan), snap
// and settings commands do; view, selection, inquiry and file commands do not.
bool CodiceModificaDisegno(int codice);

// "Ripeti %s" with the description.
QString DidascaliaRipeti(const QString &descrizione);

// The text a command not yet available writes: "<description>: comando non ancora disponibile".
QString MessaggioNonDisponibile(const QString &descrizione);

}  // namespace cad
