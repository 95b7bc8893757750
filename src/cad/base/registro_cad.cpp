/*
 * Fills CartelleCAD from the settings and writes its preferences back. Reading takes the machine
 * part first and, for users who cannot write it, lays the user part over it; saving picks the part
 * by the same test, so saved preferences are the ones that win at the next reading. Preferences
 * found nowhere keep the value the struct already had.
 */
#include "cad/base/registro_cad.h"

#include "cad/base/cartella_utente.h"
#include "cad/base/messaggi.h"
#include "cad/base/modi_osnap.h"
#include "cad/base/numeri.h"
#include "platform/db/database.h"
#include "platform/os/settings.h"

#include <QDir>

namespace cad {

namespace {

QString conSeparatore(const QString &cartella)
{
    // An empty folder stays empty; a separator added to it would name the root.
    if (cartella.isEmpty() || cartella.endsWith(QLatin1Char('/')) || cartella.endsWith(QLatin1Char('\\')))
        return cartella;
    return cartella + QLatin1Char('/');
}

QString senzaSeparatore(QString cartella)
{
    // The size test keeps a lone separator, which is the root itself.
    while (cartella.size() > 1 && (cartella.endsWith(QLatin1Char('/')) || cartella.endsWith(QLatin1Char('\\'))))
        cartella.chop(1);
    return cartella;
}

void leggiPreferenze(const os::Settings &chiave, CartelleCAD &c)
{
    // A missing or unreadable number leaves the field alone, so the user part overrides only what
    // it holds.
    if (const auto v = chiave.value(QStringLiteral("DDLargImg")))
        c.DDLargImg = ConvertiIntero(*v).value_or(c.DDLargImg);
    // Any stored text other than "true", in any letter case, switches the option off.
    if (const auto v = chiave.value(QStringLiteral("DDTriangoliImg")))
        c.DDTriangoliImg = v->trimmed().compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
    if (const auto v = chiave.value(QStringLiteral("SavedOsnap")))
        c.SavedOsnap = ConvertiIntero(*v).value_or(c.SavedOsnap);
}

// One of the two folders is enough. The root must come without a final separator, as
// senzaSeparatore leaves it.
bool archiviPresenti(const QString &radice)
{
    return db::Database::folderHasTable(radice + QStringLiteral("/ARCHIVI"), QStringLiteral("STRUTTUREV"))
           || db::Database::folderHasTable(radice + QStringLiteral("/ARCHIVI2015"), QStringLiteral("STRUTTUREV"));
}

}  // namespace

bool UtenteAmministratore() { return os::Settings::machineWritable(); }

bool LeggiRegistroCAD(CartelleCAD &c)
{
    const os::Settings chiave(os::SettingsRoot::Machine, QLatin1String(kChiaveRegistroCAD));
    // Tested before any field is written, so on failure the caller's struct is unchanged.
    if (!chiave.exists()) {
        MostraErrore(AssegnaTesto(QStringLiteral("Chiavi di registro CAD mancanti!")));
        return false;
    }
    const auto cartella = [&chiave](const char *nome) { return conSeparatore(chiave.value(QLatin1String(nome), {})); };
    c.BinPath = cartella("BinPath");
    c.SupportPath = cartella("SupportPath");
    c.TipiPath = cartella("TipiPath");
    c.DisegniPath = cartella("DisegniPath");
    c.OutTxtPath = cartella("OutTxtPath");
    c.TmpPath = cartella("TmpPath");
    c.UtentePath = CartellaUtenteCAD();
    leggiPreferenze(chiave, c);
    // Users who cannot write the machine part keep their preferences in the user part.
    if (!UtenteAmministratore())
        leggiPreferenze(os::Settings(os::SettingsRoot::User, QLatin1String(kChiaveRegistroCAD)), c);
    // Needs TmpPath, read above. A value that is present but empty leaves the folder empty and
    // skips its creation, while a missing one takes the default.
    c.FileOneTMPDir = chiave.contains(QStringLiteral("FileOneTMPDir"))
                          ? conSeparatore(chiave.value(QStringLiteral("FileOneTMPDir"), {}))
                          : c.TmpPath + QStringLiteral("Files/");
    if (!c.FileOneTMPDir.isEmpty())
        QDir().mkpath(c.FileOneTMPDir);

    // Cleared first, so that a struct used again does not keep an old root when the program key is
    // missing.
    c.SystemPath2015.clear();
    const os::Settings programma(os::SettingsRoot::Machine, QLatin1String(kChiaveRegistroProgramma));
    if (programma.exists())
        c.SystemPath2015 = senzaSeparatore(programma.value(QStringLiteral("SystemPath2015"), {}));
    // A root without archives does not fail the reading; callers have to test SystemPath2015 for
    // emptiness.
    if (!c.SystemPath2015.isEmpty() && !archiviPresenti(c.SystemPath2015))
        c.SystemPath2015.clear();
    return true;
}

void SalvaPreferenzeRegistro(const CartelleCAD &c, std::uint16_t modiOsnap)
{
    os::Settings chiave(UtenteAmministratore() ? os::SettingsRoot::Machine : os::SettingsRoot::User,
                        QLatin1String(kChiaveRegistroCAD));
    bool scritto = chiave.setValue(QStringLiteral("DDTriangoliImg"),
                                   c.DDTriangoliImg ? QStringLiteral("True") : QStringLiteral("False"))
                   && chiave.setValue(QStringLiteral("DDLargImg"), QString::number(c.DDLargImg));
    if (const auto codice = CodiceSnapSalvato(modiOsnap))
        scritto = chiave.setValue(QStringLiteral("SavedOsnap"), QString::number(*codice)) && scritto;
    if (!scritto)
        MostraErrore(AssegnaTesto(QStringLiteral("Chiavi di registro CAD mancanti!")));
}

}  // namespace cad
