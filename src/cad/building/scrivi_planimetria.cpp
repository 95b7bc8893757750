/*
 * Replaces everything a plan sheet has written in the project's EDIFICIO, ELEMENTI and
 * ILLUMINAZIONE with what its PLANIMETRIE rows say now, inside one transaction. Lighting data is
 * remembered by plan room before the old rows go, then rooms are written with their floors and
 * ceilings, then walls, then openings, and finally the elements are numbered and the wall areas
 * made net of their openings. Each step leaves keys in maps that the next ones read, so the order
 * is fixed. Items chosen from the shared archives are copied into the project as the elements that
 * use them are written.
 */
#include "cad/building/scrivi_planimetria.h"

#include "cad/building/elementi.h"
#include "cad/building/righe_planimetria.h"
#include "archives/envelope/common/copia_in_progetto.h"
#include "cad/building/scelta_struttura.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "project/items/codici.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace cad {

namespace {

// A value as a BCD field of two decimals keeps it.
double due(double v) { return std::round(v * 100) / 100; }

// Indexed by the tipo_voce value. Slot 0 is empty, which is why the constructor counts from 1.
constexpr const char *kTabelleVoce[] = {"", "STRUTTUREV", "STRUTTUREH", "INFISSI", "PONTITERMICI"};

// What an ELEMENTI row keeps for the numbering and the net areas.
struct ElementoScritto {
    // The IDUNICO the table gave the row when it was posted; it identifies the row in the later
    // updates.
    qint64 IDUNICO = 0;
    // TIPO is 3 for a wall structure, 4 for a floor, 5 for a window, 6 for a thermal bridge, and
    // stays 0 for a code of another family. IDPARETE 0 means no wall group.
    int TIPO = 0, IDPARETE = 0;
    // True for the wall that opened the group, whose area is reduced by the other members.
    bool Principale = false;
    // Their product is the area to take off the wall. Structures keep the area in DIMENSIONE with
    // ALTEZZA 1, windows keep width and height, and thermal bridges keep 0 in both and so take
    // nothing off.
    double DIMENSIONE = 0, ALTEZZA = 0;
};

// One object serves one export: the maps, the list of written elements and the counts start empty
// and are not cleared, so Esegui is to be called once.
class ScritturaPlanimetria {
public:
    ScritturaPlanimetria(db::DatabasePtr pratica, db::DatabasePtr archivi, int idTavola, int idZona,
                         const MisureDisegno &misure)
        : pratica_(std::move(pratica)), archivi_(std::move(archivi)), tavola_(idTavola), zona_(idZona),
          misure_(misure), elementi_(pratica_, QStringLiteral("ELEMENTI"))
    {
        elementi_.open();
        // A table the project lacks leaves its slot null. The users of voci_ test for that before
        // they search.
        for (int k = 1; k <= 4; ++k)
            if (pratica_->tableExists(QLatin1String(kTabelleVoce[k]))) {
                voci_[std::size_t(k)] = std::make_unique<db::Table>(pratica_, QLatin1String(kTabelleVoce[k]));
                // findKey searches by the current index, so this one is what makes the lookups by
                // item code work.
                voci_[std::size_t(k)]->setIndexName(QStringLiteral("CodiceIndex"));
                voci_[std::size_t(k)]->open();
            }
    }

    EsitoScritturaPlanimetria Esegui();

private:
    void ricordaIlluminazione();
    void elimina();
    void scriviVani(const std::vector<RigaPlanimetria> &righe);
    void scriviSolai(const RigaPlanimetria &vano, const std::vector<RigaPlanimetria> &righe, qint64 chiaveVano);
    void scriviElementiDi(const RigaPlanimetria &r, qint64 chiaveVano);
    // With `gruppo` above 0 the element joins that wall group, with 0 the group of its host wall
    // is looked up. `altezza` above 0 replaces the row's height, `tipoSolaio` counts for floors
    // alone, and `principale` opens a new group.
    qint64 ScriviElemento(const RigaPlanimetria &r, qint64 chiaveVano, int gruppo, double altezza,
                          const QString &tipoSolaio, const QString &codice, bool principale);
    // The project's code of the item, copied from the archives first when needed.
    QString CopiaStrutturaInPratica(const QString &codicePrefissato, int tipo);
    // A value of the project (the zone's key bound), `mancante` when it has none.
    double valoreProgetto(const QString &sql, double mancante) const;
    void numeraERiduci();

