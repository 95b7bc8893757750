#pragma once
// The calculation progress window as the calculations see it: one shared window with the
// name of the running calculation, a step line ("Struttura 3 di 12") and a bar. The
// programs install a maker of real windows at start-up, tests a recording one; without one
// the window is silent.
//
// Callers' protocol: a calculation that runs inside a larger operation shows the shared
// window with reuse (it is then marked never-close), a stand-alone one without; at its end
// a calculation closes the window only when it is not marked never-close, and the operation
// that opened it with reuse closes it itself. SessioneProgressBar does the first half.

#include <QString>
#include <functional>
#include <memory>

class ProgressoCalcolo {
public:
    virtual ~ProgressoCalcolo() = default;

    // Empties the name and the step line, sets the bar to 0 and shows the window (not modal);
    // while shown, the window refuses the input meant for the other windows.
    virtual void mostra() = 0;
    virtual void impostaLavoro(const QString &testo) = 0;  // the name of the running calculation
    virtual QString lavoro() const = 0;
    // Shows the step line and puts the bar at `passo` of `passi`, painted at once.
    virtual void impostaPasso(const QString &riga, int passi, int passo) = 0;
    virtual void elaboraMessaggi() = 0;  // pending window messages (repaints, timers)

    // When the counter is not above the number of steps: the line shows caption + " " +
    // counter + " di " + steps, the bar goes to the counter, and the counter grows by 1.
    // In every case pending messages are processed, so the program stays alive.
    void AggiornacxLabelSTEP(int &passo, int passi, const QString &didascalia);

    bool lNeverCloseForm = false;  // opened by an outer operation: inner ones leave it open
};

using CreatoreProgressBar = std::function<std::unique_ptr<ProgressoCalcolo>()>;
// Installs the maker of windows and returns the previous one (empty: silent windows).
CreatoreProgressBar ImpostaCreatoreProgressBar(CreatoreProgressBar creatore);

ProgressoCalcolo *ProgressBarCondivisa();  // nullptr when there is none
// Without reuse a new window replaces the shared one; with reuse the shared window is kept
// (one is made when there is none). Either way it is marked never-close as `riusa` says
// and shown.
ProgressoCalcolo &MostraProgressBar(bool riusa);
ProgressoCalcolo &CreaProgressBar();  // a new shared window, not shown
// While hidden, every calculation that would show the shared window gets a silent one: an
// outer notice (the Piemonte summary's phases) stands for it. Returns the previous setting.
bool NascondiProgressBar(bool nascondi);
bool ProgressBarNascosta();
void ChiudiProgressBar();             // frees the shared window

// Shows the shared window for one calculation and, on every way out, closes it unless it
// is marked never-close.
class SessioneProgressBar {
public:
    explicit SessioneProgressBar(bool riusa) : finestra_(MostraProgressBar(riusa)) {}
    ~SessioneProgressBar();
    SessioneProgressBar(const SessioneProgressBar &) = delete;
    SessioneProgressBar &operator=(const SessioneProgressBar &) = delete;
    ProgressoCalcolo &finestra() { return finestra_; }

private:
    ProgressoCalcolo &finestra_;
};
