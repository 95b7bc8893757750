#include "project/archives/altri_nomi_comuni.h"

#include "altri_nomi_comuni_testo.h"

#include <QHash>
#include <QStringList>

namespace {

// The extract's fields of one line; no field of it holds a comma or a quote.
QHash<QString, std::vector<AltroNomeComune>> LeggiEstratto()
{
    QHash<QString, std::vector<AltroNomeComune>> perChiave;
    const QStringList righe = QString::fromUtf8(kTestoAltriNomiComuni).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < righe.size(); ++i) {  // the first line names the columns
        const QStringList c = righe[i].split(u',');
        if (c.size() != 6)
            continue;
        AltroNomeComune a{c[0], c[1], c[2], c[3], c[4], QDate::fromString(c[5], Qt::ISODate)};
        perChiave[ChiaveNomeComune(a.nome)].push_back(std::move(a));
    }
    return perChiave;
}

} // namespace

QString ChiaveNomeComune(const QString &nome)
{
    QString out;
    for (const QChar c : nome.toUpper().normalized(QString::NormalizationForm_KD))
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
            out += c;
    return out;
}

std::vector<AltroNomeComune> AltriNomiComune(const QString &chiave)
{
    static const QHash<QString, std::vector<AltroNomeComune>> perChiave = LeggiEstratto();
    return perChiave.value(chiave);
}
