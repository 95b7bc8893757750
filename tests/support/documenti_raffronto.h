#pragma once
// The two documents of a comparison made from the sample house, below a temporary folder that
// the program settings name (work, archive and print folders): "Prima.QVN", the sample as
// calculated and saved, the building before the works; "Dopo.QVN", a copy with 12 cm of
// expanded polystyrene outside its outside walls, calculated and saved, the building after.

#include "analysis/common/calcolo_analisi.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

class DocumentiRaffronto {
public:
    using Modifica = std::function<void(Pratica &)>;

    DocumentiRaffronto() : precedenti_(os::programSettings())
    {
        os::ProgramSettings s = precedenti_;
        s.TempPath = Percorso("temp");
        s.SystemPath2015 = Percorso("archivi");
        s.StampePath = Percorso("stampe");
        s.DataPath = dir_.path();
        QDir().mkpath(s.TempPath);
        os::setProgramSettings(s);
        CreaArchiviCondivisi(s.SystemPath2015, qEnvironmentVariable("QV_DATA") + QStringLiteral("/archivi/sorgenti"));
        const QString esempio = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
        Salva(esempio, Prima(), [](Pratica &p) { EXPECT_EQ(CalcolaPraticaSenzaVideo(p), QString()); });
        Salva(esempio, Dopo(), [](Pratica &p) {
            AggiungiCappotto(p);
            EXPECT_EQ(CalcolaPraticaSenzaVideo(p), QString());
        });
    }
    ~DocumentiRaffronto() { os::setProgramSettings(precedenti_); }
    DocumentiRaffronto(const DocumentiRaffronto &) = delete;
    DocumentiRaffronto &operator=(const DocumentiRaffronto &) = delete;

    QString Percorso(const char *nome) const { return dir_.filePath(QLatin1String(nome)); }
    QString Prima() const { return Percorso("Prima.QVN"); }
    QString Dopo() const { return Percorso("Dopo.QVN"); }

    // Opens the document, changes it and saves it as `destinazione`.
    static void Salva(const QString &origine, const QString &destinazione, const Modifica &modifica)
    {
        auto p = Apri(origine, QStringLiteral("PraticaDaSalvare"));
        modifica(*p);
        p->ChiudiTutto();
        EXPECT_TRUE(SalvaPratica(p->cArchivioPath, destinazione));
        p->Rilascia();
    }

    // The document open as the program opens it, with its tables; its owner releases it.
    static std::unique_ptr<Pratica> Apri(const QString &documento, const QString &nome)
    {
        QString cartella;
        if (!ApriPratica(documento, false, cartella))
            return {};
        auto p = std::make_unique<Pratica>(nome);
        p->cArchivioPath = cartella;
        p->cNomeFileQuovara = documento;
        p->ApriTabelleArchivio();
        p->ApriTutto();
        return p;
    }

    // 12 cm of expanded polystyrene (λ 0.0357 W/mK) outside the sample's outside walls.
    static void AggiungiCappotto(Pratica &p)
    {
        db::Table strati(db::Database::openFolder(p.cArchivioPath), QStringLiteral("STRATISTRUTTUREV"));
        strati.open();
        strati.append();
        const auto campo = [&](const char *n) { return strati.field(QLatin1String(n)); };
        campo("IDUNICOSTRUTTURA").setInteger(1);
        campo("ORDINE").setInteger(4);
        campo("CODICESTRATO").setString(QStringLiteral("MAT.004"));
        campo("SPESSORE").setInteger(120);
        campo("CONDUTTANZAUNITARIA").setDouble(0.0357 / 0.12);
        campo("RESISTENZATERMICA").setDouble(0.12 / 0.0357);
        campo("MASSAVOLUMICA").setDouble(30);
        campo("MASSASUPERFICIALE").setDouble(3.6);
        campo("CALORESPECIFICO").setDouble(1450);
        campo("CONSIDERAMS").setBool(true);
        strati.post();
    }

    // The work folders left below the temporary folder.
    static QStringList CartelleDiLavoro()
    {
        return QDir(os::programSettings().TempPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir dir_;
    os::ProgramSettings precedenti_;
};
