#pragma once
// The bookmarks of a PDF file as libqpdf's own outline reader sees them.

#include <QFile>
#include <QString>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <algorithm>
#include <functional>
#include <vector>

struct SegnalibroPdf {
    QString titolo;
    int pagina = 0;             // from 1; 0 when it leads to no page of the file
    double alto = 0;            // the top of its view, points from the page's bottom
    double altezzaPagina = 0;   // of the page it leads to
    std::vector<SegnalibroPdf> figli;
};

inline std::vector<SegnalibroPdf> LeggiSegnalibriPdf(const QString &file)
{
    QPDF pdf;
    pdf.processFile(QFile::encodeName(file).constData());
    QPDFOutlineDocumentHelper outline(pdf);
    auto pagine = QPDFPageDocumentHelper(pdf).getAllPages();
    const std::function<SegnalibroPdf(QPDFOutlineObjectHelper)> leggi = [&](QPDFOutlineObjectHelper o) {
        SegnalibroPdf s;
        s.titolo = QString::fromStdString(o.getTitle());
        QPDFObjectHandle dest = o.getDest();
        for (size_t i = 0; i < pagine.size(); ++i)
            if (pagine[i].getObjectHandle().getObjGen() == dest.getArrayItem(0).getObjGen()) {
                s.pagina = int(i) + 1;
                s.altezzaPagina = pagine[i].getMediaBox().getArrayAsRectangle().ury;
            }
        s.alto = dest.getArrayItem(3).getNumericValue();
        for (auto &k : o.getKids())
            s.figli.push_back(leggi(k));
        return s;
    };
    std::vector<SegnalibroPdf> out;
    for (auto &o : outline.getTopLevelOutlines())
        out.push_back(leggi(o));
    return out;
}
