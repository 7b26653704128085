#include "platform/pdf/PdfMerge.h"

#include "platform/core/Exceptions.h"
#include "platform/pdf/StandardFonts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <zlib.h>

namespace platform::pdf {

namespace {

// A text that is the same for two objects exactly when they are the same:
// their kind, keys and values, and the bytes of a stream (its own length left
// out, which the writer recomputes). Indirect objects are read once each.
class Fingerprints {
public:
    std::string Of(QPDFObjectHandle object)
    {
        if (object.isIndirect()) {
            const QPDFObjGen id = object.getObjGen();
            if (const auto it = known_.find(id); it != known_.end())
                return it->second;
            known_[id] = "@";  // a cycle reads as a reference to itself
            std::string fingerprint = Direct(object);
            known_[id] = fingerprint;
            return fingerprint;
        }
        return Direct(object);
    }

private:
    std::string Direct(QPDFObjectHandle object)
    {
        if (object.isStream()) {
            std::string fingerprint = "S" + Dictionary(object.getDict(), true);
            const std::shared_ptr<Buffer> data = object.getRawStreamData();
            QCryptographicHash hash(QCryptographicHash::Sha256);
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(data->getBuffer()), qsizetype(data->getSize())));
            return fingerprint + hash.result().toHex().toStdString();
        }
        if (object.isDictionary())
            return Dictionary(object, false);
        if (object.isArray()) {
            std::string fingerprint = "[";
            for (const QPDFObjectHandle& item : object.aitems())
                fingerprint += Of(item) + ' ';
            return fingerprint + ']';
        }
        return object.unparse();
    }

    std::string Dictionary(QPDFObjectHandle dictionary, bool ofStream)
    {
        std::string fingerprint = "<<";
        for (const auto& [key, value] : dictionary.getDictAsMap())  // in key order
            if (!(ofStream && key == "/Length"))
                fingerprint += key + ' ' + Of(value) + ' ';
        return fingerprint + ">>";
    }

    std::map<QPDFObjGen, std::string> known_;
};

// Pages that use the same font, picture or graphics state (as many pages made
// the same way do) are given one copy of it.
void ShareIdenticalResources(QPDFPageDocumentHelper& pages)
{
    Fingerprints fingerprints;
    std::map<std::string, QPDFObjectHandle> first;
    for (QPDFPageObjectHelper& page : pages.getAllPages()) {
        QPDFObjectHandle resources = page.getAttribute("/Resources", true);
        if (!resources.isDictionary())
            continue;
        for (const char* kind : {"/Font", "/XObject", "/ExtGState", "/ColorSpace"}) {
            QPDFObjectHandle entries = resources.getKey(kind);
            if (!entries.isDictionary())
                continue;
            QPDFObjectHandle shared = entries.shallowCopy();
            bool changed = false;
            for (const auto& [name, object] : entries.getDictAsMap()) {
                if (!object.isIndirect())
                    continue;
                const auto [it, isNew] = first.emplace(fingerprints.Of(object), object);
                if (!isNew && it->second.getObjGen() != object.getObjGen()) {
                    shared.replaceKey(name, it->second);
                    changed = true;
                }
            }
            if (changed)
                resources.replaceKey(kind, shared);
        }
    }
}

std::unique_ptr<QPDF> ReadInput(const QString& path)
{
    if (!QFile::exists(path))
        throw Exception(QStringLiteral("Cannot read the PDF file %1: the file does not exist").arg(path));
    auto pdf = std::make_unique<QPDF>();
    pdf->setSuppressWarnings(true);
    try {
        pdf->processFile(QFile::encodeName(path).constData());
    } catch (const std::exception& error) {
        throw Exception(QStringLiteral("Cannot read the PDF file %1: %2").arg(path, QString::fromStdString(error.what())));
    }
    return pdf;
}

}  // namespace

void MergePdfs(const QStringList& inputs, const QString& output)
{
    if (inputs.isEmpty())
        throw Exception(QStringLiteral("No PDF files to merge into %1").arg(output));

    // The inputs are read lazily while the output is written, so they stay open
    // until then; the result is built in memory so that an input may be replaced.
    std::vector<std::unique_ptr<QPDF>> sources;
    QPDF merged;
    merged.emptyPDF();
    QPDFPageDocumentHelper mergedPages(merged);
    std::shared_ptr<Buffer> bytes;
    for (const QString& input : inputs) {
        sources.push_back(ReadInput(input));
        try {
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*sources.back()).getAllPages())
                mergedPages.addPage(page, false);
        } catch (const std::exception& error) {
            throw Exception(
                QStringLiteral("Cannot read the PDF file %1: %2").arg(input, QString::fromStdString(error.what())));
        }
    }
    try {
        // Text in embedded subsets of fonts drawn on a standard font's metrics
        // is shown in that standard font, and what pages share is kept once:
        // a run's boletos would otherwise bring the same fonts a thousand times.
        StandardFonts standardFonts(merged);
        for (QPDFPageObjectHelper& page : mergedPages.getAllPages())
            standardFonts.Apply(page);
        ShareIdenticalResources(mergedPages);
        // A merged print is written once and read many times: the closest
        // packing is worth its time.
        Pl_Flate::setCompressionLevel(Z_BEST_COMPRESSION);
        QPDFWriter writer(merged);
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.setOutputMemory();
        writer.write();
        bytes = writer.getBufferSharedPointer();
    } catch (const std::exception& error) {
        throw Exception(QStringLiteral("Cannot merge PDF files into %1: %2").arg(output, QString::fromStdString(error.what())));
    }

    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes->getBuffer()), static_cast<qint64>(bytes->getSize())) !=
            static_cast<qint64>(bytes->getSize()) ||
        !file.commit())
        throw Exception(QStringLiteral("Cannot write the PDF file %1: %2").arg(output, file.errorString()));
}

}  // namespace platform::pdf
