#pragma once
// Shared archives below a temporary root that the program settings name for the test, so
// that the calculations find their archive tables; the settings come back afterwards.

#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "project/schema/archivi.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class ArchiviProva : public ::testing::Test {
protected:
    void SetUp() override
    {
        precedenti = os::programSettings();
        os::ProgramSettings s = precedenti;
        s.SystemPath2015 = radice.path();
        os::setProgramSettings(s);
        QDir().mkpath(schema::PercorsoArchivi(radice.path()));
        archivi = db::Database::openFolder(schema::PercorsoArchivi(radice.path()), db::Database::Mode::Create);
    }
    void TearDown() override { os::setProgramSettings(precedenti); }

    QTemporaryDir radice;
    db::DatabasePtr archivi;
    os::ProgramSettings precedenti;
};
