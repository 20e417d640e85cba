// SPDX-License-Identifier: GPL-3.0-or-later
#include "cupsprintersystem.h"

#include "pdfprintdevice.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

#include <cups/cups.h>

#include <functional>
#include <optional>

namespace {

constexpr int kConnectMilliseconds = 3000;
// A scheduler that takes longer than this to answer one request is given up.
constexpr double kAnswerSeconds = 5.0;

QString tr(const char *text)
{
    return QCoreApplication::translate("CupsPrinterSystem", text);
}

int giveUp(http_t *, void *)
{
    return 0;
}

// Sizes and margins in CUPS are in hundredths of a millimetre.
QPageLayout pageOf(int width, int length, int left, int top, int right, int bottom)
{
    const QPageSize paper(QSizeF(width / 100.0, length / 100.0), QPageSize::Millimeter);
    const QMarginsF margins(left / 100.0, top / 100.0, right / 100.0, bottom / 100.0);
    return QPageLayout(paper, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

} // namespace

struct CupsPrinterSystem::Library
{
    QLibrary library{QStringLiteral("cups"), 2};
    decltype(&cupsServer) server = nullptr;
    decltype(&ippPort) port = nullptr;
    decltype(&cupsEncryption) encryption = nullptr;
    decltype(&cupsUser) user = nullptr;
    decltype(&httpConnect2) connect = nullptr;
    decltype(&httpSetTimeout) setTimeout = nullptr;
    decltype(&httpError) httpErrorCode = nullptr;
    decltype(&httpClose) close = nullptr;
    decltype(&cupsGetNamedDest) namedDest = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsGetOption) option = nullptr;
    decltype(&cupsAddOption) addOption = nullptr;
    decltype(&cupsFreeOptions) freeOptions = nullptr;
    decltype(&cupsCopyDestInfo) copyDestInfo = nullptr;
    decltype(&cupsFreeDestInfo) freeDestInfo = nullptr;
    decltype(&cupsFindDestDefault) findDefault = nullptr;
    decltype(&cupsGetDestMediaByName) mediaByName = nullptr;
    decltype(&pwgMediaForPWG) mediaForPwg = nullptr;
    decltype(&pwgMediaForPPD) mediaForPpd = nullptr;
    decltype(&pwgMediaForLegacy) mediaForLegacy = nullptr;
    decltype(&cupsPrintFile2) printFile = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
    decltype(&ippNewRequest) newRequest = nullptr;
    decltype(&ippAddString) addString = nullptr;
    decltype(&ippAddStrings) addStrings = nullptr;
    decltype(&cupsDoRequest) doRequest = nullptr;
    decltype(&ippFindAttribute) findAttribute = nullptr;
    decltype(&ippGetString) getString = nullptr;
    decltype(&ippGetBoolean) getBoolean = nullptr;
    decltype(&ippGetInteger) getInteger = nullptr;
    decltype(&ippGetCount) getCount = nullptr;
    decltype(&ippGetCollection) getCollection = nullptr;
    decltype(&ippDelete) deleteIpp = nullptr;

    bool load()
    {
        if (!library.load())
            return false;
        bool all = true;
        const auto get = [&](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            all = all && function != nullptr;
        };
        get(server, "cupsServer");
        get(port, "ippPort");
        get(encryption, "cupsEncryption");
        get(user, "cupsUser");
        get(connect, "httpConnect2");
        get(setTimeout, "httpSetTimeout");
        get(httpErrorCode, "httpError");
        get(close, "httpClose");
        get(namedDest, "cupsGetNamedDest");
        get(freeDests, "cupsFreeDests");
        get(option, "cupsGetOption");
        get(addOption, "cupsAddOption");
        get(freeOptions, "cupsFreeOptions");
        get(copyDestInfo, "cupsCopyDestInfo");
        get(freeDestInfo, "cupsFreeDestInfo");
        get(findDefault, "cupsFindDestDefault");
        get(mediaByName, "cupsGetDestMediaByName");
        get(mediaForPwg, "pwgMediaForPWG");
        get(mediaForPpd, "pwgMediaForPPD");
        get(mediaForLegacy, "pwgMediaForLegacy");
        get(printFile, "cupsPrintFile2");
        get(lastErrorString, "cupsLastErrorString");
        get(newRequest, "ippNewRequest");
        get(addString, "ippAddString");
        get(addStrings, "ippAddStrings");
        get(doRequest, "cupsDoRequest");
        get(findAttribute, "ippFindAttribute");
        get(getString, "ippGetString");
        get(getBoolean, "ippGetBoolean");
        get(getInteger, "ippGetInteger");
        get(getCount, "ippGetCount");
        get(getCollection, "ippGetCollection");
        get(deleteIpp, "ippDelete");
        return all;
    }

    // The paper a job gets that asks for none, as lpoptions -p QUEUE -l shows it:
    // the user's own choice for the queue, else the queue's default media.
    // cupsGetDestMediaDefault is not asked: for a queue that claims borderless
    // sheets it answers with borderless Letter whatever the queue's default.
    std::optional<QPageLayout> defaultMedia(http_t *http, cups_dest_t *dest, cups_dinfo_t *info) const
    {
        // A media value may also name a tray or a kind of paper, and a size by
        // its PWG, PPD or IPP name.
        const auto named = [&](const QByteArray &value) -> std::optional<QPageLayout> {
            for (const QByteArray &name : value.split(',')) {
                const pwg_media_t *media = mediaForPwg(name.constData());
                if (!media)
                    media = mediaForPpd(name.constData());
                if (!media)
                    media = mediaForLegacy(name.constData());
                if (!media || media->width <= 0 || media->length <= 0)
                    continue;
                // The queue's own sheet of that name has its printable area.
                cups_size_t size = {};
                if (media->pwg && mediaByName(http, dest, info, media->pwg, CUPS_MEDIA_FLAGS_DEFAULT, &size)
                    && size.width > 0 && size.length > 0)
                    return pageOf(size.width, size.length, size.left, size.top, size.right, size.bottom);
                return pageOf(media->width, media->length, 0, 0, 0, 0);
            }
            return std::nullopt;
        };
        for (const char *key : {"media", "PageSize"}) {
            if (const char *value = option(key, dest->num_options, dest->options)) {
                if (const std::optional<QPageLayout> page = named(value))
                    return page;
            }
        }

        if (ipp_attribute_t *attribute = findDefault(http, dest, info, "media-col")) {
            ipp_t *collection = getCollection(attribute, 0);
            const auto integer = [&](ipp_t *in, const char *name) {
                ipp_attribute_t *found = in ? findAttribute(in, name, IPP_TAG_INTEGER) : nullptr;
                return found ? getInteger(found, 0) : 0;
            };
            ipp_attribute_t *size = collection ? findAttribute(collection, "media-size", IPP_TAG_BEGIN_COLLECTION)
                                               : nullptr;
            ipp_t *dimensions = size ? getCollection(size, 0) : nullptr;
            const int width = integer(dimensions, "x-dimension");
            const int length = integer(dimensions, "y-dimension");
            if (width > 0 && length > 0)
                return pageOf(width, length, integer(collection, "media-left-margin"),
                              integer(collection, "media-top-margin"), integer(collection, "media-right-margin"),
                              integer(collection, "media-bottom-margin"));
        }
        if (ipp_attribute_t *attribute = findDefault(http, dest, info, "media")) {
            if (const char *value = getString(attribute, 0, nullptr))
                return named(value);
        }
        return std::nullopt;
    }

    QString lastError() const
    {
        const char *text = lastErrorString();
        return text && *text ? QString::fromUtf8(text) : QCoreApplication::translate("CupsPrinterSystem", "the printing system gave no reason");
    }
};

// One connection to the scheduler that the user's settings name (never the
// library's shared one, which waits a minute for a scheduler that hangs).
class CupsPrinterSystem::Connection
{
public:
    using Destination = std::unique_ptr<cups_dest_t, std::function<void(cups_dest_t *)>>;

