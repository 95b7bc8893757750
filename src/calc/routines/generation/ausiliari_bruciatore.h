#pragma once
// Auxiliary electric powers of a burner (UNI/TS 11300-2, Prospetto B.4).

namespace db {
class Table;
}

// Writes and posts ENERGIABRUCIATORE, ENERGIABRUCIATOREINT and ENERGIABRUCIATOREZERO (W) of
// the generator the cursor stands on, from POTENZANOMINALE (kW): condensing gas boilers and
// forced-draught burners 45·Pn^0.48, 15·Pn^0.48 and 15; atmospheric burners (B2_TIPOBRUCIATORE
// 1) 40 + 0.148·Pn twice and 15.
void CalcolaAusiliariBruciatoreProspettoB4(db::Table &generatore);

struct AusiliariBruciatore {
    double pieno = 0, intermedio = 0, zero = 0;
};
AusiliariBruciatore AusiliariBruciatoreProspettoB4(bool condensazione, int tipoBruciatore, double potenzaNominale);
