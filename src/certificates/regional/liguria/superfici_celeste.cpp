/*
 * Turns the project's element tables, its rooms and its ground floors into surfaces, thermal
 * bridges and exposures, all linked by number. ElencaEsposizioniCeleste must run first: it fills
 * the shared list of exposures and the ground flag that the other functions read. An exposure is
 * known by its place in that list, counted from 1, so the list must keep its order until
 * ScriviEsposizioniCeleste numbers it the same way. While the surfaces are written, their
 * structure keys pass through the state, where the writers of structures, windows and doors find
 * them afterwards. Data the user still has to enter do not stop the writing: they add a line to
 * the state's errors.
 */
#include "certificates/regional/liguria/superfici_celeste.h"

#include "certificates/regional/liguria/campi_celeste.h"
#include "certificates/regional/liguria/codici_celeste.h"
#include "certificates/regional/liguria/ricerche_celeste.h"
#include "certificates/regional/liguria/valori_celeste.h"
#include "common/numbers.h"

#include <algorithm>
#include <set>

namespace {

using namespace celeste;

// Orientation text that makes an element internal even when its PARETEINTERNA flag is off, which
// is why the tests for internal walls look at both.
const QString kPareteInterna = QStringLiteral("Parete Interna");


// The exposure an element faces: its floor position for a floor, its orientation otherwise.
QString EsposizioneElemento(db::Table &e)
{
    return Intero(e, "TIPO") == 4 ? NomeEsposizioneSolaio(Testo(e, "TIPOSOLAIO")) : Testo(e, "ORIENTAMENTO");
}

void AggiungiEsposizione(StatoCeleste &s, const QString &nome)
{
    // A position of 0 means the name is not listed yet. New names go to the end, so positions
    // already given out do not shift.
    if (s.PosizioneEsposizione(nome) == 0)
        s.esposizioni.push_back({nome});
}

// The key under which the file describes the element's structure.
QString ChiaveStruttura(StatoCeleste &s, db::Table &e, const QString &passo)
{
    // Equal keys share one structure in the file, so the prefixes keep apart uses of one code that
    // need separate descriptions. A floor with code S1 gives "ED.S1" when TIPOSOLAIO is 1 and it
    // is external, "ID.S1" when it is internal, and "IU.S1" when TIPOSOLAIO is 5.
    const QString codice = Testo(e, "CODICESTRUTTURA");
    const bool interna = Vero(e, "PARETEINTERNA");
    const QString solaio = Testo(e, "TIPOSOLAIO");
    switch (Intero(e, "TIPO")) {
    case 3:
        if (!interna && Testo(e, "ORIENTAMENTO") != kPareteInterna)
            return codice;
        // An internal wall whose structure is a door keeps the bare code; other internal walls
        // take the "IP." prefix, which separates them from external walls of the same code.
        return StrutturaPorta(s.progetto, codice, QStringLiteral("STRUTTUREV") + passo) ? codice
                                                                                        : QStringLiteral("IP.") + codice;
    case 4: {
        const bool inferiore = solaio == QLatin1String("1");
        // TIPOSOLAIO 5 counts as internal even without the flag, and since it is not 1 it gets
        // "IU.".
        if (solaio == QLatin1String("5") || interna)
            return (inferiore ? QStringLiteral("ID.") : QStringLiteral("IU.")) + codice;
        return (inferiore ? QStringLiteral("ED.") : QStringLiteral("EU.")) + codice;
    }
    case 5:
        // The size is part of a window's key: two windows with one code, 1.2 by 1.5 and 1.2 by 2,
        // become two window types, while two of the same size share one.
        return codice + F2(Numero(e, "DIMENSIONE")) + QLatin1Char('x') + F2(Numero(e, "ALTEZZA"));
    default:
        return codice;
    }
}

// The elements of one pass, in table order.
struct ElementiPasso {
    // Opens the element table of the pass; an empty suffix gives ELEMENTI itself. The caller still
    // has to call first() before reading rows.
    ElementiPasso(StatoCeleste &s, const QString &passo) : tabella(s.progetto, QStringLiteral("ELEMENTI") + passo)
    {
        tabella.open();
    }
    db::Table tabella;
};

QString DescrizioneEdificio(db::Table &edificio, qint64 id)
{
    // Moves the cursor of the table passed in, so a caller must have read what it needs from the
    // current row. An unknown key gives an empty text.
    return edificio.locate(QStringLiteral("IDUNICO"), id) ? Testo(edificio, "DESCRIZIONEBREVE") : QString();
}

// The room (ambiente) beyond an internal element. Towards an unheated zone the file describes,
// that zone; towards a room, that room; towards another heated zone, its first room (the calculation takes the zone's
// temperature, which its rooms share); inside the zone, or towards a space the file leaves out
// (the calculation then counts no exchange, or the registry does), the element's own room, at
// the same conditions. A heated zone without rooms is a missing-data line.
QString AmbienteConfinante(StatoCeleste &s, db::Table &e)
{
    const qint64 vano = Intero(e, "IDVANO");
    if (!Vero(e, "PARETEINTERNA"))
        return QString::number(vano);
    const qint64 confine = Intero(e, "CONFINE");
    // Tested before the lookup in EDIFICIO, so that an unheated zone described by the file is
    // returned as itself and not replaced by one of its rooms.
    if (s.zoneNonRiscaldate.contains(QString::number(confine)))
        return QString::number(confine);
    db::Table edificio(s.progetto, QStringLiteral("EDIFICIO"));
    edificio.open();
    // Without a boundary, or with one that is not in EDIFICIO, the element's own room stands on
    // both sides.
    if (confine < 1 || !edificio.locate(QStringLiteral("IDUNICO"), confine))
        return QString::number(vano);
    if (Intero(edificio, "TIPO") == 2)  // a room named as the boundary is the room beyond
        return QString::number(confine);
    if (Intero(edificio, "TIPO") != 1)
        return QString::number(vano);
    // Read now because the loop below moves the cursor away from the zone's row, and the error
    // message still needs its name.
    const QString zona = Testo(edificio, "DESCRIZIONEBREVE");
    for (edificio.first(); !edificio.eof(); edificio.next())
        if (Intero(edificio, "TIPO") == 2 && Intero(edificio, "PADRE") == confine)
            return QString::number(Intero(edificio, "IDUNICO"));
    // Reached when no row of type 2 has the zone as its PADRE. The empty text returned ends up as
    // the surface's neighbouring room, together with this error line.
    s.errori.append(QStringLiteral("- L'elemento \"%1\" del vano \"%2\" confina con la zona \"%3\", che non ha vani: "
                                   "inserire i vani della zona o indicare un'altra zona in \"Orientamento / Confine\" "
                                   "dell'elemento")
                        .arg(Testo(e, "DESCRIZIONE"), DescrizioneEdificio(edificio, vano), zona));
    return {};
}

// The remedy of a thermal bridge that no composite wall holds: the wall it belongs to (the
// room's outer walls facing its way) made a composite wall with the bridge among its elements.
QString RigaPonteFuoriParete(StatoCeleste &s, db::Table &ponte)
{
    const qint64 vano = Intero(ponte, "IDVANO");
    db::Table edificio(s.progetto, QStringLiteral("EDIFICIO"));
    edificio.open();
    const QString nomeVano = DescrizioneEdificio(edificio, vano);
    // A table object of its own: the caller is looping over ELEMENTI with a filter on type 6,
    // which would hide the walls, and its cursor must stay on the bridge.
    db::Table elementi(s.progetto, QStringLiteral("ELEMENTI"));
    elementi.open();
    QStringList pareti;
    bool composta = false;
    for (elementi.first(); !elementi.eof(); elementi.next())
        if (Intero(elementi, "IDVANO") == vano && Intero(elementi, "TIPO") == 3 && !Vero(elementi, "PARETEINTERNA")
            && Testo(elementi, "ORIENTAMENTO") == Testo(ponte, "ORIENTAMENTO")) {
            pareti << QStringLiteral("\"%1\"").arg(Testo(elementi, "DESCRIZIONE"));
            // One matching wall already in a composite wall (IDPARETE of at least 1) is enough for
            // the message to suggest editing that wall instead of defining a new one.
            composta = composta || Intero(elementi, "IDPARETE") >= 1;
        }
    // With no matching wall the message speaks of the room's wall in general, with one it names
    // it, and with several it lists them for the user to choose.
    const QString parete = pareti.isEmpty()       ? QStringLiteral("nella parete del vano che lo contiene")
                           : pareti.size() == 1 ? QStringLiteral("nella parete ") + pareti.front()
                                                : QStringLiteral("nella parete che lo contiene (") + pareti.join(QStringLiteral(", ")) + u')';
    const QString comando = composta ? QStringLiteral("con il comando \"Pareti composte | Modifica parete composta\" "
                                                      "dell'elenco degli elementi")
                                     : QStringLiteral("definendo la parete composta con il comando \"Definisci nuova "
                                                      "parete\" dell'elenco degli elementi");
    return QStringLiteral("- Il ponte termico \"%1\" del vano \"%2\" non è inserito in una parete composta, e CELESTE "
                          "riferisce ogni ponte termico alla superficie della sua parete: nella pagina del vano inserirlo "
                          "%3 %4 (finestra \"Definizione parete composta\", \"Altri elementi della parete\", "
                          "comando \"Inserisci strutture\")")
        .arg(Testo(ponte, "DESCRIZIONE"), nomeVano, parete, comando);
}

} // namespace