    explicit Connection(Library &cups)
        : m_cups(cups)
        , m_http(cups.connect(cups.server(), cups.port(), nullptr, AF_UNSPEC, cups.encryption(), 1,
                              kConnectMilliseconds, nullptr))
    {
        if (m_http)
            m_cups.setTimeout(m_http, kAnswerSeconds, giveUp, nullptr);
    }
    ~Connection()
    {
        if (m_http)
            m_cups.close(m_http);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    http_t *http() const { return m_http; }
    // Whether the last request failed on the line (a time-out), not in its answer.
    bool broken() const { return m_http && m_cups.httpErrorCode(m_http) != 0; }

    // The destination named, or the default one for an empty name.
    Destination destination(const QString &name) const
    {
        const QByteArray utf8 = name.toUtf8();
        cups_dest_t *dest = m_cups.namedDest(m_http, name.isEmpty() ? nullptr : utf8.constData(), nullptr);
        return {dest, [this](cups_dest_t *d) { m_cups.freeDests(1, d); }};
    }

private:
    Library &m_cups;
    http_t *m_http;
};

CupsPrinterSystem::CupsPrinterSystem() = default;
CupsPrinterSystem::~CupsPrinterSystem() = default;

CupsPrinterSystem::Library *CupsPrinterSystem::library()
{
    if (!m_triedLoading) {
        m_triedLoading = true;
        auto loaded = std::make_unique<Library>();
        if (loaded->load())
            m_library = std::move(loaded);
    }
    return m_library.get();
}

PrinterSystem::Lookup CupsPrinterSystem::defaultPrinter()
{
    // Without a printing system to reach there is no printer to send to; the
    // user is offered a PDF file instead.
    Library *cups = library();
    if (!cups)
        return {};
    const Connection connection(*cups);
    if (!connection.http())
        return {};
    if (const Connection::Destination dest = connection.destination(QString()))
        return {QString::fromUtf8(dest->name), QString()};
    // "No default destination" is also the answer to a request that timed out.
    if (connection.broken())
        return {QString(), tr("it does not answer")};
    return {};
}

QString CupsPrinterSystem::connect(std::optional<Connection> &connection)
{
    Library *cups = library();
    if (!cups)
        return tr("the printing system could not be loaded");
    connection.emplace(*cups);
    if (!connection->http())
        return tr("the printing system cannot be reached (%1)").arg(cups->lastError());
    return QString();
}

PrinterSystem::Status CupsPrinterSystem::status(const QString &printer)
{
    Status status;
    status.page = PdfPrintDevice::defaultPage();
    std::optional<Connection> connected;
    status.reason = connect(connected);
    if (!status.reason.isEmpty())
        return status;
    const Connection &connection = *connected;
    Library *cups = m_library.get();
    const Connection::Destination dest = connection.destination(printer);
    if (!dest) {
        status.reason = connection.broken() ? tr("the printing system does not answer")
                                            : tr("the printing system does not know it (%1)").arg(cups->lastError());
        return status;
    }

    // The reason a queue was stopped or refuses jobs is only in its state
    // message, which the destination's options leave out: ask the queue.
    ipp_t *request = cups->newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups->addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                    cups->option("printer-uri-supported", dest->num_options, dest->options));
    cups->addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups->user());
    static const char *const wanted[] = {"printer-is-accepting-jobs", "printer-state", "printer-state-message",
                                         "printer-state-reasons"};
    cups->addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(std::size(wanted)),
                     nullptr, wanted);
    ipp_t *answer = cups->doRequest(connection.http(), request, "/");
    if (!answer) {
        status.reason = connection.broken() ? tr("the printing system does not answer") : cups->lastError();
        return status;
    }
    const auto text = [&](const char *name) {
        ipp_attribute_t *attribute = cups->findAttribute(answer, name, IPP_TAG_ZERO);
        if (!attribute || cups->getCount(attribute) < 1)
            return QString();
        const char *value = cups->getString(attribute, 0, nullptr);
        return value ? QString::fromUtf8(value) : QString();
    };
    ipp_attribute_t *accepting = cups->findAttribute(answer, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    ipp_attribute_t *state = cups->findAttribute(answer, "printer-state", IPP_TAG_ENUM);
    QString why = text("printer-state-message");
    if (why.isEmpty())
        why = text("printer-state-reasons");
    const QString because = why.isEmpty() || why == QLatin1String("none") ? QString() : QStringLiteral(" (%1)").arg(why);
    if (accepting && !cups->getBoolean(accepting, 0))
        status.reason = tr("it is not accepting jobs") + because;
    else if (state && cups->getInteger(state, 0) == IPP_PSTATE_STOPPED)
        status.reason = tr("it is stopped") + because;
    cups->deleteIpp(answer);
    if (!status.reason.isEmpty())
        return status;
    status.ready = true;

    if (cups_dinfo_t *info = cups->copyDestInfo(connection.http(), dest.get())) {
        if (const std::optional<QPageLayout> page = cups->defaultMedia(connection.http(), dest.get(), info))
            status.page = *page;
        cups->freeDestInfo(info);
    }
    return status;
}

PrinterSystem::Job CupsPrinterSystem::submit(const QString &printer, const QString &path, const QString &title)
{
    Job job;
    std::optional<Connection> connected;
    job.error = connect(connected);
    if (!job.error.isEmpty())
        return job;
    const Connection &connection = *connected;
    Library *cups = m_library.get();
    // The user's own paper for the queue goes with the job, as lp sends it:
    // the document was made for that paper, not for the queue's default.
    int count = 0;
    cups_option_t *options = nullptr;
    if (const Connection::Destination dest = connection.destination(printer)) {
        for (const char *key : {"media", "PageSize"}) {
            if (const char *value = cups->option(key, dest->num_options, dest->options))
                count = cups->addOption(key, value, count, &options);
        }
    }
    job.id = cups->printFile(connection.http(), printer.toUtf8().constData(), QFile::encodeName(path).constData(),
                             title.toUtf8().constData(), count, options);
    cups->freeOptions(count, options);
    if (job.id <= 0)
        job.error = connection.broken() ? tr("the printing system does not answer") : cups->lastError();
    return job;
}
