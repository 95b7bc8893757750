/*
 * Carries a document folder through the small schema changes from 5.01a to 5.02r, one function per
 * step, with the folder path as the sole input and the tables on disk as the result. A working
 * step looks at the schema, adds, widens or creates what is lacking, and then fills the rows where
 * a starting value is needed. The test is often a field that the step itself adds, so a repeated
 * run finds it and leaves values edited since then alone. Where a starting value depends on older
 * data, the helpers at the top derive it from the row being written.
 */
#include "upgrades/document_steps/passi_pratica_502.h"

#include "upgrades/chain/campi_tabella.h"
#include "upgrades/chain/passi_comuni.h"
#include "upgrades/chain/passi_gemelli.h"
#include "upgrades/chain/passi_condizionati.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/schema/certificati.h"
#include "project/schema/tabelle_piccole.h"

#include <cmath>

namespace {

const QString kPlanimetrie = QStringLiteral("PLANIMETRIE");

// All the listed fields, of one type and size: the fields a "when" block resizes together.
ElencoCampi Tutti(std::initializer_list<const char *> nomi, const char *tipo, int misura)
{
    return Campi({{nomi, tipo, misura}});
}

// The field's stored value equals the code's value, at the field's own decimals.
bool Vale(db::Table &t, const char *campo, double valore)
{
    // The tolerance absorbs binary rounding, since decimals such as 0.76 have no exact double: a
    // stored 0.76 matches 0.76, while 0.761 is 0.001 away and does not.
    return std::abs(t.field(QLatin1String(campo)).asDouble() - valore) < 1e-9;
}

// The primary-energy factor of a generator: electricity by the project's conversion method,
// biomass and district heating their own factor, any other carrier 1.
double FattoreEnergiaPrimaria(db::Table &generatore, const QVariant &metodo, double fattoreElettrico)
{
    // The search text stops before the accented last letter, so the match does not depend on how
    // that letter is stored, and upper-casing makes it ignore case. This test comes first: an
    // electric carrier takes the electricity factor whatever TIPOGENERATORE says.
    if (generatore.field(QStringLiteral("COMBUSTIBILE")).asString().toUpper().contains(QLatin1String("ELETTRICIT")))
        return FattoreConversioneElettrica(metodo, fattoreElettrico);
    const QString tipo = generatore.field(QStringLiteral("TIPOGENERATORE")).asString().toUpper();
    // Both kinds keep their factor in the same field, TR_F_TEL: a biomass generator with 0.3 there
    // returns 0.3, while a methane boiler falls through to 1.
    if (tipo == QLatin1String("GENERATORE A BIOMASSA") || tipo == QLatin1String("TELERISCALDAMENTO"))
        return generatore.field(QStringLiteral("TR_F_TEL")).asDouble();
    return 1.0;
}

int TipoCollettore(db::Table &t)
{
    if (Vale(t, "ST_ETAPERDITEZERO", 0.76))
        return 4;
    if (Vale(t, "ST_ETAPERDITEZERO", 0.78))
        return 3;
    if (Vale(t, "ST_ETAPERDITEZERO", 0.9) && Vale(t, "ST_IAM", 1.0))
        return 2;
    return 1;
}

// The same backward lookup through a table of pairs: 0.035 gives 4, and a factor typed by hand
// such as 0.12 matches no pair and gives 1. The factors are all different, so the order of the
// pairs does not matter.
int TipoModulo(db::Table &t)
{
    const std::pair<double, int> codici[] = {{0.13, 2}, {0.06, 3}, {0.035, 4}, {0.105, 5}, {0.095, 6}};
    for (const auto &[valore, codice] : codici)
        if (Vale(t, "FV_FATTOREPOTENZA", valore))
            return codice;
    return 1;
}

// Here 0.75 gives 2, 0.8 gives 3 and anything else gives 1, so a row always leaves with a valid
// code.
int TipoVentilazione(db::Table &t)
{
    if (Vale(t, "FV_FATTOREEFFICIENZA", 0.75))
        return 2;
    if (Vale(t, "FV_FATTOREEFFICIENZA", 0.8))
        return 3;
    return 1;
}

} // namespace

