#include "certificates/documents/riempimento_record.h"

bool RiempimentoRecord::vuoto(const char *nome)
{
    const db::Field f = campo(nome);
    if (f.isNull())
        return true;
    switch (f.type()) {
    case db::FieldType::BCD:
    case db::FieldType::Float:
    case db::FieldType::SmallInt:
    case db::FieldType::Integer:
        return f.asDouble() == 0;
    case db::FieldType::Date:
    case db::FieldType::DateTime:
        return !f.asDateTime().isValid() && !f.asDate().isValid();
    default:
        return f.asString().isEmpty();
    }
}

void RiempimentoRecord::testo(const char *nome, const QString &valore)
{
    if (libero(nome))
        scrivi(nome, valore);
}

void RiempimentoRecord::numero(const char *nome, double valore)
{
    if (libero(nome))
        scrivi(nome, valore);
}

void RiempimentoRecord::intero(const char *nome, qint64 valore)
{
    if (libero(nome))
        scrivi(nome, valore);
}

void RiempimentoRecord::data(const char *nome, const QDateTime &valore)
{
    if (!libero(nome))
        return;
    if (campo(nome).type() == db::FieldType::Date)
        scrivi(nome, valore.date());
    else
        scrivi(nome, valore);
}

void RiempimentoRecord::modifica()
{
    if (!r_.editing())
        r_.edit();
}

void RiempimentoRecord::posta()
{
    if (r_.editing())
        r_.post();
}

void RiempimentoRecord::scrivi(const char *nome, const QVariant &valore)
{
    modifica();
    campo(nome).setValue(valore);
}
