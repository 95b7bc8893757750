#include "composed_document.h"
#include "richtext_fixture.h"
#include "platform/richtext/rtf.h"

#include <QTemporaryDir>

using namespace richtext;

namespace {

class RtfRoundTripTest : public RichtextTest {};

TEST_F(RtfRoundTripTest, ComposedDocumentReadsBackWithTheSameStructure)
{
    Document d;
    ComponiDocumentoDiProva(d);
    const QString before = d.dump();
    Document back;
    ASSERT_TRUE(back.loadRtf(d.toRtf()));
    EXPECT_EQ(back.dump(), before);
    std::cout << before.toStdString();
}

} // namespace

TEST_F(RtfRoundTripTest, ComposedDocumentPrintsTwoA4Pages)
{
    Document d;
    ComponiDocumentoDiProva(d);
    const QString pdf = QStringLiteral("/tmp/composto.pdf");
    ASSERT_TRUE(d.savePdf(pdf, {QStringLiteral("Verifica"), QStringLiteral("Velmora"), QStringLiteral("Velmora")}));
    EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
}