void AggiornaPraticaVersione501a(const QString &cartella)
{
    AggiungiBooleanoSullaPrimaRiga(cartella, kDati, QStringLiteral("AUXWORE"), true);
    const QString rispondenza = QStringLiteral("RISPONDENZAUNI11300");
    // Tested by type and not by mere presence: once the field is a memo the condition fails, and a
    // second run does not convert it again.
    if (HaCampoDiTipo(cartella, kQuadroSicee, rispondenza, db::FieldType::String))
        CambiaTipoCampi(cartella, kQuadroSicee, {{rispondenza, QStringLiteral("ftMemo")}});
    // The size of COMBUSTIBILE decides for all five fields. After the step it is 100 and no longer
    // 30, which keeps the resize from being repeated.
    RidimensionaSeMisura(cartella, kQuadroSicee, QStringLiteral("COMBUSTIBILE"), 30,
                         Tutti({"COMBUSTIBILE", "COMBUSTIBILE_ACS", "TIPOEROGAZIONE", "TIPODISTRIBUZIONE", "TIPOREGOLAZIONE"},
                               "ftString", 100));
}

void AggiornaPraticaVersione501b(const QString &cartella)
{
    // No guard is needed in this step: fields already there are skipped, and no row is written, so
    // nothing entered by the user can be overwritten.
    AggiungiCampiMancanti(cartella, kEdificio,
                          Campi({{{"FABBENERGIALOCALE", "FABBENERGIALOCALEACQUA", "ENERGIA_ELE_FOTOVOLTAICO"}, "ftBCD", 2}}));
    AggiungiCampiMancanti(cartella, kDati, Campi({{{"Q_COMPLESSIVO", "QW_COMPLESSIVO"}, "ftBCD", 2}}));
    AggiungiCampiMancanti(cartella, kRaccomandazioni, Campi({{{"FILENAME"}, "ftString", 200}}));
}

void AggiornaPraticaVersione501c(const QString &cartella)
{
    const QString quote = QStringLiteral("QUOTE_FV_AUTOMATICHE");
    // Without this return a second run would write false over a choice made after the upgrade. It
    // also covers the GENERATORIPERZONA changes below.
    if (HaCampo(cartella, kGeneratore, quote))
        return;
    AggiungiCampiMancanti(cartella, kGeneratore, {{quote, QStringLiteral("ftBoolean")}});
    ScriviOgniRiga(cartella, kGeneratore, {}, [&](db::Table &t) { t.field(quote).setBool(false); });
    const QString perZona = QStringLiteral("GENERATORIPERZONA");
    AggiungiCampiMancanti(cartella, perZona, Campi({{{"LOOKDESCRIZIONE2"}, "ftString", 100}}));
    RidimensionaSeMisura(cartella, perZona, QStringLiteral("LOOKDESCRIZIONE"), 1,
                         Tutti({"LOOKDESCRIZIONE", "LOOKTIPOGENERATORE"}, "ftString", 100));
}

void AggiornaPraticaVersione501e(const QString &cartella)
{
    AggiungiBooleanoSullaPrimaRiga(cartella, kDati, QStringLiteral("RESISTENZAELETTRICA"), false);
}

