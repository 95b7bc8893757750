/*
 * Duplicates a structure together with the element that uses it, duplicates or deletes a whole
 * group of elements sharing one IDPARETE in a room, and applies bulk changes to the elements of
 * chosen rooms. The first three look the element up through a cursor of their own and write inside
 * InTransazione, so the project's tables are reread afterwards. The bulk change works in two
 * steps: a one-row table in memory is created to hold the new values, then its fields are copied
 * by name into ELEMENTI.
 */
#include "project/items/strutture_elementi.h"

#include "common/messages.h"
#include "common/table_routines.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "project/items/duplicazioni.h"
#include "project/document/pratica.h"
#include "project/items/righe_collegate.h"

#include <vector>

namespace {

const QString kIdUnico = QStringLiteral("IDUNICO");
const QString kIdParete = QStringLiteral("IDPARETE");
const QString kIdVano = QStringLiteral("IDVANO");

QString DomandaDuplica(int tipo)
{
    switch (tipo) {
    case 3: return QStringLiteral("Duplicare la struttura verticale selezionata?");
    case 4: return QStringLiteral("Duplicare la struttura orizzontale selezionata?");
    case 5: return QStringLiteral("Duplicare il componente finestrato selezionato?");
    case 6: return QStringLiteral("Duplicare il ponte termico selezionato?");
    default: return {};
    }
}

} // namespace

// Cuts the code to seven characters and tries suffixes until `esiste` says no. MUR01 gives
// MUR01.A, or MUR01.B if that is taken; a copy of MUR01.A becomes MUR01.A.A.
QString CodiceCopiaStruttura(const QString &codice, const std::function<bool(const QString &)> &esiste)
{
    QString base = codice.left(7);
    QChar lettera = QLatin1Char('A');
    while (esiste(base + QLatin1Char('.') + lettera)) {
        if (lettera < QLatin1Char('Z')) {
            lettera = QChar(lettera.unicode() + 1);
        } else {
            // After .Z the base itself grows and the letters restart: MUR01.Z is followed by
            // MUR01.A.A.
            base += QStringLiteral(".A");
            lettera = QLatin1Char('A');
        }
    }
    return base + QLatin1Char('.') + lettera;
}

// Copies the structure, its layers if it has them, and then the element, which is pointed at the
// new code. Returns the key of the new element, or -1 when the element or its structure is not
// found, the kind has no structure table, or the user declines.
qint64 DuplicaStrutturaElemento(Pratica &pratica, qint64 elemento)
{
    db::DatabasePtr database = db::Database::openFolder(pratica.cArchivioPath);
    db::Table elementi(database, QStringLiteral("ELEMENTI"));
    elementi.open();
    if (!elementi.locate(kIdUnico, elemento))
        return -1;
    const int tipo = int(elementi.field(QStringLiteral("TIPO")).asInteger());
    const QString tabella = TabellaStrutture(tipo);
    // The kind is checked first, so that no empty question is shown for a kind without a table.
    if (tabella.isEmpty() || !ChiediConfermaOkAnnulla(DomandaDuplica(tipo), QStringLiteral("CANCEL")))
        return -1;
    const QString codice = elementi.field(QStringLiteral("CODICESTRUTTURA")).asString();
    qint64 copia = -1;
    InTransazione(pratica, [&] {
        db::Table strutture(database, tabella);
        strutture.open();
        const QString nuovo = CodiceCopiaStruttura(codice, [&](const QString &c) {
            return strutture.lookup(QStringLiteral("CODICE"), c, kIdUnico).has_value();
        });
        // This leaves only the lambda: the transaction still commits, with nothing changed, and
        // the result stays -1.
        if (!strutture.locate(QStringLiteral("CODICE"), codice))
            return;
        // A second cursor receives the copy, so `strutture` stays on the source row and both keys
        // can be read below.
        db::Table copie(database, tabella);
        copie.open();
        CopiaCampiRecord(strutture, copie, true);
        copie.edit();
        copie.field(QStringLiteral("CODICE")).setValue(nuovo);
        copie.post();
        // Only kinds 3 and 4 have layers, held in STRATISTRUTTUREV and STRATISTRUTTUREH; their
        // rows are linked by the structure's key, not by its code.
        if (tipo == 3 || tipo == 4)
            CopiaRigheCollegate(*database, QStringLiteral("STRATI") + tabella, QStringLiteral("IDUNICOSTRUTTURA"),
                                strutture.field(kIdUnico).asInteger(), copie.field(kIdUnico).asInteger());
        copia = DuplicaElemento(pratica, elemento);
        // Opened after the element was copied, so that the new row can be found in it.
        db::Table copiaElemento(database, QStringLiteral("ELEMENTI"));
        copiaElemento.open();
        if (copiaElemento.locate(kIdUnico, copia)) {
            copiaElemento.edit();
            copiaElemento.field(QStringLiteral("CODICESTRUTTURA")).setValue(nuovo);
            copiaElemento.post();
        }
    });
    return copia;
}

