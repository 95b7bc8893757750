#include "cad/building/righe_planimetria.h"

#include "platform/db/query.h"

#include <QFileInfo>

namespace cad {

namespace {

QString testo(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asString(); }
int intero(db::Table &t, const char *campo) { return int(t.field(QLatin1String(campo)).asInteger()); }
double reale(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asDouble(); }
bool logico(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asBool(); }

}  // namespace

RigaPlanimetria LeggiRigaPlanimetria(db::Table &t)
{
    RigaPlanimetria r;
    r.IDTAVOLA = intero(t, "IDTAVOLA");
    r.PADRE = intero(t, "PADRE");
    r.IDENTITA = intero(t, "IDENTITA");
    r.IDUNICO = t.field(QLatin1String("IDUNICO")).asInteger();
    r.TIPO = testo(t, "TIPO").trimmed().toInt();
    r.DESCRIZIONE = testo(t, "DESCRIZIONE");
    r.ALTEZZA = reale(t, "ALTEZZA");
    r.SUPERFICIENETTA = reale(t, "SUPERFICIENETTA");
    r.SOLAIOSUP = testo(t, "SOLAIOSUP");
    r.CONFINESUP = intero(t, "CONFINESUP");
    r.SOLAIOINF = testo(t, "SOLAIOINF");
    r.CONFINEINF = intero(t, "CONFINEINF");
    r.STRUTTURA = testo(t, "STRUTTURA");
    if (!t.field(QLatin1String("CONFINE")).isNull())
        r.CONFINE = intero(t, "CONFINE");
    r.STRUTTURAPARA = testo(t, "STRUTTURAPARA");
    r.ALTEZZAPARA = reale(t, "ALTEZZAPARA");
    r.STRUTTURACASSO = testo(t, "STRUTTURACASSO");
    r.ALTEZZACASSO = reale(t, "ALTEZZACASSO");
    r.DIVISORIA = logico(t, "DIVISORIA");
    r.LUNGHEZZA = reale(t, "LUNGHEZZA");
    r.IDPARETE = intero(t, "IDPARETE");
    r.ICONA = intero(t, "ICONA");
    r.STRUTTURAPT = testo(t, "STRUTTURAPT");
    r.DIMENSIONEPT = testo(t, "DIMENSIONEPT");
    r.LUNGHEZZAPT = reale(t, "LUNGHEZZAPT");
    r.VANOSOLOTRAMEZZE = logico(t, "VANOSOLOTRAMEZZE");
    r.EST1 = reale(t, "EST1");
    r.NORD1 = reale(t, "NORD1");
    r.ENTITAFITTIZIA = logico(t, "ENTITAFITTIZIA");
    r.IDVANOPADRE = intero(t, "IDVANOPADRE");
    r.IDVANIFITTIZI = testo(t, "IDVANIFITTIZI");
    r.IDENTIFICATIVOVANO = testo(t, "IDENTIFICATIVOVANO");
    return r;
}

std::vector<RigaPlanimetria> LeggiRighePlanimetria(db::Database &database, const QString &tabella, int idTavola)
{
    std::vector<RigaPlanimetria> righe;
    if (!database.tableExists(tabella))
        return righe;
    db::Query q(database.shared_from_this(),
                QStringLiteral("SELECT * FROM %1 WHERE IDTAVOLA = ?1 ORDER BY PADRE, IDENTITA, IDUNICO")
                    .arg(database.sqlName(tabella)));
    q.bind(1, idTavola);
    for (q.open(); !q.eof(); q.next())
        righe.push_back(LeggiRigaPlanimetria(q.result()));
    return righe;
}

qint64 AggiungiRigaPlanimetria(db::Table &t, const RigaPlanimetria &r)
{
    const auto s = [&t](const char *campo, const QString &v) { t.field(QLatin1String(campo)).setString(v); };
    const auto i = [&t](const char *campo, qint64 v) { t.field(QLatin1String(campo)).setInteger(v); };
    const auto d = [&t](const char *campo, double v) { t.field(QLatin1String(campo)).setDouble(v); };
    const auto b = [&t](const char *campo, bool v) { t.field(QLatin1String(campo)).setBool(v); };
    t.append();
    i("IDTAVOLA", r.IDTAVOLA);
    i("PADRE", r.PADRE);
    i("IDENTITA", r.IDENTITA);
    s("TIPO", QString::number(r.TIPO));
    s("DESCRIZIONE", r.DESCRIZIONE.left(60));
    d("ALTEZZA", r.ALTEZZA);
    d("SUPERFICIENETTA", r.SUPERFICIENETTA);
    s("SOLAIOSUP", r.SOLAIOSUP);
    i("CONFINESUP", r.CONFINESUP);
    s("SOLAIOINF", r.SOLAIOINF);
    i("CONFINEINF", r.CONFINEINF);
    s("STRUTTURA", r.STRUTTURA);
    if (r.CONFINE)
        i("CONFINE", *r.CONFINE);
    s("STRUTTURAPARA", r.STRUTTURAPARA);
    d("ALTEZZAPARA", r.ALTEZZAPARA);
    s("STRUTTURACASSO", r.STRUTTURACASSO);
    d("ALTEZZACASSO", r.ALTEZZACASSO);
    b("DIVISORIA", r.DIVISORIA);
    d("LUNGHEZZA", r.LUNGHEZZA);
    i("IDPARETE", r.IDPARETE);
    i("ICONA", r.ICONA);
    s("STRUTTURAPT", r.STRUTTURAPT);
    s("DIMENSIONEPT", r.DIMENSIONEPT);
    d("LUNGHEZZAPT", r.LUNGHEZZAPT);
    b("VANOSOLOTRAMEZZE", r.VANOSOLOTRAMEZZE);
    d("EST1", r.EST1);
    d("NORD1", r.NORD1);
    b("ENTITAFITTIZIA", r.ENTITAFITTIZIA);
    i("IDVANOPADRE", r.IDVANOPADRE);
    s("IDVANIFITTIZI", r.IDVANIFITTIZI.left(20));
    s("IDENTIFICATIVOVANO", r.IDENTIFICATIVOVANO.left(60));
    t.post();
    return t.field(QLatin1String("IDUNICO")).asInteger();
}

void AggiornaRigaPlanimetria(db::Database &database, const RigaPlanimetria &r)
{
    db::Query q(database.shared_from_this(),
                QStringLiteral("UPDATE PLANIMETRIE SET DESCRIZIONE = ?1, IDENTIFICATIVOVANO = ?2, ALTEZZA = ?3, "
                               "SOLAIOSUP = ?4, CONFINESUP = ?5, SOLAIOINF = ?6, CONFINEINF = ?7, STRUTTURA = ?8, "
                               "CONFINE = ?9, STRUTTURAPARA = ?10, ALTEZZAPARA = ?11, STRUTTURACASSO = ?12, "
                               "ALTEZZACASSO = ?13, STRUTTURAPT = ?14, DIMENSIONEPT = ?15, LUNGHEZZAPT = ?16, "
                               "DIVISORIA = ?17 WHERE IDUNICO = ?18"));
    const QVariant valori[] = {r.DESCRIZIONE.left(60), r.IDENTIFICATIVOVANO.left(60), r.ALTEZZA, r.SOLAIOSUP,
                               r.CONFINESUP, r.SOLAIOINF, r.CONFINEINF, r.STRUTTURA,
                               r.CONFINE ? QVariant(*r.CONFINE) : QVariant(), r.STRUTTURAPARA, r.ALTEZZAPARA,
                               r.STRUTTURACASSO, r.ALTEZZACASSO, r.STRUTTURAPT, r.DIMENSIONEPT, r.LUNGHEZZAPT,
                               r.DIVISORIA, r.IDUNICO};
    for (int k = 0; k < int(std::size(valori)); ++k)
        q.bind(k + 1, valori[k]);
    q.exec();
}

std::optional<int> ZonaDellaTavola(db::Database &database, int idTavola)
{
    if (!database.tableExists(QStringLiteral("TAVOLE")))
        return std::nullopt;
    db::Query q(database.shared_from_this(), QStringLiteral("SELECT IDZONA FROM TAVOLE WHERE IDTAVOLA = ?1"));
    q.bind(1, idTavola);
    q.open();
    if (q.eof())
        return std::nullopt;
    return int(q.field(QStringLiteral("IDZONA")).asInteger());
}

QString MessaggioTavolaMancante(const QString &fileDisegno)
{
    if (QFileInfo(fileDisegno).fileName().isEmpty())
        return QStringLiteral("Il disegno non ha nome: aprire la planimetria dalla pratica per poterla esportare");
    return QStringLiteral("Il disegno \"%1\" non corrisponde a nessuna tavola della pratica aperta: "
                          "aprire la planimetria dalla pratica per poterla esportare")
        .arg(QFileInfo(fileDisegno).fileName());
}

}  // namespace cad