void AggiornaPraticaVersione501f(const QString &cartella)
{
    // This is the last field the step adds to the table, and it answers for the whole set, the two
    // monthly series included.
    if (HaCampo(cartella, kGeneratore, QStringLiteral("PDC_PRES_SERVIZIO_RSC")))
        return;
    const QString sorgente = QStringLiteral("PDC_T_SORGFREDDA_"), pozzo = QStringLiteral("PDC_T_POZZOCALDO_H_");
    AggiungiCampiMancanti(cartella, kGeneratore,
                          Campi({{{"TEMPMENSILI_SORGENTE_FREDDA", "TEMPMENSILI_POZZO_CALDO"}, "ftBoolean"}})
                              .serieMensile(sorgente, QStringLiteral("ftBCD"), 2)
                              .serieMensile(pozzo, QStringLiteral("ftBCD"), 2)
                              .aggiungi(QStringLiteral("PDC_PRES_SERVIZIO_ACS"), QStringLiteral("ftBoolean"))
                              .aggiungi(QStringLiteral("PDC_PRES_SERVIZIO_RSC"), QStringLiteral("ftBoolean")));
    // The two series are built again without a type, only to obtain the names of the monthly
    // fields for the loops below; the prefixes are shared, so these names agree with the ones just
    // added.
    const ElencoCampi sorgenti = ElencoCampi().serieMensile(sorgente, {}), pozzi = ElencoCampi().serieMensile(pozzo, {});
    ScriviOgniRiga(cartella, kGeneratore, {}, [&](db::Table &t) {
        t.field(QStringLiteral("TEMPMENSILI_SORGENTE_FREDDA")).setBool(false);
        t.field(QStringLiteral("TEMPMENSILI_POZZO_CALDO")).setBool(false);
        // The months get a usable constant, 15 for the cold source and 20 for the hot well,
        // although both flags start at false.
        for (const CampoPasso &c : sorgenti.campi())
            t.field(c.nome).setDouble(15);
        for (const CampoPasso &c : pozzi.campi())
            t.field(c.nome).setDouble(20);
        t.field(QStringLiteral("PDC_PRES_SERVIZIO_ACS")).setBool(true);
        t.field(QStringLiteral("PDC_PRES_SERVIZIO_RSC")).setBool(false);
    });
    // Placed behind the guard at the top, so it runs only in the pass that adds the heat-pump
    // fields.
    EmissivitaVetriPredefinita(cartella);
}

void AggiornaPraticaVersione501g(const QString &cartella)
{
    // Comes before the guard, so a missing table is created even in a document whose generators
    // already have the field.
    CreaTabellaSeManca(cartella, QStringLiteral("VEAITACA"), schema::CreaTabellaVEAITACA);
    const QString aux = QStringLiteral("AUXSEMPREACCESI");
    if (HaCampo(cartella, kGeneratore, aux))
        return;
    AggiungiCampiMancanti(cartella, kGeneratore, {{aux, QStringLiteral("ftBoolean")}});
    ScriviOgniRiga(cartella, kGeneratore, {}, [&](db::Table &t) { t.field(aux).setBool(true); });
}

void AggiornaPraticaVersione502a(const QString &cartella)
{
    if (HaCampo(cartella, kGeneratore, QStringLiteral("PERCENTUALE_FR")))
        return;
    AggiungiCampiMancanti(cartella, kGeneratore, Campi({{{"FC_EPNR", "FC_EPR"}, "ftBCD", 3}, {{"PERCENTUALE_FR"}, "ftBCD", 2}}));
    // The conversion method and factor belong to the project, not to a generator, so they are read
    // once from the first row and the table is closed before the generators are written.
    db::Table dati(db::Database::openFolder(cartella), kDati);
    dati.open();
    dati.first();
    // Kept as a variant and handed on untouched, so that FattoreConversioneElettrica itself
    // interprets the method.
    const QVariant metodo = dati.field(QStringLiteral("METODOCONVERSIONEELETTRICA")).value();
    const double fattoreElettrico = dati.field(QStringLiteral("FATTORECONVERSIONEELETTRICA")).asDouble();
    dati.close();
    ScriviOgniRiga(cartella, kGeneratore, {}, [&](db::Table &t) {
        // The old single factor goes entirely to FC_EPNR and FC_EPR starts at 0: district heating
        // with TR_F_TEL 0.8 becomes 0.8 and 0, with PERCENTUALE_FR at 1.
        t.field(QStringLiteral("FC_EPNR")).setDouble(FattoreEnergiaPrimaria(t, metodo, fattoreElettrico));
        t.field(QStringLiteral("FC_EPR")).setDouble(0);
        t.field(QStringLiteral("PERCENTUALE_FR")).setDouble(1);
    });
    RidimensionaSeMisura(cartella, kQualificazione, QStringLiteral("CODICECERTIFICATO"), 20,
                         Tutti({"CODICECERTIFICATO"}, "ftString", 60));
}