    // The element's length, the room's area as the drawing has them, when the row's, to the
    // centimetre, is that one; a combined room's is its parts' together.
    double lunghezza(const RigaPlanimetria &r) const { return misura(misure_.Lunghezze, r.IDENTITA, r.LUNGHEZZA); }
    // For a combined room the areas of the parts named in IDVANIFITTIZI are added up; one part
    // unknown to the drawing is enough to fall back on the row's own area, since a partial sum
    // would be wrong.
    double area(const RigaPlanimetria &r) const
    {
        if (r.IDVANIFITTIZI.isEmpty())
            return misura(misure_.Aree, r.IDENTITA, r.SUPERFICIENETTA);
        double somma = 0;
        for (const QString &parte : r.IDVANIFITTIZI.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const auto a = misure_.Aree.find(parte.toInt());
            if (a == misure_.Aree.end())
                return r.SUPERFICIENETTA;
            somma += a->second;
        }
        // The sum goes through the same tolerance test as a plain room, by way of a map with this
        // single entry.
        return misura({{r.IDENTITA, somma}}, r.IDENTITA, r.SUPERFICIENETTA);
    }
    // Gives back the decimals the row lost by rounding. With 12.3456 in the drawing and 12.35 in
    // the row the gap is 0.0044 and 12.3456 is used; a row of 12.50 no longer matches and its own
    // value stands. The tiny addition admits a gap of exactly half a centimetre despite
    // floating-point error.
    static double misura(const std::map<int, double> &disegno, int identita, double riga)
    {
        const auto d = disegno.find(identita);
        return d != disegno.end() && std::abs(d->second - riga) <= 0.005 + 1e-9 ? d->second : riga;
    }