// Copies every element of the group into the same room under a new IDPARETE and returns that
// number, or 0 when the element is missing or belongs to no group (IDPARETE not above zero).
qint64 DuplicaComposto(Pratica &pratica, qint64 elemento)
{
    db::DatabasePtr database = db::Database::openFolder(pratica.cArchivioPath);
    db::Table elementi(database, QStringLiteral("ELEMENTI"));
    elementi.open();
    if (!elementi.locate(kIdUnico, elemento) || elementi.field(kIdParete).asInteger() <= 0)
        return 0;
    const qint64 parete = elementi.field(kIdParete).asInteger();
    const qint64 vano = elementi.field(kIdVano).asInteger();
    qint64 numero = 0;
    InTransazione(pratica, [&] {
        // The maximum is taken over all rooms, so the new number is unused anywhere in the table:
        // with 6 as the highest, the copy gets 7.
        db::Query massimo(database, QStringLiteral("SELECT MAX(IDPARETE) AS M FROM %1").arg(database->sqlName(QStringLiteral("ELEMENTI"))));
        numero = massimo.open().field(QStringLiteral("M")).asInteger() + 1;
        massimo.close();
        db::Table copie(database, QStringLiteral("ELEMENTI"));
        copie.open();
        // The keys are listed before any copy is added, so the loop cannot meet its own copies.
        // Reading by ORDINE creates them in the sequence of the originals.
        for (qint64 e : ChiaviCollegate(*database, QStringLiteral("ELEMENTI"), kIdVano, vano, QStringLiteral("ORDINE;IDUNICO"))) {
            // The list covers the whole room; elements of other groups are passed over here.
            if (!elementi.locate(kIdUnico, e) || elementi.field(kIdParete).asInteger() != parete)
                continue;
            CopiaCampiRecord(elementi, copie, true);
            copie.edit();
            // The place is the row's own new key, as for a subject added at the end of its list,
            // instead of the copied ORDINE of the source.
            copie.field(QStringLiteral("ORDINE")).setInteger(copie.field(kIdUnico).asInteger());
            copie.field(kIdParete).setInteger(numero);
            copie.post();
        }
    });
    if (pratica.DBISAMTableELEMENTI.active())
        pratica.DBISAMTableELEMENTI.last();
    return numero;
}

// Returns true only once the rows are deleted; a missing element, one outside any group, or a
// refusal gives false with nothing changed. `solaio` affects only the wording of the question.
bool EliminaComposto(Pratica &pratica, qint64 elemento, bool solaio)
{
    db::DatabasePtr database = db::Database::openFolder(pratica.cArchivioPath);
    db::Table elementi(database, QStringLiteral("ELEMENTI"));
    elementi.open();
    if (!elementi.locate(kIdUnico, elemento) || elementi.field(kIdParete).asInteger() <= 0)
        return false;
    if (!ChiediConfermaOkAnnulla((solaio ? QStringLiteral("Eliminare l'intero solaio selezionato?")
                                         : QStringLiteral("Eliminare l'intera parete selezionata?"))
                                     + QStringLiteral(" Attenzione, confermando i dati non saranno più recuperabili"),
                                 QStringLiteral("CANCEL")))
        return false;
    // Both values are read before the delete, which removes the very row the cursor is on.
    const qint64 parete = elementi.field(kIdParete).asInteger();
    const qint64 vano = elementi.field(kIdVano).asInteger();
    InTransazione(pratica, [&] {
        db::Query q(database, QStringLiteral("DELETE FROM %1 WHERE IDPARETE = ? AND IDVANO = ?")
                                  .arg(database->sqlName(QStringLiteral("ELEMENTI"))));
        q.bind(1, parete);
        q.bind(2, vano);
        q.exec();
    });
    // Reached only after the commit, since an error in the transaction passes on to the caller.
    pratica.SegnaPraticaModificata();
    return true;
}

// Builds MODIFICAELEMENTI anew at each call, dropping the previous one with its values, and leaves
// one blank row in it. ApplicaModificaElementi reads that row, so this must run first.
void CreaTabellaModificaElementi()
{
    using db::FieldType;
    db::DatabasePtr m = db::Database::memory();
    const QString nome = QStringLiteral("MODIFICAELEMENTI");
    m->dropTableIfExists(nome);
    std::vector<db::FieldDef> campi;
    // Except for the solar absorption, the values are copied by field name, so these names must
    // match those of ELEMENTI.
    for (const char *c : {"DIMENSIONE", "ALTEZZA", "FATTOREOMBREGGIATURA", "OSTRUZIONIESTERNE", "OSTRUZIONIESTERNE_H",
                          "OSTRUZIONIESTERNE_D", "AGGETTIORIZZONTALI", "AGGETTIORIZZONTALI_H", "AGGETTIORIZZONTALI_D",
                          "AGGETTIVERTICALI", "AGGETTIVERTICALI_H", "AGGETTIVERTICALI_D"})
        campi.push_back(db::fField(QLatin1String(c), FieldType::BCD, 2));
    // Holds a choice "1", "2" or "3" as text, not the coefficient itself.
    campi.push_back(db::fField(QStringLiteral("COEFFICIENTEASSORBIMENTOSOLARE"), FieldType::String, 2));
    campi.push_back(db::fField(QStringLiteral("TIPOSOLAIO"), FieldType::String, 10));
    campi.push_back(db::fField(QStringLiteral("FATTORETENDAGGI"), FieldType::BCD, 2));
    campi.push_back(db::fField(QStringLiteral("IDFATTORETENDAGGI"), FieldType::Integer));
    m->createTable(nome, campi);
    db::Table t(m, nome);
    t.open();
    t.append();
    t.post();
}

