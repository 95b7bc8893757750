#include "documents/datasheets/archive_items/infisso_in_memoria.h"

#include "documents/datasheets/common/copia_in_memoria.h"

#include "calc/routines/base/archivi_calcolo.h"
#include "calc/routines/windows/elemento_infisso.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <QAtomicInt>

#include <utility>

namespace {

QString NomeTabellaMemoria(const char *tabella)
{
    static QAtomicInt contatore;
    return QStringLiteral("QVNSCHEDA_%1_%2").arg(QLatin1String(tabella)).arg(contatore.fetchAndAddRelaxed(1));
}

} // namespace

InfissoInMemoria::~InfissoInMemoria()
{
    for (const QString &nome : tabelle_) {
        try {
            db::Database::memory()->dropTableIfExists(nome);
        } catch (...) {
            // MEMORY goes with the program
        }
    }
}

void InfissoInMemoria::Ricalcola(Pratica &p, db::Table &infisso, db::Table &elemento, db::Table &edificio)
{
    const QString nomeInfisso = NomeTabellaMemoria("INFISSI"), nomeElemento = NomeTabellaMemoria("ELEMENTI");
    tabelle_.push_back(nomeInfisso);
    tabelle_.push_back(nomeElemento);
    CopiaRigheInMemoria(infisso, nomeInfisso, true);
    CopiaRigheInMemoria(elemento, nomeElemento, true);
    for (const auto &[tabella, nome] : {std::pair{&infisso, nomeInfisso}, std::pair{&elemento, nomeElemento}}) {
        tabella->close();
        tabella->setIndexName(QString());
        tabella->cancelRange();
        tabella->setFiltered(false);
        tabella->setDatabase(db::Database::memory());
        tabella->setTableName(nome);
        tabella->open();
    }
    db::Table &dati = p.DBISAMTableDATI;
    const ArchiviCalcolo archivi = ArchiviCalcoloPratica(p);
    ContestoElementi contesto;
    contesto.archivi = &archivi;
    contesto.orientamento = p.DBISAMTableORIENTAMENTO.active() ? &p.DBISAMTableORIENTAMENTO : nullptr;
    CalcolaElementoInfisso(infisso, &elemento, edificio, dati.field(QStringLiteral("ADDUTTANZAEXTSTRUTTURE")).asDouble(),
                           dati.field(QStringLiteral("TEMPERATURA")).asDouble(),
                           int(dati.field(QStringLiteral("LATITUDINEGRADI")).asInteger()),
                           int(dati.field(QStringLiteral("LATITUDINEPRIMI")).asInteger()), &dati, contesto, QString(), 0.0);
    for (db::Table *t : {&infisso, &elemento})
        if (t->editing())
            t->post();
}