void ElencaEsposizioniCeleste(StatoCeleste &s)
{
    for (const QString &passo : s.Passi()) {
        ElementiPasso p(s, passo);
        db::Table &e = p.tabella;
        for (e.first(); !e.eof(); e.next()) {
            const qint64 tipo = Intero(e, "TIPO");
            const bool interna = Vero(e, "PARETEINTERNA");
            // Internal elements add no exposure, since their surfaces refer to a neighbouring room
            // instead. Positions follow the order in which the passes first meet each name.
            if ((tipo == 3 || tipo == 5) && !interna && Testo(e, "ORIENTAMENTO") != kPareteInterna)
                AggiungiEsposizione(s, Testo(e, "ORIENTAMENTO"));
            else if (tipo == 4 && !interna && Testo(e, "TIPOSOLAIO") != QLatin1String("5"))
                AggiungiEsposizione(s, NomeEsposizioneSolaio(Testo(e, "TIPOSOLAIO")));
            if (Numero(e, "OSTRUZIONIESTERNE") > 0) {
                // the first element with an obstruction fixes the angle of its exposure
                const int i = s.PosizioneEsposizione(EsposizioneElemento(e));
                // The text "0" means that no angle is set yet. If two elements facing the same way
                // have 20 and then 35, the exposure keeps 20. A position of 0, an exposure not
                // listed, is skipped because it has no entry to index.
                if (i > 0 && s.esposizioni[size_t(i) - 1].angolo == QLatin1String("0"))
                    s.esposizioni[size_t(i) - 1].angolo = FormattaCampoCeleste(e.field(QStringLiteral("OSTRUZIONIESTERNE")));
            }
        }
    }
    db::Table terreno(s.progetto, QStringLiteral("TERRENO"));
    terreno.open();
    s.flagTerreno = !terreno.isEmpty();
    for (terreno.first(); !terreno.eof(); terreno.next())
        AggiungiEsposizione(s, QString::number(Intero(terreno, "IDUNICO")));
}

