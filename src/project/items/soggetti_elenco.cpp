/*
 * Inserts a subject into an ordered list and builds the text shown for it. An insertion first
 * frees the place by renumbering, while an addition at the end takes its final place from its key.
 */
#include "project/items/soggetti_elenco.h"

void NuovoSoggettoInElenco(db::Table &s, bool appendi, const std::function<void(db::Table &)> &riempi)
{
    const QString kOrdine = QStringLiteral("ORDINE");
    qint64 posizione = 1;
    if (appendi) {
        s.last();
        posizione = s.isEmpty() ? 1 : s.field(kOrdine).asInteger() + 1;
    } else if (!s.isEmpty()) {
        posizione = s.field(kOrdine).asInteger();
        s.last();
        // Inserting at place 2 among 1, 2, 3: 3 becomes 4, 2 becomes 3, and the new row takes 2.
        while (s.field(kOrdine).asInteger() >= posizione) {
            s.edit();
            s.field(kOrdine).setInteger(s.field(kOrdine).asInteger() + 1);
            s.post();
            if (!s.prior())
                break;
        }
    }
    s.append();
    s.field(QStringLiteral("PADRE")).setInteger(0);
    s.field(kOrdine).setInteger(posizione);
    s.field(QStringLiteral("TIPO")).setInteger(8);
    if (riempi)
        riempi(s);
    s.post();
    // The key is read from the posted row, hence a second edit to store it as ORDINE.
    if (appendi) {
        s.edit();
        s.field(kOrdine).setInteger(s.field(QStringLiteral("IDUNICO")).asInteger());
        s.post();
    }
}

QString TestoSoggetto(const QString &nominativo, const QString &nome, const QString &figura)
{
    if (nominativo.contains(QLatin1Char('(')))
        return nominativo;
    return nominativo + (nome.isEmpty() ? QString() : QStringLiteral(" ") + nome) + QStringLiteral(" (") + figura
           + QLatin1Char(')');
}