void AggiornaPraticaVersione502b(const QString &cartella)
{
    RidimensionaSeMisura(cartella, kQualificazione, QStringLiteral("PROPRIETAINDIRIZZO"), 40,
                         Tutti({"PROPRIETAINDIRIZZO"}, "ftString", 60));
}

void AggiornaPraticaVersione502c(const QString &cartella)
{
    // Covers the whole step, so the changes to LIGURIA, TAVOLE and PLANIMETRIE further down are
    // also reached only while this field is missing.
    if (HaCampo(cartella, kGeneratore, QStringLiteral("FV_TIPOVENTILAZIONE")))
        return;
    AggiungiCampiMancanti(cartella, kGeneratore, Campi({{{"ST_TIPOCOLLETTORE", "FV_TIPOMODULO", "FV_TIPOVENTILAZIONE"}, "ftInteger"}}));
    ScriviOgniRiga(cartella, kGeneratore, {}, [](db::Table &t) {
        if (t.field(QStringLiteral("TIPOGENERATORE")).asString() != QLatin1String("SOLARE TERMICO"))
            return;
        t.field(QStringLiteral("ST_TIPOCOLLETTORE")).setInteger(TipoCollettore(t));
        t.field(QStringLiteral("FV_TIPOMODULO")).setInteger(TipoModulo(t));
        t.field(QStringLiteral("FV_TIPOVENTILAZIONE")).setInteger(TipoVentilazione(t));
    });
    AggiungiCampiMancanti(cartella, QStringLiteral("LIGURIA"),
                          Campi({{{"ST_TIPOSERBATOIO", "ST_TIPOTUBAZIONI", "ST_POSIZIONEDISTRIBUZIONE"}, "ftInteger"}}));
    if (!HaCampo(cartella, QStringLiteral("TAVOLE"), QStringLiteral("ANGOLO")))
        AggiungiCampiMancanti(cartella, QStringLiteral("TAVOLE"), Campi({{{"ANGOLO"}, "ftFloat"}}));
    RidimensionaSeMisura(cartella, kPlanimetrie, QStringLiteral("SOLAIOSUP"), 15,
                         Tutti({"SOLAIOSUP", "SOLAIOINF", "STRUTTURA", "STRUTTURAPARA", "STRUTTURACASSO"}, "ftString", 20));
    // STRUTTURAPT answers for all the fields of this group, which are added together.
    if (!HaCampo(cartella, kPlanimetrie, QStringLiteral("STRUTTURAPT")))
        AggiungiCampiMancanti(cartella, kPlanimetrie,
                              Campi({{{"STRUTTURAPT"}, "ftString", 20},
                                     {{"DIMENSIONEPT"}, "ftString", 15},
                                     {{"LUNGHEZZAPT"}, "ftBCD", 2},
                                     {{"VANOSOLOTRAMEZZE"}, "ftBoolean"},
                                     {{"EST1", "NORD1"}, "ftFloat"}}));
}

void AggiornaPraticaVersione502f(const QString &)
{
    // The owner's telephones stay at the 25 characters a new document declares: widened, an
    // upgraded document would differ from a new one.
}

