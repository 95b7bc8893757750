// The folders of older layouts that the tests make: the transcribed lists agree with the
// program's own layout, and a folder brought back to a gate differs from a new one exactly by
// what the lists say came after that gate, with its rows and its version.

#include "../ambiente_aggiornamenti.h"

#include "upgrades/chain/catena_archivi.h"
#include "upgrades/chain/catena_pratica.h"

#include "platform/db/table.h"

#include <set>

namespace {

// The layout a folder of the version should have, told apart from the helper's way of making
// it: from the new folder's fields, each gone when a gate after the version introduced it (or
// its table), or of the type and size before the oldest gate after the version that changed it.
QStringList DifferenzeAttese(const QString &nuova, const QString &versione, const StoriaSchema &storia)
{
    const db::DatabasePtr n = db::Database::openFolder(nuova);
    QStringList attese;
    const auto descrivi = [](db::FieldType t, int s) { return db::fieldTypeName(t) + QLatin1Char(' ') + QString::number(s); };
    for (const QString &tabella : n->tables()) {
        const QString t = tabella.toUpper();
        const bool tolta = std::any_of(storia.introdotti.begin(), storia.introdotti.end(), [&](const CampoIntrodotto &c) {
            return c.tabella == t && c.campo.isEmpty() && DopoLaVersione(c.versione, versione);
        });
        if (tolta) {
            attese << QStringLiteral("manca la tabella %1").arg(tabella);
            continue;
        }
        for (const db::FieldDef &f : n->fieldDefs(tabella)) {
            const QString campo = f.name.toUpper();
            const bool introdotto = std::any_of(storia.introdotti.begin(), storia.introdotti.end(), [&](const CampoIntrodotto &c) {
                return c.tabella == t && c.campo == campo && DopoLaVersione(c.versione, versione);
            });
            if (introdotto) {
                attese << QStringLiteral("manca %1.%2 (%3)").arg(tabella, f.name, descrivi(f.type, f.size));
                continue;
            }
            const CampoModificato *primo = nullptr;
            for (const CampoModificato &c : storia.modificati)
                if (c.tabella == t && c.campo == campo && DopoLaVersione(c.versione, versione)
                    && (!primo || VersionePrecedente(c.versione, primo->versione)))
                    primo = &c;
            if (primo)
                attese << QStringLiteral("%1.%2: %3 invece di %4")
                              .arg(tabella, f.name, descrivi(primo->tipoPrecedente, primo->misuraPrecedente), descrivi(f.type, f.size));
        }
    }
    attese.sort();
    return attese;
}

template <typename Passo>
std::set<QString> Gate(const std::vector<Passo> &catena)
{
    std::set<QString> gate;
    for (const Passo &p : catena)
        gate.insert(QLatin1String(p.versione));
    return gate;
}

// Every row names a gate of the chain and agrees with the new folder: an introduced field has
// there its type and size (or, when a later gate changed it, the earlier one that gate names);
// the last change of a field leads to its present type and size.
void ControllaListe(const StoriaSchema &storia, const std::set<QString> &gate, const QString &nuova)
{
    const db::DatabasePtr n = db::Database::openFolder(nuova);
    const auto definizione = [&](const QString &t, const QString &c) -> std::optional<db::FieldDef> {
        if (!n->tableExists(t))
            return std::nullopt;
        for (const db::FieldDef &f : n->fieldDefs(t))
            if (f.name.compare(c, Qt::CaseInsensitive) == 0)
                return f;
        return std::nullopt;
    };
    const auto modifiche = [&](const QString &t, const QString &c) {
        std::vector<const CampoModificato *> m;
        for (const CampoModificato &x : storia.modificati)
            if (x.tabella == t && x.campo == c)
                m.push_back(&x);
        std::stable_sort(m.begin(), m.end(), [](auto *a, auto *b) { return VersionePrecedente(a->versione, b->versione); });
        return m;
    };
    for (const CampoIntrodotto &c : storia.introdotti) {
        SCOPED_TRACE((c.versione + QLatin1Char(' ') + c.tabella + QLatin1Char(' ') + c.campo).toStdString());
        EXPECT_TRUE(gate.count(c.versione));
        if (c.campo.isEmpty()) {
            EXPECT_TRUE(n->tableExists(c.tabella));
            continue;
        }
        const auto f = definizione(c.tabella, c.campo);
        if (!f) {
            EXPECT_TRUE(storia.oltre.count({c.tabella, c.campo}));
            continue;
        }
        const auto m = modifiche(c.tabella, c.campo);
        const db::FieldType tipo = m.empty() ? f->type : m.front()->tipoPrecedente;
        const int misura = m.empty() ? f->size : m.front()->misuraPrecedente;
        EXPECT_EQ(db::fieldTypeName(c.tipo), db::fieldTypeName(tipo));
        EXPECT_EQ(c.misura, misura);
    }
    for (const CampoModificato &c : storia.modificati) {
        SCOPED_TRACE((c.versione + QLatin1Char(' ') + c.tabella + QLatin1Char(' ') + c.campo).toStdString());
        EXPECT_TRUE(gate.count(c.versione));
        const auto f = definizione(c.tabella, c.campo);
        ASSERT_TRUE(f || storia.oltre.count({c.tabella, c.campo}));
        if (f && modifiche(c.tabella, c.campo).back() == &c)
            EXPECT_FALSE(f->type == c.tipoPrecedente && f->size == c.misuraPrecedente);  // a change that changes nothing
    }
}

class SchemaPrecedenteTest : public AmbienteAggiornamenti {};

TEST_F(SchemaPrecedenteTest, TheTranscribedListsAgreeWithTheProgramsLayout)
{
    std::set<QString> gatePratica = Gate(PassiPratica());
    gatePratica.insert(QLatin1String(VersioneCorrente));  // the widening before the stamp
    ControllaListe(StoriaPratica(), gatePratica, NuovaCartella());
    ControllaListe(StoriaArchivi(), Gate(PassiArchivi()), CartellaArchiviCondivisi());
}

TEST_F(SchemaPrecedenteTest, ADocumentBroughtBackDiffersFromANewOneExactlyByTheListsKeepingItsRows)
{
    const QString nuova = NuovaCartella();
    db::Database::openFolder(nuova)->checkpoint();
    for (const char *v : {"8.01r", "8.01o", "8.01m", "6.02e", "4.01", "3.02e"}) {
        const QString versione = QLatin1String(v);
        SCOPED_TRACE(v);
        const QString cartella = percorso(QStringLiteral("alla ") + versione);
        QDir().mkpath(cartella);
        ASSERT_TRUE(QFile::copy(QDir(nuova).filePath(db::Database::kFileName), QDir(cartella).filePath(db::Database::kFileName)));
        // a measure's copy of the project in a sub-folder goes back with it
        const QString copia = QDir(cartella).filePath(QStringLiteral("M1"));
        db::Database::copyTable(*db::Database::openFolder(cartella), QStringLiteral("DATI"),
                                *db::Database::openFolder(copia, db::Database::Mode::Create));
        RiportaPraticaAllaVersione(cartella, versione);
        QStringList differenze = DifferenzeSchema(cartella, nuova);
        differenze.sort();
        EXPECT_EQ(differenze, DifferenzeAttese(nuova, versione, StoriaPratica()));
        EXPECT_EQ(LeggiVersionePratica(cartella), VersionePrecedente(versione, QStringLiteral("4.01")) ? QStringLiteral("3.02c") : versione);
        EXPECT_EQ(LeggiVersionePratica(copia), LeggiVersionePratica(cartella));
        const db::DatabasePtr vecchia = db::Database::openFolder(cartella), n = db::Database::openFolder(nuova);
        for (const QString &t : vecchia->tables())
            EXPECT_EQ(vecchia->rowCount(t), n->rowCount(t)) << t.toStdString();
        // before the measure tree the measures were ordered by their key alone
        const std::vector<db::IndexDef> indici = vecchia->indexDefs(QStringLiteral("RACCOMANDAZIONI"));
        ASSERT_FALSE(indici.empty());
        EXPECT_TRUE(indici.front().primary);
        EXPECT_EQ(indici.front().fields,
                  VersionePrecedente(versione, QStringLiteral("6.02b")) ? QStringLiteral("IDUNICO") : QStringLiteral("PADRE;ORDINE;IDUNICO"));
    }
}

TEST_F(SchemaPrecedenteTest, ArchivesBroughtBackDifferFromNewOnesExactlyByTheLists)
{
    const QString nuove = CartellaArchiviCondivisi();
    CreaArchivi();
    os::ProgramSettings s = os::programSettings();
    s.SystemPath2015 = percorso(QStringLiteral("vecchi"));
    os::setProgramSettings(s);
    const QString vecchie = CreaArchivi();
    for (const char *v : {"8.01d", "6.01e", "5.02b"}) {
        SCOPED_TRACE(v);
        RiportaArchiviAllaVersione(vecchie, QLatin1String(v));
        QStringList differenze = DifferenzeSchema(vecchie, nuove);
        differenze.sort();
        EXPECT_EQ(differenze, DifferenzeAttese(nuove, QLatin1String(v), StoriaArchivi()));
        EXPECT_EQ(LeggiVersioneArchivi(), QLatin1String(v));
    }
}

} // namespace
