/*
 * Checks that LeggiVersioneProgramma replaces the caller's text with the expected version number
 * of four parts.
 */
#include "calc/engine/servizi_impianto.h"

#include <QStringList>
#include <gtest/gtest.h>

TEST(ServiziImpianto, VersioneProgramma)
{
    QString v = QStringLiteral("x");
    LeggiVersioneProgramma(v);
    EXPECT_EQ(v, QStringLiteral(QV_VERSIONE_ATTESA));
    EXPECT_EQ(v.split(QLatin1Char('.')).size(), 4);
}
