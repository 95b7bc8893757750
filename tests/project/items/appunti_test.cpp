#include "project/schema/schema_fixture.h"

#include "project/items/appunti.h"
#include "project/schema/edificio.h"
#include "project/schema/elementi.h"
#include "project/schema/impianti.h"
#include "project/schema/tabelle_piccole.h"

namespace {

class AppuntiTest : public SchemaTest {};

TEST_F(AppuntiTest, DropsTheClipboardTablesAndNothingElse)
{
    const QString m = QStringLiteral("MEMORY");
    schema::CreaTabellaELEMENTI(m, true);
    schema::CreaTabellaSTRUTTURE(m, false, true);
    schema::CreaTabellaPONTITERMICI(m, true);
    schema::CreaTabellaEDIFICIO(m);
    schema::CreaTabellaILLUMINAZIONE(m);
    schema::CreaTabellaPDCCOP(m);  // a working table of another owner
    SvuotaAppuntiMemoria();
    EXPECT_EQ(db::Database::memory()->tables(), QStringList{QStringLiteral("PDCCOP")});
    SvuotaAppuntiMemoria();  // an empty clipboard is no error
    EXPECT_EQ(db::Database::memory()->tables(), QStringList{QStringLiteral("PDCCOP")});
}

} // namespace
