#include "documents/templates/testi_campo.h"

#include "common/dates.h"
#include "common/number_format.h"
#include "common/number_text.h"

int DecimaliCampo(const db::Field &campo)
{
    switch (campo.type()) {
    case db::FieldType::BCD: return campo.size();
    case db::FieldType::Float: return 8;
    default: return 0;
    }
}

QString NumeroCampo(const db::Field &campo, int precisione)
{
    return FormattaNumero(campo.asDouble(), DecimaliCampo(campo), precisione);
}

QString TestoCampo(const db::Field &campo)
{
    if (campo.isNull())
        return {};
    switch (campo.type()) {
    case db::FieldType::Float:
    case db::FieldType::BCD: {
        QString t = QString::number(campo.asDouble(), 'g', 15);
        t.replace(QLatin1Char('.'), FormatoNumeriProgramma().separatoreDecimale);
        return t;
    }
    case db::FieldType::Boolean: return SiNo(campo.asBool());
    case db::FieldType::Date: return campo.asDate().toString(QStringLiteral("dd/MM/yyyy"));
    case db::FieldType::DateTime: {
        // Without its time when it has none.
        const QDateTime d = campo.asDateTime();
        return d.toString(d.time() == QTime(0, 0) ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    default: return campo.asString();
    }
}

QString TestoVariabileCampo(const db::Field &campo)
{
    switch (campo.type()) {
    case db::FieldType::Date: return FormattaDataEstesaOVuota(campo.asDate());
    case db::FieldType::BCD: return NumeroCampo(campo);
    case db::FieldType::Boolean: return SiNo(campo.asBool());
    default: return TestoCampo(campo);
    }
}