void AggiornaPraticaVersione502i(const QString &cartella)
{
    // One field of the owner's data stands for the whole list, the cadastre and the four persons
    // included.
    if (HaCampo(cartella, kQualificazione, QStringLiteral("PROPRIETA_COGN")))
        return;
    const char *const persone[] = {"PROGARCH", "PROGIMP", "COSTRUTTORE", "DIRLAV"};
    ElencoCampi campi = Campi({{{"SEZIONE"}, "ftString", 8},
                               {{"FOGLIO", "PARTICELLA", "SUBALTERNO"}, "ftInteger"},
                               {{"CATEGORIA"}, "ftString", 5},
                               {{"ZONA"}, "ftString", 7},
                               {{"CLASSE"}, "ftString", 4},
                               {{"CONSISTENZA"}, "ftString", 18},
                               {{"EDIFICIO_COMUNE"}, "ftString", 40},
                               {{"EDIFICIO_PROV"}, "ftString", 2},
                               {{"EDIFICIO_CAP"}, "ftString", 5},
                               {{"PROPRIETA_COGN"}, "ftString", 30},
                               {{"PROPRIETA_NOME"}, "ftString", 20},
                               {{"PROPRIETA_COMUNE"}, "ftString", 40},
                               {{"PROPRIETA_PROV"}, "ftString", 2},
                               {{"PROPRIETA_CAP"}, "ftString", 5},
                               {{"CLASSE1", "CLASSE2", "CLASSE3", "CLASSE4", "CLASSE5"}, "ftString", 2},
                               {{"FRANNO_ELE"}, "ftString", 4},
                               {{"FRENERGIAANNUALE_ELE"}, "ftBCD", 2}});
    // Each designer, builder and works director: surname, name, municipality, province, post
    // code and a second telephone or e-mail.
    for (const char *persona : persone) {
        // The persona is a prefix: PROGARCH yields PROGARCH_COGN, PROGARCH_NOME and so on, but
        // PROGARCHNUMTELEMAIL2 has no underscore. Four persons with six fields each make 24
        // fields.
        const QString p = QLatin1String(persona);
        campi.aggiungi(p + QStringLiteral("_COGN"), QStringLiteral("ftString"), 30)
            .aggiungi(p + QStringLiteral("_NOME"), QStringLiteral("ftString"), 20)
            .aggiungi(p + QStringLiteral("_COMUNE"), QStringLiteral("ftString"), 40)
            .aggiungi(p + QStringLiteral("_PROV"), QStringLiteral("ftString"), 2)
            .aggiungi(p + QStringLiteral("_CAP"), QStringLiteral("ftString"), 5)
            .aggiungi(p + QStringLiteral("NUMTELEMAIL2"), QStringLiteral("ftString"), 60);
    }
    campi.aggiungi(QStringLiteral("VERSIONEATTESTATO"), QStringLiteral("ftString"), 10);
    // The version is stamped only if fields were really added, so the value of a certificate that
    // already had them all is kept.
    if (AggiungiCampiMancanti(cartella, kQualificazione, campi))
        ScriviPrimaRiga(cartella, kQualificazione,
                        [](db::Table &t) { t.field(QStringLiteral("VERSIONEATTESTATO")).setString(QStringLiteral("5.02h")); });
}

void AggiornaPraticaVersione502n(const QString &cartella)
{
    // The boolean serves as the mark of the step: when it was not added now, the resize below is
    // skipped too.
    if (!AggiungiBooleanoSullaPrimaRiga(cartella, kDati, QStringLiteral("OMETTI_FR_ACS_PIE"), false))
        return;
    // The subjects' telephone stays at the 30 characters of a new document.
    RidimensionaSeMisura(cartella, kQualificazione, QStringLiteral("TECNICOTELEMAIL"), 25,
                         Tutti({"TECNICOTELEMAIL"}, "ftString", 60));
}

void AggiornaPraticaVersione502r(const QString &cartella)
{
    CreaTabellaSeManca(cartella, QStringLiteral("QUADROVENET"), schema::CreaTabellaQUADROVENET);
}
