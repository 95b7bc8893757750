#pragma once
// The rows of the project's plan table PLANIMETRIE (one per room, wall side, door and window of
// every plan) as plain records, read and written through bound statements; the boundary codes
// and the plan key of a drawing.

#include "cad/base/tavola_pianta.h"
#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QString>
#include <optional>
#include <vector>

namespace cad {

// PLANIMETRIE TIPO (a one-character text) and ICONA by row.
namespace tipo_riga {
inline constexpr int MuroEsterno = 0, MuroNonRiscaldato = 1, Tramezza = 2, Porta = 4, Finestra = 5, Vano = 6;
}
namespace icona_riga {
inline constexpr int Muro = 0, Finestra = 1, Porta = 2, Vano = 3;
}
// CONFINESUP and CONFINEINF of a combined room row; CONFINE of an internal opening.
inline constexpr int kConfineVanoUnito = -1000;
inline constexpr int kConfineParetInterna = 8;
inline constexpr const char *kPrefissoVanoAutomatico = "Vano__";

struct RigaPlanimetria {
    int IDTAVOLA = 0, PADRE = 0, IDENTITA = 0;
    qint64 IDUNICO = 0;
    int TIPO = 0;
    QString DESCRIZIONE;
    double ALTEZZA = 0, SUPERFICIENETTA = 0;
    QString SOLAIOSUP;
    int CONFINESUP = 0;
    QString SOLAIOINF;
    int CONFINEINF = 0;
    QString STRUTTURA;
    std::optional<int> CONFINE;  // a partition has none
    QString STRUTTURAPARA;
    double ALTEZZAPARA = 0;
    QString STRUTTURACASSO;
    double ALTEZZACASSO = 0;
    bool DIVISORIA = false;
    double LUNGHEZZA = 0;
    int IDPARETE = 0;
    int ICONA = 0;
    QString STRUTTURAPT, DIMENSIONEPT;
    double LUNGHEZZAPT = 0;
    bool VANOSOLOTRAMEZZE = false;
    double EST1 = 0, NORD1 = 0;
    bool ENTITAFITTIZIA = false;
    int IDVANOPADRE = 0;
    QString IDVANIFITTIZI, IDENTIFICATIVOVANO;

    int Confine() const { return CONFINE.value_or(0); }
    bool Muro() const { return TIPO >= tipo_riga::MuroEsterno && TIPO <= tipo_riga::Tramezza; }
    bool Apertura() const { return TIPO == tipo_riga::Porta || TIPO == tipo_riga::Finestra; }
    // A room of the list the user completes: a plain room or a part of a combined one.
    bool VanoDellElenco() const
    {
        return PADRE == 0 && CONFINESUP != kConfineVanoUnito && CONFINEINF != kConfineVanoUnito;
    }
};

// The rows of one plan of the table (PLANIMETRIE, or its copy in MEMORY) in its key order
// (PADRE, IDENTITA, IDUNICO).
std::vector<RigaPlanimetria> LeggiRighePlanimetria(db::Database &database, const QString &tabella, int idTavola);
// The current row of a cursor on PLANIMETRIE.
RigaPlanimetria LeggiRigaPlanimetria(db::Table &tabella);
// Appends and posts the row (its IDUNICO is the table's own); answers the new IDUNICO.
qint64 AggiungiRigaPlanimetria(db::Table &tabella, const RigaPlanimetria &riga);
// The fields a user edits, written back into the row of that IDUNICO.
void AggiornaRigaPlanimetria(db::Database &database, const RigaPlanimetria &riga);

// The zone of the plan from its TAVOLE row; nothing when the project has no such plan.
std::optional<int> ZonaDellaTavola(db::Database &database, int idTavola);
// The message of a drawing that is no plan of the open project.
QString MessaggioTavolaMancante(const QString &fileDisegno);

}  // namespace cad