void ScriviSuperficiCeleste(StatoCeleste &s, xml::Element attestato)
{
    xml::Element lista = attestato.appendChild(QStringLiteral("elenco_superfici_scambianti"));
    std::set<qint64> usati;
    // The highest key must be known before the first surface is written; otherwise a replacement
    // number could take a key that a later row still needs.
    qint64 libero = 0;  // above every key that a surface may carry
    {
        for (const QString &passo : s.Passi()) {
            ElementiPasso p(s, passo);
            for (p.tabella.first(); !p.tabella.eof(); p.tabella.next())
                libero = std::max(libero, Intero(p.tabella, "IDUNICO"));
        }
        db::Table vani(s.progetto, QStringLiteral("EDIFICIO"));
        vani.open();
        for (vani.first(); !vani.eof(); vani.next())
            libero = std::max(libero, Intero(vani, "IDUNICO"));
    }
    // The first surface with a key keeps it and a repeat gets a new number. With 55 as the highest
    // key in all the tables, a second surface with key 3 becomes 56 and the next repeat 57.
    const auto identificativo = [&](qint64 chiave) {
        if (!usati.insert(chiave).second) {
            chiave = ++libero;
            usati.insert(chiave);
        }
        return QString::number(chiave);
    };

    for (const QString &passo : s.Passi()) {
        const bool riscaldati = passo.isEmpty();
        ElementiPasso p(s, passo);
        db::Table &e = p.tabella;
        for (e.first(); !e.eof(); e.next()) {
            const qint64 tipo = Intero(e, "TIPO");
            // Thermal bridges are not surfaces; ScriviPontiTermiciCeleste writes them in their own
            // list.
            if (tipo == 6)
                continue;
            xml::Element sup = lista.appendChild(QStringLiteral("superficie_scambiante"));
            Aggiungi(sup, "ID", identificativo(Intero(e, "IDUNICO")));
            Aggiungi(sup, "descrizione", Testo(e, "DESCRIZIONE"));
            Aggiungi(sup, "tipo", CodiceTipoSuperficie(int(tipo), Testo(e, "TIPOSOLAIO"), Testo(e, "DESCRIZIONE")));
            Aggiungi(sup, "IDambiente", QString::number(Intero(e, "IDVANO")));
            // One of the two stays "0": an internal element refers to the room beyond it, an
            // external one to its exposure.
            QString confinante = QStringLiteral("0"), esposizione = QStringLiteral("0");
            if (Vero(e, "PARETEINTERNA") || Testo(e, "ORIENTAMENTO") == kPareteInterna
                || Testo(e, "TIPOSOLAIO") == QLatin1String("5"))
                confinante = AmbienteConfinante(s, e);
            else
                esposizione = QString::number(s.PosizioneEsposizione(EsposizioneElemento(e)));
            Aggiungi(sup, "IDambiente_confinante", confinante);
            Aggiungi(sup, "IDesposizione", esposizione);
            // The call also records the key, and the position returned is the number under which
            // the structure is described, so the structures have to be written after the surfaces.
            Aggiungi(sup, "IDstruttura", QString::number(s.PosizioneChiave(ChiaveStruttura(s, e, passo))));
            const double d = Numero(e, "DIMENSIONE"), h = Numero(e, "ALTEZZA");
            // the heated table keeps the area of an opaque element in DIMENSIONE, the unheated one
            // its width
            const double area = tipo == 5 || !riscaldati ? d * h : d;
            // A heated wall of area 12 and height 3 is 4 long. The test on the height avoids a
            // division by zero.
            const double lunghezza = tipo == 5 ? d : (h > 0 ? d / h : d);
            Aggiungi(sup, "area", F2(area));
            Aggiungi(sup, "lunghezza", F2(lunghezza));
        }
    }

    if (!s.flagTerreno)
        return;
    db::Table vani(s.progetto, QStringLiteral("EDIFICIO"));
    vani.setFilter(QStringLiteral("TIPO=2"));
    vani.setFiltered(true);
    vani.open();
    for (vani.first(); !vani.eof(); vani.next()) {
        // A room gets a ground surface when it names a ground floor and has an area towards it;
        // either one missing leaves it out.
        const qint64 terreno = Intero(vani, "IDUNICOTERRENO");
        if (terreno <= 0 || Numero(vani, "SUPERFICIEVERSOTERRENO") <= 0)
            continue;
        const qint64 id = Intero(vani, "IDUNICO");
        xml::Element sup = lista.appendChild(QStringLiteral("superficie_scambiante"));
        // Room keys come from another table than element keys and may repeat one, so the surface
        // may get a new number, while IDambiente below keeps the room's real key.
        Aggiungi(sup, "ID", identificativo(id));
        Aggiungi(sup, "descrizione", QStringLiteral("Scambio terreno ") + QString::number(id));
        Aggiungi(sup, "tipo", QStringLiteral("0"));
        Aggiungi(sup, "IDambiente", QString::number(id));
        Aggiungi(sup, "IDambiente_confinante", QStringLiteral("0"));
        // The digits must be written just as ElencaEsposizioniCeleste listed them, or the position
        // would not be found.
        Aggiungi(sup, "IDesposizione", QString::number(s.PosizioneEsposizione(QString::number(terreno))));
        Aggiungi(sup, "IDstruttura", QString::number(s.PosizioneChiave(QStringLiteral("ST.") + QString::number(terreno))));
        const QString area = F2(Numero(vani, "SUPERFICIEVERSOTERRENO"));
        Aggiungi(sup, "area", area);
        Aggiungi(sup, "lunghezza", area);
    }
}