    // Must stay declared before elementi_: members are initialised in this order, and elementi_ is
    // built from pratica_ after the constructor's argument has been moved from.
    db::DatabasePtr pratica_, archivi_;
    int tavola_, zona_;
    // A reference, so the caller's measures must outlive this object.
    const MisureDisegno &misure_;
    db::Table elementi_;
    std::array<std::unique_ptr<db::Table>, 5> voci_;
    std::map<int, qint64> mappaVani_;          // plan room IDENTITA -> EDIFICIO IDUNICO
    std::map<int, int> gruppiPareti_;          // host wall IDENTITA -> its wall group
    // The last group number given out, continued from the highest one left in ELEMENTI.
    int ultimoGruppo_ = 0;
    std::vector<ElementoScritto> scritti_;
    QHash<QString, QString> codiciCopiati_;    // prefixed code -> project code
    std::map<int, std::vector<std::pair<QString, QVariant>>> illuminazione_;  // by room IDENTITA
    EsitoScritturaPlanimetria esito_;
};

// Rooms get a new IDUNICO at each export, so the lighting values are filed under the plan room's
// IDENTITA, reached from IDVANO through EDIFICIO's IDUNICOCAD. It has to run before elimina, which
// deletes both tables' rows.
void ScritturaPlanimetria::ricordaIlluminazione()
{
    std::map<qint64, int> identita;
    db::Query vani(pratica_, QStringLiteral("SELECT IDUNICO, IDUNICOCAD FROM EDIFICIO WHERE ID_TAVOLA = ?1 AND TIPO = 2"));
    vani.bind(1, tavola_);
    // A room with no IDUNICOCAD cannot be matched to a plan room, so its lighting values are not
    // carried over.
    for (vani.open(); !vani.eof(); vani.next())
        if (!vani.field(QStringLiteral("IDUNICOCAD")).isNull())
            identita[vani.field(QStringLiteral("IDUNICO")).asInteger()] = int(vani.field(QStringLiteral("IDUNICOCAD")).asInteger());
    db::Query luci(pratica_, QStringLiteral("SELECT * FROM ILLUMINAZIONE WHERE ID_TAVOLA = ?1 ORDER BY IDUNICO"));
    luci.bind(1, tavola_);
    for (luci.open(); !luci.eof(); luci.next()) {
        const auto v = identita.find(luci.field(QStringLiteral("IDVANO")).asInteger());
        // When a room has several lighting rows the one with the lowest IDUNICO is kept, as the
        // query is ordered by it.
        if (v == identita.end() || illuminazione_.count(v->second))
            continue;
        auto &valori = illuminazione_[v->second];
        // The key and the two links are left out because scriviVani gives the new row its own; the
        // other columns are taken whatever they are, so a column added to the table is carried
        // over too.
        for (const db::FieldDef &f : luci.result().fieldDefs())
            if (f.name.compare(QLatin1String("IDUNICO"), Qt::CaseInsensitive) != 0
                && f.name.compare(QLatin1String("IDVANO"), Qt::CaseInsensitive) != 0
                && f.name.compare(QLatin1String("ID_TAVOLA"), Qt::CaseInsensitive) != 0)
                valori.emplace_back(f.name, luci.field(f.name).value());
    }
}

// Deletes by ID_TAVOLA, so the rows of the other sheets stay, as do the items earlier exports
// copied into the project's archives.
void ScritturaPlanimetria::elimina()
{
    for (const char *tabella : {"EDIFICIO", "ELEMENTI", "ILLUMINAZIONE"}) {
        db::Query q(pratica_, QStringLiteral("DELETE FROM %1 WHERE ID_TAVOLA = ?1").arg(QLatin1String(tabella)));
        q.bind(1, tavola_);
        q.exec();
    }
    // elementi_ was opened by the constructor, before these rows were deleted behind it by
    // queries.
    elementi_.refresh();
}

// The commit comes after the last step, and Riuscita is set only after the commit. An exception
// from any step leaves before both and is turned into an error text by ScriviPlanimetriaInPratica.
EsitoScritturaPlanimetria ScritturaPlanimetria::Esegui()
{
    db::Database::Transaction transazione(*pratica_);
    ricordaIlluminazione();
    elimina();
    // Read after the deletion and over every sheet, so that new groups do not collide with those
    // of other sheets: with 7 as the highest, the first wall written gets 8.
    db::Query massimo(pratica_, QStringLiteral("SELECT MAX(IDPARETE) AS ULTIMO FROM ELEMENTI"));
    massimo.open();
    ultimoGruppo_ = massimo.eof() ? 0 : int(massimo.field(QStringLiteral("ULTIMO")).asInteger());

    const std::vector<RigaPlanimetria> righe = LeggiRighePlanimetria(*pratica_, QStringLiteral("PLANIMETRIE"), tavola_);
    // Fills mappaVani_, without which the loop below would find no room for any element.
    scriviVani(righe);
    // Walls first: an opening joins its host wall's group whatever the order of the rows.
    for (int passo = 0; passo < 2; ++passo)
        for (const RigaPlanimetria &r : righe) {
            // Rows with PADRE 0 are not elements of a room, and fictitious rows write nothing.
            // Pass 0 takes the walls and pass 1 the rest.
            if (r.PADRE == 0 || r.ENTITAFITTIZIA || r.Muro() != (passo == 0))
                continue;
            const auto vano = mappaVani_.find(r.PADRE);
            if (vano != mappaVani_.end())  // an element of no exported room has nowhere to go
                scriviElementiDi(r, vano->second);
        }
    numeraERiduci();
    transazione.commit();
    esito_.Riuscita = true;
    return esito_;
}

// Writes for each real room its EDIFICIO row, its lighting row and its floors and ceilings, in
// that order, since the last two need the key of the first.
void ScritturaPlanimetria::scriviVani(const std::vector<RigaPlanimetria> &righe)
{
    db::Table edificio(pratica_, QStringLiteral("EDIFICIO"));
    db::Table luci(pratica_, QStringLiteral("ILLUMINAZIONE"));
    edificio.open();
    luci.open();
    for (const RigaPlanimetria &v : righe) {
        if (v.PADRE != 0 || v.TIPO != tipo_riga::Vano || v.ENTITAFITTIZIA)
            continue;
        edificio.append();
        edificio.field(QStringLiteral("PADRE")).setInteger(zona_);
        edificio.field(QStringLiteral("TIPO")).setInteger(2);
        edificio.field(QStringLiteral("ICONA")).setInteger(2);
        edificio.field(QStringLiteral("ID_TAVOLA")).setInteger(tavola_);
        edificio.field(QStringLiteral("DESCRIZIONEBREVE")).setString(v.DESCRIZIONE.left(40));
        edificio.field(QStringLiteral("SUPERFICIENETTA")).setDouble(v.SUPERFICIENETTA);
        edificio.field(QStringLiteral("ALTEZZAMEDIA")).setDouble(v.ALTEZZA);
        // The room's net volume is known already: its height times its area as the drawing has it.
        edificio.field(QStringLiteral("VOLUMENETTO")).setDouble(due(v.ALTEZZA * area(v)));
        // The plan room it comes from: the next export finds its lighting data by it.
        edificio.field(QStringLiteral("IDUNICOCAD")).setInteger(v.IDENTITA);
        edificio.post();
        // The key is read once the row is posted, and ORDINE, which repeats it, therefore needs a
        // second edit.
        const qint64 chiave = edificio.field(QStringLiteral("IDUNICO")).asInteger();
        edificio.edit();
        edificio.field(QStringLiteral("ORDINE")).setInteger(chiave);
        edificio.post();
        mappaVani_[v.IDENTITA] = chiave;
        ++esito_.Vani;

        luci.append();
        // The remembered values go in first and the links to the new room after them. A room
        // without earlier data gets a row with the links alone.
        if (const auto p = illuminazione_.find(v.IDENTITA); p != illuminazione_.end())
            for (const auto &[campo, valore] : p->second)
                luci.field(campo).setValue(valore);
        luci.field(QStringLiteral("IDVANO")).setInteger(chiave);
        luci.field(QStringLiteral("ID_TAVOLA")).setInteger(tavola_);
        luci.post();

        scriviSolai(v, righe, chiave);
    }
}

// The floors and ceilings of a room come from its parts: the rooms named in IDVANIFITTIZI for a
// combined one, otherwise the room itself. A room with either boundary marked kConfineVanoUnito
// and no parts of its own gets none here.
void ScritturaPlanimetria::scriviSolai(const RigaPlanimetria &vano, const std::vector<RigaPlanimetria> &righe,
                                       qint64 chiaveVano)
{
    std::vector<int> parti;
    if (!vano.IDVANIFITTIZI.isEmpty()) {
        for (const QString &p : vano.IDVANIFITTIZI.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            parti.push_back(p.trimmed().toInt());
    } else if (vano.CONFINEINF != kConfineVanoUnito && vano.CONFINESUP != kConfineVanoUnito) {
        parti.push_back(vano.IDENTITA);
    }
    // The first part actually found. Later parts are compared with it and not with each other.
    const RigaPlanimetria *prima = nullptr;
    // The first part's floor and ceiling elements: a second part of the same boundary and
    // structure adds its area to them.
    struct Solaio {
        // 0 while the first part has written no such element, for example when its floor lies on
        // the ground; later parts then write their own.
        qint64 chiave = 0;
        double area = 0;
    } pavimento, soffitto;
    for (int id : parti) {
        const RigaPlanimetria *parte = nullptr;
        for (const RigaPlanimetria &r : righe)
            if (r.PADRE == 0 && r.IDENTITA == id)
                parte = &r;
        // An IDENTITA that matches no row is skipped, and the next part found takes the role of
        // the first.
        if (!parte)
            continue;
        const bool primaParte = !prima;
        if (primaParte)
            prima = parte;
        // Writes a new element or enlarges the first part's. With parts of 20, 10 and 5 square
        // metres, where just the third differs in boundary or structure, the result is one element
        // of 30 and one of 5. A fourth part like the third would get an element of its own.
        const auto solaio = [&](Solaio &s, bool nuovo, const QString &tipo, const QString &codice) {
            if (nuovo) {
                const qint64 k = ScriviElemento(*parte, chiaveVano, 0, 0, tipo,
                                                CopiaStrutturaInPratica(codice, tipo_voce::StruttureH), false);
                if (primaParte)
                    s = {k, due(parte->SUPERFICIENETTA)};
                return;
            }
            s.area += due(parte->SUPERFICIENETTA);
            // The new total goes straight to the row. The copy in scritti_ keeps the first part's
            // area, which does no harm because numeraERiduci reads areas just from elements in a
            // wall group, and floors have none.
            db::Query q(pratica_, QStringLiteral("UPDATE ELEMENTI SET DIMENSIONE = ?1 WHERE IDUNICO = ?2"));
            q.bind(1, s.area);
            q.bind(2, s.chiave);
            q.exec();
        };
        // A floor on the ground produces no element; the flag in the result tells the caller about
        // it.
        if (parte->CONFINEINF == confine::SuTerreno)
            esito_.Terreno = true;
        else
            solaio(pavimento,
                   primaParte || parte->CONFINEINF != prima->CONFINEINF || parte->SOLAIOINF != prima->SOLAIOINF
                       || pavimento.chiave == 0,
                   parte->CONFINEINF == confine::InternoZona ? QStringLiteral("5") : QStringLiteral("1"), parte->SOLAIOINF);
        // Ceilings are type 3 towards the outside, 5 inside the zone and 2 otherwise, while the
        // floors above are 5 inside the zone and 1 otherwise.
        solaio(soffitto,
               primaParte || parte->CONFINESUP != prima->CONFINESUP || parte->SOLAIOSUP != prima->SOLAIOSUP
                   || soffitto.chiave == 0,
               parte->CONFINESUP == confine::Esterno       ? QStringLiteral("3")
               : parte->CONFINESUP == confine::InternoZona ? QStringLiteral("5")
                                                           : QStringLiteral("2"),
               parte->SOLAIOSUP);
    }
}

// One plan row can become several elements: a wall and its thermal bridge, or a window with
// parapet, box and thermal bridge. Rows of other kinds write nothing.
void ScritturaPlanimetria::scriviElementiDi(const RigaPlanimetria &r, qint64 chiaveVano)
{
    if (r.Muro()) {
        const qint64 muro = ScriviElemento(r, chiaveVano, 0, 0, QString(),
                                           CopiaStrutturaInPratica(r.STRUTTURA, tipo_voce::StruttureV), true);
        if (!r.STRUTTURAPT.isEmpty()) {
            const QString ponte = CopiaStrutturaInPratica(r.STRUTTURAPT, tipo_voce::PontiTermici);
            // The wall has just opened its group, so the number is found through its key. Passing
            // it on puts the bridge in that group and also makes ScriviElemento take the bridge's
            // length from the wall's dimensions instead of a window's perimeter.
            int gruppo = 0;
            for (const ElementoScritto &e : scritti_)
                if (e.IDUNICO == muro)
                    gruppo = e.IDPARETE;
            ScriviElemento(r, chiaveVano, gruppo, 0, QString(), ponte, false);
        }
        return;
    }
    if (r.TIPO == tipo_riga::Porta) {
        ScriviElemento(r, chiaveVano, 0, 0, QString(), CopiaStrutturaInPratica(r.STRUTTURA, tipo_voce::StruttureV), false);
        return;
    }
    if (r.TIPO != tipo_riga::Finestra)
        return;
    ScriviElemento(r, chiaveVano, 0, 0, QString(), CopiaStrutturaInPratica(r.STRUTTURA, tipo_voce::Infissi), false);
    // A code of six characters or fewer names no structure ("ARC." and two characters at most).
    if (r.STRUTTURAPARA.size() > 6)
        ScriviElemento(r, chiaveVano, 0, r.ALTEZZAPARA, QString(),
                       CopiaStrutturaInPratica(r.STRUTTURAPARA, tipo_voce::StruttureV), false);
    // As for the parapet, the box's own height is passed in place of the window's, while its
    // length is still the window's.
    if (r.STRUTTURACASSO.size() > 6)
        ScriviElemento(r, chiaveVano, 0, r.ALTEZZACASSO, QString(),
                       CopiaStrutturaInPratica(r.STRUTTURACASSO, tipo_voce::StruttureV), false);
    if (!r.STRUTTURAPT.isEmpty())
        ScriviElemento(r, chiaveVano, 0, 0, QString(), CopiaStrutturaInPratica(r.STRUTTURAPT, tipo_voce::PontiTermici),
                       false);
}

// Appends one ELEMENTI row and answers its key. The first three letters of the project code decide
// which fields are filled and how the size is worked out. A code of no known family still gives a
// row, but without TIPO, DIMENSIONE and ALTEZZA.
qint64 ScritturaPlanimetria::ScriviElemento(const RigaPlanimetria &r, qint64 chiaveVano, int gruppo, double altezza,
                                            const QString &tipoSolaio, const QString &codice, bool principale)
{
    const QString famiglia = codice.left(3);
    const bool str = famiglia == QLatin1String("STR"), sol = famiglia == QLatin1String("SOL"),
               inf = famiglia == QLatin1String("INF"), ptr = famiglia == QLatin1String("PTR");
    db::Table &t = elementi_;
    const auto campo = [&t](const char *nome) { return t.field(QLatin1String(nome)); };
    t.append();
    campo("ID_TAVOLA").setInteger(tavola_);
    campo("ID_ENTITA").setInteger(r.IDENTITA);
    campo("IDVANO").setInteger(chiaveVano);
    campo("CODICESTRUTTURA").setString(codice.left(15));
    QString descrizione;
    // The plan row and the code's family together choose the text: a wall row with a code that is
    // not STR is its thermal bridge, and a window row with an STR code is its parapet or box.
    switch (r.TIPO) {
    case tipo_riga::MuroEsterno: descrizione = str ? QStringLiteral("Parete esterna") : QStringLiteral("Ponte termico"); break;
    case tipo_riga::MuroNonRiscaldato: descrizione = str ? QStringLiteral("Parete divisoria") : QStringLiteral("Ponte termico"); break;
    case tipo_riga::Tramezza: descrizione = str ? QStringLiteral("Tramezzatura") : QStringLiteral("Ponte termico"); break;
    case tipo_riga::Porta: descrizione = QStringLiteral("Porta"); break;
    case tipo_riga::Finestra:
        descrizione = inf ? QStringLiteral("Componente finestrato") : str ? QStringLiteral("Parete") : QStringLiteral("Ponte termico");
        break;
    case tipo_riga::Vano: descrizione = QStringLiteral("Solaio"); break;
    default: break;
    }
    campo("DESCRIZIONE").setString(descrizione);
    campo("ISMAINSTRU").setBool(principale);

    ElementoScritto e;
    e.Principale = principale;
    // Group by precedence: a new number for a main wall, the one passed in, then that of the host
    // wall named by IDPARETE. If none applies the field is left unset and the element is not
    // deducted from any wall.
    if (r.TIPO != tipo_riga::Vano) {
        int g = 0;
        if (principale)
            g = ++ultimoGruppo_;
        else if (gruppo > 0)
            g = gruppo;
        else if (const auto p = gruppiPareti_.find(r.IDPARETE); p != gruppiPareti_.end())
            g = p->second;
        // Openings look their host up by this key in the second pass of Esegui.
        if (principale)
            gruppiPareti_[r.IDENTITA] = g;
        if (g > 0) {
            campo("IDPARETE").setInteger(g);
            e.IDPARETE = g;
        }
    }

    const double l = lunghezza(r);
    if (str || sol) {
        // The length the area comes from, as far as the field keeps it.
        campo("LUNGHEZZAPARETECOMPLESSA").setDouble(l);
        // DIMENSIONE already holds the area, so a height of 1 keeps the product used by
        // numeraERiduci equal to it.
        e.ALTEZZA = 1.0;
        if (altezza > 0) {
            campo("ALTEZZAPARETECOMPLESSA").setDouble(altezza);
            // A parapet 0.90 high under a window 1.20 long gives 1.08.
            e.DIMENSIONE = due(l * altezza);
        } else {
            campo("ALTEZZAPARETECOMPLESSA").setDouble(r.ALTEZZA);
            e.DIMENSIONE = str ? due(r.ALTEZZA * l) : due(r.SUPERFICIENETTA);
        }
    } else if (inf) {
        // Windows keep width and height apart and take both from the row, not from the drawing.
        e.DIMENSIONE = due(r.LUNGHEZZA);
        e.ALTEZZA = due(r.ALTEZZA);
    } else if (ptr) {
        // Group 0 means the bridge of an opening, which runs around it: 1.20 by 1.40 gives 5.20. A
        // wall's bridge is as long as the wall, as high as the wall, or LUNGHEZZAPT when
        // DIMENSIONEPT names neither direction.
        const double lunghezza = gruppo == 0 ? 2 * r.ALTEZZA + 2 * r.LUNGHEZZA
                                 : r.DIMENSIONEPT == QLatin1String("Orizzontale") ? r.LUNGHEZZA
                                 : r.DIMENSIONEPT == QLatin1String("Verticale")   ? r.ALTEZZA
                                                                                  : r.LUNGHEZZAPT;
        campo("LUNGHEZZAPONTE").setDouble(lunghezza);
        campo("LUNGHEZZAPARETECOMPLESSA").setDouble(lunghezza);
        campo("ALTEZZAPARETECOMPLESSA").setDouble(0);
    }
    if (str || sol || inf) {
        campo("DIMENSIONE").setDouble(e.DIMENSIONE);
        campo("ALTEZZA").setDouble(e.ALTEZZA);
    }

    for (const char *uno : {"TERRENOASSET", "CENED_FT", "CENED_FPT", "CENED_TIPO_ELEMENTO", "PONTITERMICIPERC"})
        campo(uno).setString(QStringLiteral("1"));
    campo("DIMENSIONEFORMULA").setString(QString());
    campo("COEFFICIENTEESPOSIZIONE").setDouble(1.0);
    campo("COEFFICIENTEASSORBIMENTOSOLARE").setDouble(0.3);
    campo("FATTOREOMBREGGIATURA").setDouble(1.0);

    // For an opening in a dividing wall a boundary of 0 or more is stored in CONFINE; in the other
    // cases the same number is turned into an orientation by NomeSettore or marks an inner wall.
    const bool versoZona = r.Apertura() && r.DIVISORIA && r.Confine() >= 0;
    if (str) {
        e.TIPO = 3;
        campo("TIPO").setInteger(3);
        campo("TILT").setInteger(90);
        if (r.TIPO == tipo_riga::MuroNonRiscaldato || versoZona) {
            campo("PARETEINTERNA").setBool(true);
            campo("CONFINE").setInteger(r.Confine());
        } else {
            campo("PARETEINTERNA").setBool(false);
            const bool interna = r.TIPO == tipo_riga::Tramezza || (r.Apertura() && r.Confine() == kConfineParetInterna);
            campo("ORIENTAMENTO").setString(interna ? QStringLiteral("Parete Interna") : NomeSettore(r.Confine()));
        }
    } else if (sol) {
        e.TIPO = 4;
        campo("TIPO").setInteger(4);
        campo("TILT").setInteger(0);
        campo("TIPOSOLAIO").setString(tipoSolaio);
        // Type 1 borders through the floor side and type 2 through the ceiling side. Types 3 and 5
        // get -1, so they store no CONFINE, and neither does a negative boundary.
        const int confine = tipoSolaio == QLatin1String("1") ? r.CONFINEINF : tipoSolaio == QLatin1String("2") ? r.CONFINESUP : -1;
        const bool zona = (tipoSolaio == QLatin1String("1") || tipoSolaio == QLatin1String("2")) && confine >= 0;
        campo("PARETEINTERNA").setBool(zona);
        if (zona)
            campo("CONFINE").setInteger(confine);
    } else if (inf) {
        e.TIPO = 5;
        campo("TIPO").setInteger(5);
        campo("TILT").setInteger(90);
        if (r.TIPO == tipo_riga::Finestra && versoZona) {
            campo("PARETEINTERNA").setBool(true);
            campo("CONFINE").setInteger(r.Confine());
        } else {
            campo("PARETEINTERNA").setBool(false);
            campo("ORIENTAMENTO").setString(r.Confine() == kConfineParetInterna ? QStringLiteral("Parete interna")
                                                                                : NomeSettore(r.Confine()));
        }
    } else if (ptr) {
        e.TIPO = 6;
        campo("TIPO").setInteger(6);
        const bool zona = r.TIPO == tipo_riga::Finestra && versoZona;
        campo("PARETEINTERNA").setBool(zona);
        if (zona)
            campo("CONFINE").setInteger(r.Confine());
        // The formula fields are copied from the project's own item, which is why
        // CopiaStrutturaInPratica must have run for this code first. Without the table or the item
        // they are left unset, and columns missing from the item table are skipped.
        if (db::Table *ponti = voci_[tipo_voce::PontiTermici].get(); ponti && ponti->findKey({codice})) {
            for (const char *f : {"FORMULAPT", "FORMULAPTDESC", "FORMULAPTVAR1", "FORMULAPTVAR2", "FORMULAPTVAR3",
                                  "VALIDITAPTDESC", "VALIDITAPT1", "VALIDITAPT2", "VALIDITAPT3", "PTVALIDO",
                                  "TIPOBTNCLICKPTVAR1", "TIPOBTNCLICKPTVAR2", "TIPOBTNCLICKPTVAR3"})
                if (ponti->findField(QLatin1String(f)))
                    campo(f).setValue(ponti->field(QLatin1String(f)).value());
            for (const char *f : {"DESCPTVAR1", "DESCPTVAR2", "DESCPTVAR3", "UMPTVAR1", "UMPTVAR2", "UMPTVAR3"})
                if (ponti->findField(QLatin1String(f)))
                    campo(f).setString(QLatin1Char(' ') + ponti->field(QLatin1String(f)).asString());
        }
    }
    // Posted twice because ORDINE starts out as the row's own key. numeraERiduci later renumbers
    // floors and wall groups; the other elements keep this value.
    t.post();
    e.IDUNICO = campo("IDUNICO").asInteger();
    t.edit();
    campo("ORDINE").setInteger(e.IDUNICO);
    t.post();
    scritti_.push_back(e);
    ++esito_.Elementi;
    return e.IDUNICO;
}

// The zone's key is bound only when the statement has a parameter, so the same function also
// serves the queries on DATI. No row and a NULL both give `mancante`.
double ScritturaPlanimetria::valoreProgetto(const QString &sql, double mancante) const
{
    db::Query q(pratica_, sql);
    if (sql.contains(QLatin1Char('?')))
        q.bind(1, zona_);
    db::Table &r = q.open();
    return r.eof() || r.field(0).isNull() ? mancante : r.field(0).asDouble();
}

// Drops the four-character prefix, so "ARC.STR.0012" asks for "STR.0012". The answer can be a
// different code when the project already uses that one for an item with another description.
QString ScritturaPlanimetria::CopiaStrutturaInPratica(const QString &codicePrefissato, int tipo)
{
    const QString codice = codicePrefissato.mid(4);
    if (const auto c = codiciCopiati_.find(codicePrefissato); c != codiciCopiati_.end())
        return *c;
    db::Table *progetto = voci_[std::size_t(tipo)].get();
    // A project item, an absent archive or a table missing on either side needs no copy or allows
    // none: the bare code is answered as it is.
    if (!progetto || codicePrefissato.left(4) != QLatin1String(kPrefissoArchivio) || !archivi_
        || !archivi_->tableExists(QLatin1String(kTabelleVoce[tipo])))
        return codice;
    db::Table archivio(archivi_, QLatin1String(kTabelleVoce[tipo]));
    archivio.open();
    if (!archivio.locate(QStringLiteral("CODICE"), codice))
        return codice;
    const QString descrizione = archivio.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
    QString nuovo = codice;
    if (progetto->findKey({codice})) {
        // Same code and same description count as the same item, so the project's is used and not
        // overwritten.
        if (progetto->field(QStringLiteral("DESCRIZIONEBREVE")).asString() == descrizione) {
            codiciCopiati_.insert(codicePrefissato, codice);
            return codice;
        }
        // The project holds another item under the code: the archive's comes under a new one,
        // unless an earlier export brought it already.
        db::Query stessa(pratica_, QStringLiteral("SELECT CODICE FROM %1 WHERE DESCRIZIONEBREVE = ?1 AND TIPO = 1 "
                                                  "AND SUBSTR(CODICE, 1, 4) = ?2 ORDER BY IDUNICO")
                                       .arg(QLatin1String(kTabelleVoce[tipo])));
        // The first four characters, such as "STR.", restrict the search to codes of the same
        // family; the oldest match by IDUNICO wins.
        stessa.bind(1, descrizione);
        stessa.bind(2, codice.left(4));
        stessa.open();
        if (!stessa.eof()) {
            nuovo = stessa.field(QStringLiteral("CODICE")).asString();
            codiciCopiati_.insert(codicePrefissato, nuovo);
            return nuovo;
        }
        nuovo = ProssimoCodiceLibero(*progetto, codice.left(4));
    }
    // As the main program brings an archive item into a project: a structure with its layers,
    // the project's surface conductance and the zone's design temperatures.
    if (tipo == tipo_voce::StruttureV || tipo == tipo_voce::StruttureH) {
        // A project without these values falls back on 0 for the conductance, 20 for the inside
        // temperature and 0 for the outside one.
        CondizioniStrutturaProgetto condizioni;
        condizioni.adduttanzaEsterna = valoreProgetto(QStringLiteral("SELECT ADDUTTANZAEXTSTRUTTURE FROM DATI"), 0);
        condizioni.temperaturaInterna = valoreProgetto(QStringLiteral("SELECT TEMPERATURAINTERNA FROM EDIFICIO WHERE IDUNICO = ?1"), 20);
        condizioni.temperaturaEsterna = valoreProgetto(QStringLiteral("SELECT TEMPERATURA FROM DATI"), 0);
        condizioni.codice = nuovo;
        // The archive table must still stand on the row that locate found, because that row is the
        // one copied.
        CopiaStrutturaInProgetto(archivio, pratica_, condizioni);
    } else {
        CopiaRecordArchivioInProgetto(archivio, *progetto,
                                      [&nuovo](db::Table &copia) { copia.field(QStringLiteral("CODICE")).setString(nuovo); });
    }
    // Remembered under the prefixed code, so later elements with the same choice get the same
    // project code without another search or copy.
    codiciCopiati_.insert(codicePrefissato, nuovo);
    return nuovo;
}

// Gives ORDINE first to the floors and then to each wall followed by its group, and reduces each
// main wall to its net area. With two floors and a wall with one window, the floors get 1 and 2,
// the wall 3 and the window 4.
void ScritturaPlanimetria::numeraERiduci()
{
    // Sorting comes before `gruppi` takes pointers into the vector; sorting or adding elements
    // later would make them point at the wrong ones or at nothing.
    std::sort(scritti_.begin(), scritti_.end(), [](const ElementoScritto &a, const ElementoScritto &b) { return a.IDUNICO < b.IDUNICO; });
    db::Query ordine(pratica_, QStringLiteral("UPDATE ELEMENTI SET ORDINE = ?1 WHERE IDUNICO = ?2"));
    const auto numera = [&ordine](qint64 chiave, int n) {
        ordine.bind(1, n);
        ordine.bind(2, chiave);
        ordine.exec();
    };
    int contatore = 1;
    std::vector<const ElementoScritto *> gruppi;
    std::set<int> raccolti;
    for (const ElementoScritto &e : scritti_) {
        if (e.TIPO == 4)
            numera(e.IDUNICO, contatore++);
        // The set lets each group in once, in the order in which its wall was written.
        if (e.TIPO == 3 && e.IDPARETE > 0 && e.Principale && raccolti.insert(e.IDPARETE).second)
            gruppi.push_back(&e);
    }
    db::Query netta(pratica_, QStringLiteral("UPDATE ELEMENTI SET DIMENSIONE = ?1 WHERE IDUNICO = ?2"));
    for (const ElementoScritto *principale : gruppi) {
        numera(principale->IDUNICO, contatore++);
        double aperture = 0;
        // A wall of 12.00 with a window of 1.20 by 1.40 and a parapet of 1.08 ends at 12.00 - 1.68
        // - 1.08 = 9.24. Thermal bridges are numbered here too but contribute 0.
        for (const ElementoScritto &e : scritti_)
            if (e.IDPARETE == principale->IDPARETE && e.IDUNICO != principale->IDUNICO) {
                aperture += e.DIMENSIONE * e.ALTEZZA;
                numera(e.IDUNICO, contatore++);
            }
        netta.bind(1, due(principale->DIMENSIONE - aperture));
        netta.bind(2, principale->IDUNICO);
        netta.exec();
    }
}

}  // namespace

EsitoScritturaPlanimetria ScriviPlanimetriaInPratica(const QString &cartellaLavoro, const QString &cartellaArchivi,
                                                     int idTavola, int idZona, const MisureDisegno &misure)
{
    try {
        db::DatabasePtr pratica = db::Database::openFolder(cartellaLavoro);
        db::DatabasePtr archivi;
        // The archives are optional: without them the pointer stays null and the codes are written
        // without copying any item.
        if (!cartellaArchivi.isEmpty() && db::Database::folderHasTable(cartellaArchivi, QStringLiteral("STRUTTUREV")))
            archivi = db::Database::openFolder(cartellaArchivi);
        ScritturaPlanimetria scrittura(pratica, archivi, idTavola, idZona, misure);
        return scrittura.Esegui();
    } catch (const db::Error &e) {
        // A fresh result carries just the error text, so the counts of an interrupted export do
        // not reach the caller. Exceptions other than db::Error pass through.
        EsitoScritturaPlanimetria esito;
        esito.Errore = e.message();
        return esito;
    }
}

}  // namespace cad
