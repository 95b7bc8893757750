#pragma once
// The field-change triggers of a window type row while the user types: a change of the
// geometry, the frame, the glazing, the solar data or a component value refreshes the
// enabling rule it concerns at once and computes the row again once the row is posted (a
// control posts what it writes at once; several fields written together are computed once,
// and never between two of them). They are attached once and detached around every
// recalculation and every bulk write, nesting like the table's control disabling, so that a
// recalculation's own writes start no second one.

#include "platform/db/table.h"

#include <QStringList>
#include <functional>

class GestoriInfisso {
public:
    struct Azioni {
        std::function<void()> ricalcola;                 // the row computed again
        std::function<void(int finestra)> telaioCentrale;  // the central frame rule of window 1 or 2
        std::function<void(int finestra, bool materiale)> telaio;  // its material (true) or section rule
        std::function<void(int finestra)> vetro;           // its glazing rule
    };

    // Takes the table's afterPost (the one it had runs first) and gives it back at the end.
    GestoriInfisso(db::Table &infissi, Azioni azioni);
    ~GestoriInfisso();
    GestoriInfisso(const GestoriInfisso &) = delete;
    GestoriInfisso &operator=(const GestoriInfisso &) = delete;

    // false: the triggers off and the table's controls disabled; true: undoes one false and,
    // when none is left, attaches the triggers (the first true of the dialog attaches them).
    void StaccaAttaccaMetodi(bool attacca);
    bool Attaccati() const { return attaccati_; }

    // The recalculation with the triggers detached (also when it fails).
    void Ricalcola();

    // The fields of each trigger, "EXT" twins included.
    static QStringList CampiGeometria();
    static QStringList CampiTelaio();
    static QStringList CampiVetro();
    static QStringList CampiApportiSolari();
    static QStringList CampiComponenti();

private:
    void Collega(bool attacca);
    void DopoPost();
    void CambioGeometria();
    void CambioTelaio(const QString &campo);
    void CambioVetro(const QString &campo);

    db::Table &infissi_;
    Azioni azioni_;
    db::Table::Event precedente_;
    int staccati_ = 0;
    bool attaccati_ = false;
    bool pendente_ = false;  // a watched field changed: the next post computes the row
};
