/*
 * Builds one table of installation settings, each row with its missing flag already worked out,
 * and derives from it the lists and the message that stop an export. ImpostazioniMancantiRegistro
 * filters the table by registry and passes the rest to RigheImpostazioniMancanti, which keeps the
 * missing ones; ImpostazioniRegistroComplete shows them together. The flags are worked out again
 * at each call, so a setting filled in meanwhile counts at the next export.
 */
#include "certificates/regional/common/impostazioni_registri.h"

#include "certificates/regional/emilia_romagna/lookup_sace.h"
#include "certificates/xml/writing/scrittura_xml.h"
#include "common/messages.h"
#include "platform/os/program_settings.h"

#include <QDate>
#include <QFileInfo>

namespace {

bool CodificheSACEPresenti(const QString &cartellaSistema)
{
    // Either file is enough: the path is asked for once without a date and once for 3 August 2016,
    // and the lists count as missing only when neither exists.
    return QFileInfo::exists(PercorsoLookupSACE(cartellaSistema, QDate()))
           || QFileInfo::exists(PercorsoLookupSACE(cartellaSistema, QDate(2016, 8, 3)));
}

} // namespace

QList<ImpostazioneRegistri> ImpostazioniRegistri(const os::ProgramSettings &s)
{
    // A text is missing when it is blank after trimming, the date when it is not valid. A row with
    // an empty registry list, as NamespaceXMLPiemonte has, is never picked by
    // ImpostazioniMancantiRegistro and so stops no regional export. Liguria and Veneto appear in
    // no row, so their check passes.
    return {
        {QStringLiteral("NumeroCertificatoSoftware"),
         QStringLiteral("il numero del certificato CTI di conformità del software, che dichiarano il file XML "
                        "nazionale dell'APE e i file SICEE, SACE e Abruzzo"),
         s.NumeroCertificatoSoftware.trimmed().isEmpty(),
         {RegistroRegionale::Piemonte, RegistroRegionale::EmiliaRomagna, RegistroRegionale::Abruzzo}},
        {QStringLiteral("DataCertificatoSoftware"),
         QStringLiteral("la data del certificato CTI di conformità del software (gg/mm/aaaa), che i file SICEE e "
                        "SACE dichiarano"),
         !s.DataCertificatoSoftware.isValid(),
         {RegistroRegionale::Piemonte, RegistroRegionale::EmiliaRomagna}},
        {QStringLiteral("NamespaceXMLPiemonte"),
         QStringLiteral("lo spazio dei nomi del file XML completo dell'APE della Regione Piemonte (già impostato "
                        "sul valore pubblicato dalla Regione)"),
         s.NamespaceXMLPiemonte.trimmed().isEmpty(),
         {}},
        {QStringLiteral("NamespaceXMLSACE"),
         QStringLiteral("lo spazio dei nomi del file SACE indicato dalla Regione Emilia-Romagna"),
         s.NamespaceXMLSACE.trimmed().isEmpty(),
         {RegistroRegionale::EmiliaRomagna}},
        {QStringLiteral("il file delle codifiche SACE (%1 o %2 nella cartella Stampe degli archivi)")
             .arg(NomeFileLookupSACE(QDate()), NomeFileLookupSACE(QDate(2016, 8, 3))),
         QStringLiteral("le codifiche non sono pubbliche, si ottengono dalla Regione Emilia-Romagna"),
         !CodificheSACEPresenti(s.SystemPath2015),
         {RegistroRegionale::EmiliaRomagna}},
    };
}

QStringList RigheImpostazioniMancanti(const QList<ImpostazioneRegistri> &impostazioni)
{
    QStringList righe;
    for (const ImpostazioneRegistri &i : impostazioni)
        if (i.mancante)
            righe << i.nome + QStringLiteral(": ") + i.scopo;
    return righe;
}

QStringList ImpostazioniMancantiRegistro(RegistroRegionale registro)
{
    // For Abruzzo just the certificate number row passes the filter; for EmiliaRomagna four do:
    // number, date, SACE namespace and code lists.
    QList<ImpostazioneRegistri> delRegistro;
    for (const ImpostazioneRegistri &i : ImpostazioniRegistri(os::programSettings()))
        if (i.registri.contains(registro))
            delRegistro << i;
    return RigheImpostazioniMancanti(delRegistro);
}

QString TitoloImpostazioniMancanti()
{
    return QStringLiteral("File non scritto. Impostazioni dell'installazione da compilare (%1):")
        .arg(QString::fromUtf8(kDoveImpostazioniEsportazioni));
}

bool ImpostazioniRegistroComplete(RegistroRegionale registro)
{
    const QStringList mancanti = ImpostazioniMancantiRegistro(registro);
    if (mancanti.isEmpty())
        return true;
    // join puts its separator only between lines, so the first "\n- " is added by hand; otherwise
    // the first setting would run on from the heading.
    MostraMessaggioErrore(TitoloImpostazioniMancanti() + QStringLiteral("\n- ") + mancanti.join(QStringLiteral("\n- ")));
    return false;
}