void ScriviPontiTermiciCeleste(StatoCeleste &s, xml::Element attestato)
{
    xml::Element lista = attestato.appendChild(QStringLiteral("elenco_ponti_termici"));
    db::Table ponti(s.progetto, QStringLiteral("ELEMENTI"));
    ponti.setFilter(QStringLiteral("TIPO=6"));
    ponti.setFiltered(true);
    ponti.open();
    int contatore = 0;
    for (ponti.first(); !ponti.eof(); ponti.next()) {
        xml::Element p = lista.appendChild(QStringLiteral("ponte_termico"));
        // The bridge's ID is a running count from 1; its own key goes into ID_DatiPonte_termico,
        // which links it to the thermal bridges' data.
        Aggiungi(p, "ID", QString::number(++contatore));
        Aggiungi(p, "descrizione", Testo(ponti, "DESCRIZIONE"));
        const qint64 parete = Intero(ponti, "IDPARETE");
        const QString superficie = SuperficiePrincipaleParete(s.progetto, parete, Intero(ponti, "IDVANO"));
        Aggiungi(p, "IDsuperficie_scambiante", superficie);
        Aggiungi(p, "lunghezza", F2(Numero(ponti, "LUNGHEZZAPONTE")));
        Aggiungi(p, "ID_DatiPonte_termico", QString::number(Intero(ponti, "IDUNICO")));
        // The missing wall is tested first, so a bridge outside a composite wall gets one message
        // and not also the one about the main structure.
        if (parete < 1)
            s.errori.append(RigaPonteFuoriParete(s, ponti));
        else if (superficie.isEmpty())
            s.errori.append(QStringLiteral("- Il ponte termico \"%1\" è nella parete composta n. %2, che non ha una struttura "
                                           "principale: indicarla in \"Struttura principale\" della finestra \"Definizione "
                                           "parete composta\" (comando \"Pareti composte | Modifica parete composta\")")
                                .arg(Testo(ponti, "DESCRIZIONE")).arg(parete));
    }
}

