#pragma once
// The mouse and the keyboard of the drawing window: every click, key and cursor move goes to
// the click, key or rubber-band routine of the running command, found by the command state in a
// table; around that dispatch the handlers run the pans of the middle button and of Ctrl, the
// wheel zoom, the scroll bars, Delete, Esc, the space bar and the repeat command. What only the
// window can do comes through `ServiziEventi`.

#include "cad/draw/primitive.h"
#include "cad/shell/commands/comandi_vista.h"

#include <QLine>
#include <QPoint>
#include <optional>
#include <functional>
#include <initializer_list>
#include <map>

namespace cad {

// Routines of a command state; each answers the cursor slot to show, or 0 to keep it. Button 0
// left, 1 right, 2 middle; key codes as the command line gives them (13 Enter, 27 Esc ...).
using ClicStato = std::function<int(Bersaglio *b, int x, int y, int pulsante)>;
using TastoStato = std::function<int(Bersaglio *b, int tasto, const QString &testo)>;
using ElasticoStato = std::function<void(Bersaglio *b, int x, int y)>;

struct RoutineStato {
    ClicStato Clic;
    TastoStato Tasto;
    ElasticoStato Elastico;
};

class TabellaStati {
public:
    // A later registration of a state replaces the earlier one.
    void Registra(std::initializer_list<int> stati, const RoutineStato &routine);
    void RegistraIntervallo(int primo, int ultimo, const RoutineStato &routine);
    // Null when the state has no routines.
    const RoutineStato *Trova(int stato) const;

private:
    std::map<int, RoutineStato> routine_;
};

// Key codes of the command line.
namespace tasto {
inline constexpr int Invio = 13, Esc = 27, Spazio = 32, Canc = 46, F4 = 115;
}

// Cursor slots beyond the drawing's: the default one and the four-way move of the pans.
inline constexpr int kCursorePredefinito = 0, kCursoreSpostaTutto = 5;

class ServiziEventi {
public:
    virtual ~ServiziEventi() = default;
    // Runs a routine on the canvas (a null target when the window has none).
    virtual int Passo(const std::function<int(Bersaglio *)> &passo) = 0;
    virtual void ImpostaCursore(int slot) = 0;
    virtual void Rigenera(bool ricostruisci) = 0;
    virtual void EseguiComando(int codice) = 0;
    // The idle command line's own keys: Enter (13) on a typed word, the two letters of an alias (0).
    virtual void GestisciTastiComando(int tasto) = 0;
    virtual QString TestoComando() const = 0;
    virtual void PulisciComando() = 0;
    // Deselects everything, writing the count on the message line.
    virtual void DeselezionaTutto() = 0;
    // The element-editing buttons (-7 to -11) and the wall tracing (-6 to 0) run again.
    virtual void RipetiPulsante(int codice) = 0;
    // The thumbs of the scroll bars.
    virtual void PosizioniScorrimento(int orizzontale, int verticale) = 0;
};

struct StatoMouse {
    QPoint Ancora, Corrente;
    bool PanCtrl = false, PanCentrale = false;
    std::optional<QPoint> MarcatoreGriglia;   // the grid dot under the cursor, with snap to grid on
    std::optional<std::pair<QLine, QLine>> Mirino;  // the full-window cross-hair
};

// The two lines of the full-window cross-hair through (x, y) on a canvas of W × H pixels: level
// and upright, or, with ortho on and a rotation r (radians, reduced below π/2) above 0, along the
// turned axes, clamped to the canvas.
std::pair<QLine, QLine> LineeMirino(int larghezza, int altezza, int x, int y, double rotazione, bool orto);

class GestoreEventi {
public:
    GestoreEventi(ContestoDisegno &ctx, const TabellaStati &tabella, ServiziEventi &servizi);

    void MouseSpostato(int x, int y);
    // True when a routine of the state took the click or the middle-button pan began.
    bool MousePremuto(int x, int y, int pulsante, bool centralePremuto);
    void MouseRilasciato(bool centralePremuto);
    // `sulDisegno`: the wheel turned over the drawing (zoom about the anchor, the cursor at
    // `punto` when no pan holds it), else zoom in or out.
    void Rotella(int delta, bool sulDisegno, std::optional<QPoint> punto = std::nullopt);
    void Scorri(bool orizzontale, Scorrimento passo);
    // True when the key was taken by a routine (Enter and Esc then go no further).
    bool TastoPremuto(int tasto, bool ctrl);
    void TastoRilasciato(int tasto, bool ctrl);
    void TestoCambiato(const QString &testo);
    void RipetiComando(int ultimoComando);
    // Another drawing: no pan of Ctrl or of the middle button goes on, the anchor is the cursor,
    // the cross-hair and the grid marker wait for the next move.
    void Azzera();

    StatoMouse Mouse;
    int UltimoComando = 0;

private:
    void spostaVista(QPoint da, QPoint a);

    ContestoDisegno &ctx_;
    const TabellaStati &tabella_;
    ServiziEventi &servizi_;
};

// The caption of the quick menu's first item for the first selected entity on one of the
// measurement layers ("&Modifica dati vano" ...); empty when there is none.
QString VoceMenuRapido(const ContestoDisegno &ctx);

}  // namespace cad
