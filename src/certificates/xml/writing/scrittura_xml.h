#pragma once
// What one export of the certificate XML shares between its builders: the format it writes
// and the list of what is missing or cannot be written. A list that is not empty at the end
// stops the export, and no file is left.

#include "certificates/xml/writing/profilo_formato.h"

#include <QStringList>

// Where the installation's export settings (the software's certificate, the registries'
// namespaces) are typed.
inline constexpr char kDoveImpostazioniEsportazioni[] = "Strumenti > Impostazioni generali ..., pagina \"Esportazioni\"";

class ScritturaXML {
public:
    explicit ScritturaXML(FormatoXML formato) : profilo_(&ProfiloFormato(formato)) {}

    const FormatProfile &profilo() const { return *profilo_; }
    FormatoXML formato() const { return profilo_->formato; }

    // The minimal file (root `ape2015`): its schema wants the annual consumptions whole,
    // whatever the decimals the format gives them in the complete file.
    void impostaFileRidotto(bool ridotto) { ridotto_ = ridotto; }
    bool fileRidotto() const { return ridotto_; }
    // The file's version has a public schema (the complete 3.00, the reduced and the complete
    // 5.00): it is written as that schema wants it, without a region's own names and elements
    // (Veneto's, Umbria's), which none of those schemas has.
    bool schemaPubblico() const
    {
        return formato() == FormatoXML::v5 || (formato() == FormatoXML::v3 && !ridotto_);
    }

    // The calculation data appended to the Emilia-Romagna registry's own file (format 3): the
    // only file whose schema takes that registry's codes and elements (colours counted from 1,
    // emissivities, solar factors, layer increases, emitter and control codes, zone data).
    // The national files of every version are written without them, whatever the region.
    void impostaFileEmiliaRomagna(bool emiliaRomagna) { emiliaRomagna_ = emiliaRomagna; }
    bool fileEmiliaRomagna() const { return emiliaRomagna_; }
    // The registry's codes and elements for a project whose region (DATI REGIONE) is exactly
    // "EMILIA ROMAGNA", in that registry's file only.
    bool datiEmiliaRomagna(const QString &regioneProgetto) const
    {
        return emiliaRomagna_ && regioneProgetto == QLatin1String("EMILIA ROMAGNA");
    }

    // Each text is listed once, in the order first reported.
    void segnalaMancante(const QString &voce);
    const QStringList &mancanti() const { return mancanti_; }
    bool completa() const { return mancanti_.isEmpty(); }
    // The one message that stops the export: a line per missing item.
    QString messaggioMancanti() const;

    // What was written in a way the user should know of, without stopping the export; each
    // text once, in the order first reported.
    void segnalaAvviso(const QString &avviso);
    const QStringList &avvisi() const { return avvisi_; }

private:
    const FormatProfile *profilo_;
    bool ridotto_ = false;
    bool emiliaRomagna_ = false;
    QStringList mancanti_;
    QStringList avvisi_;
};
