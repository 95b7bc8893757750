#pragma once
// A new project with its ENEA record open, for the tests of the tax-deduction summary.

#include "certificates/documents/certificato_fixture.h"

class EneaTest : public CertificatoTest {
protected:
    void SetUp() override
    {
        CertificatoTest::SetUp();
        enea = std::make_unique<db::Table>(Lavoro(), QStringLiteral("ENEA"));
        enea->open();
        enea->first();
    }
    void TearDown() override
    {
        enea.reset();
        CertificatoTest::TearDown();
    }
    void Scrivi(ValoriProva valori)
    {
        enea->edit();
        for (const auto &[campo, v] : valori)
            enea->field(QLatin1String(campo)).setValue(v);
        enea->post();
    }

    std::unique_ptr<db::Table> enea;
};
