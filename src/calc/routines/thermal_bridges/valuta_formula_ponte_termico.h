#pragma once
// The change handler of the three variables of a thermal bridge's formula: checks the
// validity ranges, marks the bridge valid or not, tells the user which value is out of
// range and recomputes Ψ.

#include <QString>
#include <functional>

namespace db {
class Field;
class Table;
}

// Where the bridge table lives: a project window (the element rows), the thermal-bridge
// wizard or the thermal-bridge archive, told by the name of its form.
enum class OrigineTabellaPonte { Pratica, Wizard, Archivio };
OrigineTabellaPonte OrigineDaNomeForm(const QString &nomeForm);

struct AmbitoFormulaPonte {
    OrigineTabellaPonte origine = OrigineTabellaPonte::Archivio;
    // Project window only: its DATI and PONTITERMICI, its element handlers (detached with
    // false around the handler's own writes) and the recalculation of every heat-loss
    // element, run when DATI CALCOLIREALTIME is set.
    db::Table *dati = nullptr;
    db::Table *pontiTermici = nullptr;
    std::function<void(bool)> collegaGestoriElementi;
    std::function<void()> calcolaElementiDisperdenti;
};

void ValutaFormulaPonteTermico(db::Field campo, const AmbitoFormulaPonte &ambito);

// Attaches the handler to FORMULAPTVAR1..3 of the table (outside a project window, where
// the element handlers do it).
void CollegaValutaFormulaPonteTermico(db::Table &ponte, const AmbitoFormulaPonte &ambito);

// "Valore 0,40 fuori dal limite [0,05<=Spessore<=0,3]."
void SegnalaValorePonteTermicoFuoriLimite(db::Table &ponte, const QString &validita, double valore);