// Writes the chosen groups of fields into every element of one kind in the given rooms and returns
// how many rows were written. It knows only the folder, so rereading any table the caller has open
// is left to the caller.
int ApplicaModificaElementi(const QString &cartellaLavoro, int tipoElemento, const QStringList &vani, unsigned gruppi)
{
    // Each bit of `gruppi` brings a set of fields along; fields of groups not requested keep their
    // values. The colour is missing here because it needs a conversion.
    static const std::vector<std::pair<unsigned, std::vector<const char *>>> kGruppi = {
        {ModificaDimensione, {"DIMENSIONE"}},
        {ModificaAltezza, {"ALTEZZA"}},
        {ModificaOmbreggiatura, {"FATTOREOMBREGGIATURA", "OSTRUZIONIESTERNE", "OSTRUZIONIESTERNE_H", "OSTRUZIONIESTERNE_D",
                                 "AGGETTIORIZZONTALI", "AGGETTIORIZZONTALI_H", "AGGETTIORIZZONTALI_D", "AGGETTIVERTICALI",
                                 "AGGETTIVERTICALI_H", "AGGETTIVERTICALI_D"}},
        {ModificaTendaggi, {"FATTORETENDAGGI", "IDFATTORETENDAGGI"}},
        {ModificaTipoSolaio, {"TIPOSOLAIO"}},
    };
    // The caller's numbering differs from TIPO: 1 becomes 5, 2 becomes 3, anything else 4.
    const int tipo = tipoElemento == 1 ? 5 : tipoElemento == 2 ? 3 : 4;
    db::Table lavoro(db::Database::memory(), QStringLiteral("MODIFICAELEMENTI"));
    lavoro.open();
    lavoro.first();
    db::DatabasePtr database = db::Database::openFolder(cartellaLavoro);
    // Keys go into the filter as text, so each is parsed and written back as a number; an entry
    // that is not a number is dropped.
    QStringList chiavi;  // the room keys as numbers only
    for (const QString &v : vani) {
        bool ok = false;
        const qint64 k = v.trimmed().toLongLong(&ok);
        if (ok)
            chiavi << QString::number(k);
    }
    db::Table elementi(database, QStringLiteral("ELEMENTI"));
    // Rooms 4 and 7 with kind 5 give (IDVANO=4 OR IDVANO=7) AND TIPO=5; with no room keys only the
    // TIPO condition remains.
    elementi.setFilter((chiavi.isEmpty() ? QString() : QStringLiteral("(IDVANO=") + chiavi.join(QStringLiteral(" OR IDVANO=")) +
                                                           QStringLiteral(") AND ")) +
                       QStringLiteral("TIPO=%1").arg(tipo));
    elementi.setFiltered(true);
    elementi.open();
    const QString colore = lavoro.field(QStringLiteral("COEFFICIENTEASSORBIMENTOSOLARE")).asString().trimmed();
    int scritte = 0;
    std::vector<qint64> chiaviElementi;  // read first: a posted row may move in the view
    for (elementi.first(); !elementi.eof(); elementi.next())
        chiaviElementi.push_back(elementi.field(kIdUnico).asInteger());
    // One transaction spans all rows, so an error midway leaves none of them changed.
    db::Database::Transaction transazione(*database);
    for (qint64 e : chiaviElementi) {
        if (!elementi.locate(kIdUnico, e))
            continue;
        elementi.edit();
        for (const auto &[gruppo, campi] : kGruppi)
            if (gruppi & gruppo)
                for (const char *c : campi)
                    elementi.field(QLatin1String(c)).setValue(lavoro.field(QLatin1String(c)).value());
        // Choice 1 writes 0.3, 2 writes 0.6 and 3 writes 0.9; a blank or other choice leaves the
        // coefficient as it was.
        if ((gruppi & ModificaColore) && (colore == QLatin1String("1") || colore == QLatin1String("2") || colore == QLatin1String("3")))
            elementi.field(QStringLiteral("COEFFICIENTEASSORBIMENTOSOLARE")).setDouble(colore == QLatin1String("1") ? 0.3 : colore == QLatin1String("2") ? 0.6 : 0.9);
        elementi.post();
        ++scritte;
    }
    transazione.commit();
    return scritte;
}