void ScriviEsposizioniCeleste(StatoCeleste &s, xml::Element attestato)
{
    xml::Element lista = attestato.appendChild(QStringLiteral("dati_esposizioni"));
    db::Table terreno(s.progetto, QStringLiteral("TERRENO"));
    terreno.open();
    int posizione = 0;
    for (const StatoCeleste::Esposizione &esp : s.esposizioni) {
        xml::Element e = lista.appendChild(QStringLiteral("esposizione"));
        // Counted for each entry, before the kind of exposure is known, so that the number equals
        // the position the surfaces have already written.
        Aggiungi(e, "ID", QString::number(++posizione));
        if (VerificaNumero(esp.nome, false)) {
            // a ground floor, by its key
            if (terreno.locate(QStringLiteral("IDUNICO"), InteroTestoCeleste(esp.nome))) {
                // Reads the row on which the locate above left the table, so the cursor must not
                // move while the fields are written.
                const auto campo = [&](const char *nome) { return FormattaCampoCeleste(terreno.field(QLatin1String(nome))); };
                const qint64 tipo = Intero(terreno, "TIPO");
                Aggiungi(e, "descrizione", Testo(terreno, "DESCRIZIONE"));
                Aggiungi(e, "tipo", QStringLiteral("2"));
                Aggiungi(e, "orientamento", QStringLiteral("0"));
                Aggiungi(e, "inclinazione", QStringLiteral("180"));
                xml::Element p = e.appendChild(QStringLiteral("pavimento_controterra"));
                Aggiungi(p, "tipo_calcolo", QStringLiteral("0"));
                Aggiungi(p, "tipo_pavimento", CodiceTipoPavimento(int(tipo)));
                Aggiungi(p, "distanza", campo("LARGHEZZAISOLAMENTOPERIM"));
                // ALTEZZAPAVIMENTO serves two fields according to TIPO: a value of 2.5 becomes the
                // depth for type 4, with altezza 0, and the height for type 3, with profondita 0.
                // For other types both are 0.
                Aggiungi(p, "profondita", tipo == 4 ? campo("ALTEZZAPAVIMENTO") : QStringLiteral("0"));
                Aggiungi(p, "spessore_isolamento", campo("SPESSOREISOLAMENTOPERIM"));
                Aggiungi(p, "lambda_isolamento", campo("RESISTENZAISOLAMENTOPERIM"));
                Aggiungi(p, "epsilon", campo("AREAAPERTURE"));
                Aggiungi(p, "altezza", tipo == 3 ? campo("ALTEZZAPAVIMENTO") : QStringLiteral("0"));
                Aggiungi(p, "resistenza_termica_fondazione", campo("RESISTENZAVERSOTERRENO"));
            }
        } else {
            Aggiungi(e, "descrizione", esp.nome);
            Aggiungi(e, "tipo", QStringLiteral("1"));
            Aggiungi(e, "orientamento", OrientamentoEsposizione(esp.nome));
            // The angle is that of the side facing out: 90 for a wall, 0 for a floor facing up and
            // 180 for one facing down. A "Solaio" name with neither "inferiore" nor "superiore"
            // gets 45.
            QString inclinazione = QStringLiteral("90");
            if (esp.nome.contains(QLatin1String("Solaio")))
                inclinazione = esp.nome.contains(QLatin1String("inferiore"))   ? QStringLiteral("180")
                               : esp.nome.contains(QLatin1String("superiore")) ? QStringLiteral("0")
                                                                               : QStringLiteral("45");
            Aggiungi(e, "inclinazione", inclinazione);
        }
        // An exposure whose angle is still "0" has no obstruction element at all.
        if (esp.angolo != QLatin1String("0"))
            Aggiungi(e.appendChild(QStringLiteral("ostruzione_frontale")), "angolo_ombra", esp.angolo);
    }
}
