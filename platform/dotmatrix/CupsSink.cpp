/*
 * Sends ready-made printer data to a CUPS queue as one raw job, so that CUPS passes the bytes on
 * without converting them. Send looks up the queue, creates the job, and then starts, writes and
 * finishes its single document, in that order. A step that fails ends in an exception carrying the
 * printer's name and a reason.
 */
#include "platform/dotmatrix/CupsSink.h"

#include "platform/core/Exceptions.h"

#include <cups/cups.h>

namespace platform::dotmatrix {

namespace {

QString LastCupsError() { return QString::fromUtf8(cupsLastErrorString()); }

[[noreturn]] void Fail(const QString& printer, const QString& why)
{
    throw Exception(QStringLiteral("Não foi possível imprimir em \"%1\": %2").arg(printer, why));
}

// Owns the list of destinations that cupsGetDests2 hands out.
class Destinations {
public:
    Destinations() : count_(cupsGetDests2(CUPS_HTTP_DEFAULT, &dests_)) {}
    ~Destinations() { cupsFreeDests(count_, dests_); }
    Destinations(const Destinations&) = delete;
    Destinations& operator=(const Destinations&) = delete;

    // The named destination, or the default one for an empty name.
    const cups_dest_t* Find(const QString& name) const
    {
        const QByteArray utf8 = name.toUtf8();
        // The pointer leads into dests_, so it holds only while this object lives; Send keeps the
        // list in a local until the job is finished.
        return cupsGetDest(name.isEmpty() ? nullptr : utf8.constData(), nullptr, count_, dests_);
    }

    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < count_; ++i)
            if (!dests_[i].instance)
                names.append(QString::fromUtf8(dests_[i].name));
        return names;
    }

private:
    // Must stay declared before count_: members are initialised in this order, and a null set
    // later would overwrite the list cupsGetDests2 stored here.
    cups_dest_t* dests_ = nullptr;
    int count_ = 0;
};

}  // namespace

CupsSink::CupsSink(QString printer) : printer_(std::move(printer)) {}

QStringList CupsSink::PrinterNames() { return Destinations().Names(); }

void CupsSink::Send(const PrintJob& job)
{
    const Destinations destinations;
    const cups_dest_t* dest = destinations.Find(printer_);
    const QString shownName = printer_.isEmpty() ? QStringLiteral("impressora padrão") : printer_;
    if (!dest)
        Fail(shownName, QStringLiteral("impressora não encontrada"));
    const char* queue = dest->name;

    int optionCount = 0;
    cups_option_t* options = nullptr;
    optionCount = cupsAddOption("copies", QByteArray::number(job.copies).constData(), optionCount, &options);
    const QByteArray title = job.title.toUtf8();
    const int jobId = cupsCreateJob(CUPS_HTTP_DEFAULT, queue, title.constData(), optionCount, options);
    // Freed before the job id is tested, so the failing path releases the options too.
    cupsFreeOptions(optionCount, options);
    if (jobId == 0)
        Fail(shownName, LastCupsError());

    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue, jobId, title.constData(), CUPS_FORMAT_RAW, 1)
            != HTTP_STATUS_CONTINUE
        || cupsWriteRequestData(CUPS_HTTP_DEFAULT, job.data.constData(), static_cast<size_t>(job.data.size()))
            != HTTP_STATUS_CONTINUE) {
        // Read before the cleanup, whose CUPS calls can replace the last error.
        const QString why = LastCupsError();
        cupsFinishDocument(CUPS_HTTP_DEFAULT, queue);
        // Cancels the job created above, so that a partly sent document is not left in the queue.
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue, jobId, 0);
        Fail(shownName, why);
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, queue) != IPP_STATUS_OK)
        Fail(shownName, LastCupsError());
}

}  // namespace platform::dotmatrix
