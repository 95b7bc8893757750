#include "esempio.h"

#include "platform/db/table.h"

namespace esempio {

void modifica(db::Table &t, schema::InitialRecord valori)
{
    t.edit();
    ImpostaValori(t, valori);
    t.post();
}

qint64 aggiungi(db::Table &t, schema::InitialRecord valori)
{
    t.append();
    ImpostaValori(t, valori);
    t.post();
    return t.field(QStringLiteral("IDUNICO")).asInteger();
}

double trasmittanza(db::Table &strutture, const char *codice)
{
    strutture.locate(QStringLiteral("CODICE"), QLatin1String(codice));
    return strutture.field(QStringLiteral("TRASMITTANZA")).asDouble();
}

} // namespace esempio
