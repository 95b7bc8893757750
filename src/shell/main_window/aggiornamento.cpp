/*
 * Covers the update check apart from its window: it builds the request, decodes and splits the
 * answer, judges the offered version and decides when a check is due. The answer is read by the
 * position of its lines, and the news leaves LeggiRispostaAggiornamento joined by the same kCrLf
 * on which VociNovita splits it again.
 */
#include "shell/main_window/aggiornamento.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/os/settings.h"
#include "project/document/versioni.h"

#include <QStringList>
#include <QStringConverter>
#include <QUrlQuery>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kFineNovita = QStringLiteral("FINE NOVITA");
} // namespace

QString HostAggiornamenti()
{
    // A missing setting reads as empty, which IndirizzoRichiestaAggiornamenti turns into the
    // default host.
    const os::Settings chiave(os::SettingsRoot::Machine, QLatin1String(os::kProgramKey));
    return chiave.value(QStringLiteral("ServerAggiornamenti"), QString()).trimmed();
}

QUrl IndirizzoRichiestaAggiornamenti(const QString &host)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host.isEmpty() ? QLatin1String(HostAggiornamentiPredefinito) : host);
    url.setPath(QLatin1String(PercorsoServizioAggiornamenti));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("prodotto"), QString::number(CodiceProdotto));
    query.addQueryItem(QStringLiteral("versione"), QLatin1String(VersioneCorrente));
    query.addQueryItem(QStringLiteral("anno"), QLatin1String(AnnoRilascio));
    url.setQuery(query);
    return url;
}

QString TestoRisposta(const QByteArray &corpo)
{
    // Stateless makes a sequence cut off at the end count as an error, instead of being kept for a
    // next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString testo = utf8(corpo);
    return utf8.hasError() ? QString::fromLatin1(corpo) : testo;
}

RispostaAggiornamento LeggiRispostaAggiornamento(const QString &testo)
{
    // Positions count after the empty pieces are dropped. Reading with value() gives empty fields
    // for a short answer, where an index would go out of range.
    const QStringList righe = testo.split(QStringLiteral("<br>"), Qt::SkipEmptyParts);
    RispostaAggiornamento r;
    r.anno = righe.value(0).mid(5, 99).trimmed();
    r.versione = righe.value(1).mid(9, 99).trimmed();
    r.link = righe.value(2).trimmed();
    int fine = -1;
    for (int i = 0; i < righe.size(); ++i)
        if (righe[i].startsWith(kFineNovita))
            fine = i;
    QStringList novita;
    // With the last marker at index 6, pieces 4 and 5 are the news. Without a marker `fine` stays
    // -1, the loop does not run and the news is empty.
    for (int i = 4; i < fine; ++i)
        novita << righe[i];
    r.novita = novita.join(kCrLf);
    return r;
}

QString RiparaRigaNovita(QString riga)
{
    // The second byte of each letter as Windows-1252 shows it, and as Latin-1 does.
    static const struct {
        const char16_t *da;
        const char16_t *a;
    } sostituzioni[] = {
        {u"\u00C3\u00A0", u"à"}, {u"\u00C3\u00A8", u"è"}, {u"\u00C3\u00A9", u"é"}, {u"\u00C3\u00AC", u"ì"},
        {u"\u00C3\u00B2", u"ò"}, {u"\u00C3\u00B9", u"ù"}, {u"\u00C3\u2019", u"O'"},  {u"\u00C3\u0092", u"O'"},
    };
    for (const auto &s : sostituzioni)
        riga.replace(QString::fromUtf16(s.da), QString::fromUtf16(s.a));
    // U+00C2 is the lead byte UTF-8 puts before characters such as the non-breaking space; the
    // character after it stays.
    riga.remove(QChar(0x00C2));
    return riga;
}

std::vector<VoceNovita> VociNovita(const QString &novita)
{
    std::vector<VoceNovita> voci;
    // Splitting an empty text would still give one empty line.
    if (novita.isEmpty())
        return voci;
    for (const QString &grezza : novita.split(kCrLf)) {
        const QString riga = RiparaRigaNovita(grezza);
        const int separatore = riga.indexOf(QStringLiteral("##"));
        // "1.2.3##Testo" gives version "1.2.3" and description "Testo". Lines before the first
        // "##" have no entry to join and are dropped.
        if (separatore >= 0)
            voci.push_back({riga.left(separatore).left(5), riga.mid(separatore + 2)});
        else if (!voci.empty())
            voci.back().descrizione += kCrLf + riga;
    }
    return voci;
}

EsitoAggiornamento ValutaAggiornamento(const QString &versioneOfferta, const QString &anno)
{
    // The year counts only once the version is found newer.
    if (!VersionePrecedente(QLatin1String(VersioneCorrente), versioneOfferta.trimmed()))
        return EsitoAggiornamento::Nessuno;
    return anno.trimmed() == QLatin1String(AnnoRilascio) ? EsitoAggiornamento::Gratuito : EsitoAggiornamento::APagamento;
}

bool EseguiProgrammaAggiornamenti(const QString &cartellaSistema, const QDate &oggi,
                                  const std::function<QString()> &verifica)
{
    const QString nome = QStringLiteral("AUTOUPDATE");
    const db::Database::KeepOpen aperto;  // the check and the read connect once
    if (cartellaSistema.isEmpty() || !db::Database::folderHasTable(cartellaSistema, nome))
        return false;
    db::Table tabella(db::Database::openFolder(cartellaSistema), nome);
    tabella.open();
    // The schedule is kept in the first row, so an empty table gets one for the steps below to
    // edit.
    if (tabella.isEmpty()) {
        tabella.append();
        tabella.post();
    }
    tabella.first();
    // On the first run the date becomes today, so 0 days have passed against 90 and the check
    // waits for a later call.
    if (tabella.field(QStringLiteral("LASTUPDATE")).isNull()) {
        tabella.edit();
        tabella.field(QStringLiteral("LASTUPDATE")).setDate(oggi);
        tabella.field(QStringLiteral("FREQUENZA")).setInteger(90);
        tabella.post();
    }
    const qint64 frequenza = tabella.field(QStringLiteral("FREQUENZA")).asInteger();
    const QDate ultima = tabella.field(QStringLiteral("LASTUPDATE")).asDate();
    // A frequency below 1 turns the automatic check off. A last date in the future gives negative
    // days and also waits.
    if (frequenza < 1 || ultima.daysTo(oggi) < frequenza)
        return false;
    const QString risposta = verifica();
    // An empty answer leaves the date alone, so the check is due again at the next call.
    if (!risposta.isEmpty()) {
        tabella.edit();
        tabella.field(QStringLiteral("LASTUPDATE")).setDate(oggi);
        tabella.post();
    }
    return true;
}
