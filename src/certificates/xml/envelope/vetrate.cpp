/*
 * Writes the project's window types that have glass, with the glazing and the frame of each.
 * ScriviListaVetrate walks INFISSI and ScriviVetrata describes the row on which the cursor stands,
 * without advancing it; the shared archives are obtained once for the whole list.
 */
#include "certificates/xml/envelope/vetrate.h"

#include "calc/routines/windows/elemento_infisso.h"
#include "certificates/xml/codes/codici_archivi.h"
#include "certificates/xml/writing/elementi_xml.h"
#include "certificates/xml/envelope/involucro_xml.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

void ScriviVetrata(ScritturaXML &scrittura, const db::DatabasePtr &archivi, xml::Element vetrata, db::Table &infisso)
{
    const auto campo = [&](const char *nome) { return infisso.field(QLatin1String(nome)); };
    // The same IDUNICO and table name make up the component references written for the rooms'
    // windows, so both have to change together.
    ScriviIdentificativoElemento(vetrata.appendChild(QStringLiteral("identificativo")), campo("IDUNICO").asInteger(),
                                 QStringLiteral("INFISSI"), {}, campo("DESCRIZIONEBREVE").asString());

    FigliXML vetro(scrittura, vetrata.appendChild(QStringLiteral("vetro")));
    const QString codice = CodiceTipoVetro(archivi, infisso);
    QString descrizione = campo("TIPOVETRO").asString();
    // The row's own text wins; only an empty one is replaced by a description chosen from the
    // code, where anything other than "1" or "2" counts as single glazing.
    if (descrizione.isEmpty())
        descrizione = codice == QLatin1String("1")   ? QStringLiteral("Vetro doppio")
                      : codice == QLatin1String("2") ? QStringLiteral("Doppio basso-emissivo")
                                                     : QStringLiteral("Vetro singolo");
    vetro.testo("descrizione", descrizione);
    vetro.testo("tipoVetro", codice);
    const double distanziatore = campo("TRASMITTANZADISTANZIAVETRO").asDouble();
    // The profile chooses between two rules for a spacer of 0: the first leaves the node out, the
    // second writes the text "0.01". A value of 0.06 is written alike by both.
    if (scrittura.profilo().distanziatoreSoloPositivo) {
        if (distanziatore > 0)
            vetro.numero("trasmittanzaDistanziatore", distanziatore, 3);
    } else if (distanziatore != 0) {
        vetro.numero("trasmittanzaDistanziatore", distanziatore, 3);
    } else {
        vetro.testo("trasmittanzaDistanziatore", QStringLiteral("0.01"));
    }
    vetro.numero("trasmittanzaVetro", campo("COEFTRASMITTANZAVETRO").asDouble(), 3);

    FigliXML telaio(scrittura, vetrata.appendChild(QStringLiteral("telaio")));
    telaio.testo("descrizione", DescrizioneTelaio(archivi, infisso));
    telaio.testo("tipoTelaio", CodiceTipoTelaio(archivi, infisso));
    telaio.numero("trasmittanza", campo("COEFTRASMITTANZATELAIO").asDouble(), 3);
}

void ScriviListaVetrate(ScritturaXML &scrittura, Pratica &pratica, xml::Element lista)
{
    const db::DatabasePtr archivi = DatabaseArchiviXML();
    db::Table infissi(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("INFISSI"));
    infissi.open();
    // a door has no glass to describe: the rooms list it with the opaque components
    for (infissi.first(); !infissi.eof(); infissi.next())
        if (!InfissoSenzaVetro(infissi))
            ScriviVetrata(scrittura, archivi, lista.appendChild(QStringLiteral("vetrata")), infissi);
}
