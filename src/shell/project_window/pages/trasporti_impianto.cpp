#include "shell/project_window/pages/trasporti_impianto.h"

#include <cmath>

namespace {

struct UsoAscensore {
    const char *categoria;
    int corse;
    double velocita;
};
// UNI/TS 11300-6 prospetto 6, rows 1 to 7.
const UsoAscensore kProspetto6[] = {{"1A", 15, 0.63},  {"2A", 35, 0.63},   {"3A", 75, 0.63}, {"4A", 130, 1.0},
                                    {"5A", 300, 1.6}, {"6A", 750, 2.5}, {"7A", 1500, 5.0}};
struct UsoMontascale {
    const char *categoria;
    int corse;
};
// Prospetto 9, rows 1 to 4.
const UsoMontascale kProspetto9[] = {{"1H", 5}, {"2H", 8}, {"3H", 15}, {"4H", 20}};

} // namespace

void AppendiTrasporto(db::Table &t, qint64 impianto, const QString &descrizione, const QString &tipo)
{
    t.append();
    t.field(QStringLiteral("IDIMPIANTO")).setInteger(impianto);
    t.field(QStringLiteral("DESCRIZIONE")).setString(descrizione);
    t.field(QStringLiteral("TIPOTRASPORTO")).setString(tipo);
    if (tipo == QLatin1String("1") || tipo == QLatin1String("3"))
        t.field(QStringLiteral("NUMEROIMPIANTIPERTIPO")).setInteger(1);
    else if (tipo == QLatin1String("4"))
        t.field(QStringLiteral("TIPOFUNZIONAMENTO")).setString(QStringLiteral("1"));
    else if (tipo == QLatin1String("5")) {
        t.field(QStringLiteral("TIPOLOGIAIMPIANTO")).setString(QStringLiteral("1"));
        t.field(QStringLiteral("TIPOFUNZIONAMENTO")).setString(QStringLiteral("1"));
    }
    t.post();
    // After the plant's other services: its position is its own new key.
    t.edit();
    t.field(QStringLiteral("ORDINE")).setInteger(t.field(QStringLiteral("IDUNICO")).asInteger());
    t.post();
}

int PaginaTrasporto(const QString &tipo)
{
    bool ok = false;
    const int n = tipo.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 5 ? n : 0;
}

bool ApplicaProspettoTrasporto(db::Table &t, int prospetto, double valore)
{
    if (!(valore > 0) || !t.active() || t.isEmpty())
        return false;
    const int riga = int(std::floor(valore));
    if (prospetto == 6 && riga >= 1 && riga <= 7) {
        const UsoAscensore &u = kProspetto6[riga - 1];
        t.edit();
        t.field(QStringLiteral("CATEGORIAUSO")).setString(QLatin1String(u.categoria));
        t.field(QStringLiteral("NUMEROMEDIOCORSE")).setInteger(u.corse);
        t.field(QStringLiteral("VELOCITA")).setDouble(u.velocita);
        t.post();
        return true;
    }
    if (prospetto == 9 && riga >= 1 && riga <= 4) {
        const UsoMontascale &u = kProspetto9[riga - 1];
        t.edit();
        t.field(QStringLiteral("CATEGORIAUSO")).setString(QLatin1String(u.categoria));
        t.field(QStringLiteral("NUMEROMEDIOCORSE")).setInteger(u.corse);
        t.post();
        return true;
    }
    if (prospetto == 11) {
        t.edit();
        t.field(QStringLiteral("NUMEROMEDIOPASSEGGERI")).setInteger(riga);
        t.post();
        return true;
    }
    return false;
}
