#include "cad/base/tavola_pianta.h"

#include "cad/base/messaggi.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

#include <QDir>
#include <QFileInfo>

namespace cad {

namespace {

const QString kTavole = QStringLiteral("TAVOLE");

// The folder's database and the plan key, or nothing with the reason.
std::optional<std::pair<db::DatabasePtr, int>> apriTavole(const QString &cartella, const QString &fileDisegno, QString &errore)
{
    if (cartella.isEmpty() || !db::Database::folderHasTable(cartella, kTavole)) {
        errore = AssegnaTesto(QStringLiteral("Tabella TAVOLE non trovata nella cartella %1")).arg(QDir::toNativeSeparators(cartella));
        return std::nullopt;
    }
    const std::optional<int> chiave = ChiaveTavolaDelDisegno(fileDisegno);
    if (!chiave) {
        errore = AssegnaTesto(QStringLiteral("Il disegno \"%1\" non corrisponde a nessuna tavola della pratica"))
                     .arg(QFileInfo(fileDisegno).fileName());
        return std::nullopt;
    }
    return std::make_pair(db::Database::openFolder(cartella), *chiave);
}

QString rigaTavolaMancante(const QString &fileDisegno)
{
    return AssegnaTesto(QStringLiteral("Nessuna riga della tabella TAVOLE per il disegno \"%1\""))
        .arg(QFileInfo(fileDisegno).fileName());
}

}  // namespace

std::optional<int> ChiaveTavolaDelDisegno(const QString &fileDisegno)
{
    bool ok = false;
    const int chiave = QFileInfo(fileDisegno).completeBaseName().trimmed().toInt(&ok);
    if (!ok || chiave <= 0)
        return std::nullopt;
    return chiave;
}

std::optional<RigaTavola> LeggiRigaTavola(const QString &cartella, const QString &fileDisegno, QString &errore)
{
    try {
        const auto aperta = apriTavole(cartella, fileDisegno, errore);
        if (!aperta)
            return std::nullopt;
        db::Query q(aperta->first, QStringLiteral("SELECT ESTENSIONE, MOLTX, MOLTY, ANGOLO FROM TAVOLE WHERE IDTAVOLA = ?1"));
        q.bind(1, aperta->second);
        q.open();
        if (q.eof()) {
            errore = rigaTavolaMancante(fileDisegno);
            return std::nullopt;
        }
        RigaTavola r;
        r.Estensione = q.field(QStringLiteral("ESTENSIONE")).asString().trimmed();
        r.MoltX = q.field(QStringLiteral("MOLTX")).asDouble();
        r.MoltY = q.field(QStringLiteral("MOLTY")).asDouble();
        r.Angolo = q.field(QStringLiteral("ANGOLO")).asDouble();
        return r;
    } catch (const std::exception &e) {
        errore = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

std::optional<double> ScriviCalibrazioneTavola(const QString &cartella, const QString &fileDisegno, double fattore,
                                               QString &errore)
{
    const std::optional<RigaTavola> riga = LeggiRigaTavola(cartella, fileDisegno, errore);
    if (!riga)
        return std::nullopt;
    try {
        db::Query q(db::Database::openFolder(cartella),
                    QStringLiteral("UPDATE TAVOLE SET MOLTX = ?1, MOLTY = ?1 WHERE IDTAVOLA = ?2"));
        q.bind(1, fattore);
        q.bind(2, *ChiaveTavolaDelDisegno(fileDisegno));
        q.exec();
        return riga->Angolo;
    } catch (const std::exception &e) {
        errore = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

namespace {

// Runs the statement on the plan's row: ?1 the row's key, ?2 the value when one is given. False
// (with the reason) when no row has that key.
bool suRigaTavola(const QString &cartella, const QString &fileDisegno, QString &errore, const QString &istruzione,
                  std::optional<double> valore = std::nullopt)
{
    try {
        const auto aperta = apriTavole(cartella, fileDisegno, errore);
        if (!aperta)
            return false;
        db::Query q(aperta->first, istruzione);
        q.bind(1, aperta->second);
        if (valore)
            q.bind(2, *valore);
        if (q.exec() == 0) {
            errore = rigaTavolaMancante(fileDisegno);
            return false;
        }
        return true;
    } catch (const std::exception &e) {
        errore = QString::fromUtf8(e.what());
        return false;
    }
}

}  // namespace

bool EliminaRigaTavola(const QString &cartella, const QString &fileDisegno, QString &errore)
{
    return suRigaTavola(cartella, fileDisegno, errore, QStringLiteral("DELETE FROM TAVOLE WHERE IDTAVOLA = ?1"));
}

bool ScriviAngoloTavola(const QString &cartella, const QString &fileDisegno, double angolo, QString &errore)
{
    return suRigaTavola(cartella, fileDisegno, errore, QStringLiteral("UPDATE TAVOLE SET ANGOLO = ?2 WHERE IDTAVOLA = ?1"),
                        angolo);
}

}  // namespace cad
