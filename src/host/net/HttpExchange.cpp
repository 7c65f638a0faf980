/*
 * Runs one HttpJob through a libcurl easy handle and fills in the job's response. The constructor
 * sets the options; libcurl then calls back when a connection is ready, for each header line and
 * for each piece of the body, and Finish turns its result code into the outcome. These three
 * callbacks and the closing of the sink go through Attempt, which tests for an abort under the
 * job's lock and keeps what a step throws. The flags and counts last across redirects, which is
 * how a new hop is told from a repeated request.
 */
#include "host/net/HttpExchange.h"

#include <algorithm>
#include <climits>
#include <limits>

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "core/text/Format.h"
#include "core/text/Parse.h"

namespace Host::Detail {
namespace {

constexpr long MaxRedirects = 16;
// For one list of fields: the headers start over with each status line, and the trailers have a
// list of their own.
constexpr size_t MaxHeaderCount = 256;
// Counted over the whole exchange, so the heads of redirects use it up as well.
constexpr size_t MaxFieldBytes = 1 << 20;  ///< Of the head and the trailers together.
constexpr long BufferSize = 256 * 1024;

// T has to be the very type that libcurl writes for this info, such as long or curl_off_t. When
// the call fails, the zero or null set beforehand is returned.
template <class T>
T InfoOf(CURL* handle, CURLINFO info) {
    T value{};
    curl_easy_getinfo(handle, info, &value);
    return value;
}

// The certificate is borrowed from the TLS session: the caller must not free it, nor keep it
// beyond the callback.
X509* PeerCertificateOf(CURL* handle) {
    const auto* session = InfoOf<curl_tlssessioninfo*>(handle, CURLINFO_TLS_SSL_PTR);
    const bool known = session && session->backend == CURLSSLBACKEND_OPENSSL && session->internals;
    X509* certificate = known ? SSL_get0_peer_certificate(static_cast<SSL*>(session->internals)) : nullptr;
    if (!certificate) throw Core::IoError("The server's certificate is not known.");
    return certificate;
}

Core::Bytes Encoded(const X509* certificate) {
    const int size = i2d_X509(certificate, nullptr);
    if (size <= 0) throw Core::IoError("The server's certificate is not known.");
    Core::Bytes encoded(static_cast<size_t>(size));
    // The first call only measured. The second moves the pointer it is given past the last byte,
    // hence a copy of data().
    uint8_t* next = encoded.data();
    i2d_X509(certificate, &next);
    return encoded;
}

/// The host as libcurl names it to the server and checks it, an international name in its ASCII form.
std::string HostOf(const char* address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, address, 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_HOST, &host, CURLU_PUNYCODE) != CURLUE_OK)
        throw Core::IoError("The address has no host.");
    const std::unique_ptr<char, decltype(&curl_free)> owner(host, curl_free);
    const std::string_view name = host;
    // An IPv6 host comes in brackets, which a certificate does not have: "[::1]" becomes "::1".
    return std::string(name.starts_with('[') ? name.substr(1, name.size() - 2) : name);
}

/// libcurl falls back to the subject's common name when a certificate has no alternative names; RFC 9525 §6.3 drops
/// that, as browsers have.
void RequireNamed(X509* certificate, const std::string& host) {
    // -2 means that the host is not an IP address, and only then is it compared as a name. An
    // address has to match an address entry.
    const int address = X509_check_ip_asc(certificate, host.c_str(), 0);
    const bool named = address == -2 ? X509_check_host(certificate, host.data(), host.size(),
                                                       X509_CHECK_FLAG_NEVER_CHECK_SUBJECT, nullptr) == 1
                                     : address == 1;
    if (!named) throw Core::IoError("None of the alternative names of the server's certificate is its own.");
}

Core::IoError TooLarge(uint64_t limit) {
    return Core::IoError(Core::Format("The body is larger than the limit of {0} bytes.", limit));
}

}  // namespace

// The value goes through C varargs, so it must already have the type that libcurl reads for the
// option; hence the casts to long and curl_off_t at the calls.
template <class Value>
void HttpExchange::Set(int option, Value value) {
    const CURLcode code = curl_easy_setopt(Handle(), static_cast<CURLoption>(option), value);
    if (code != CURLE_OK) throw Core::IoError(curl_easy_strerror(code));
}

template <class Step>
bool HttpExchange::Attempt(Step step) {
    // Held through the whole step, so whoever sets `aborted` under this lock knows that no step is
    // running and that none will start after it.
    const std::scoped_lock lock(m_job.sinkLock);
    if (m_job.aborted) return false;
    try {
        step();
        return true;
    } catch (...) {
        m_failure = Core::CurrentFailure().what();
        return false;
    }
}

// The job must outlive the exchange. The handle is declared last and so is cleaned up first,
// before the header list and the form that it points to.
HttpExchange::HttpExchange(HttpJob& job)
    : m_job(job),
      m_message(CURL_ERROR_SIZE, '\0'),
      m_headers(nullptr, curl_slist_free_all),
      m_form(nullptr, curl_mime_free),
      m_handle(curl_easy_init(), curl_easy_cleanup) {
    SetConnection();
    SetBody();
    // Comes after SetBody, because whether there is a form decides about the Content-Type header.
    SetHeaders();
    SetCallbacks();
}

void HttpExchange::SetConnection() {
    const HttpRequest& request = m_job.request;
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MaxRedirects);
    // Zero means no limit to libcurl; SetLowestRate then sets a rule for slow transfers instead.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    SetLowestRate();
    // Signals concern the whole process, which has other threads than this one.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Ending a transfer does not wait for a slow name server.
    Set(CURLOPT_BUFFERSIZE, BufferSize);

    // Both are set even when empty, which keeps the environment's proxy variables out of it.
    Set(CURLOPT_PROXY, m_job.proxy.c_str());
    Set(CURLOPT_NOPROXY, "");
    // Otherwise a proxy's answer to CONNECT would reach OnHeaderLine and pass for the server's
    // own.
    Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);

    // The first option takes no connection from the pool, the second puts none back; going without
    // reuse needs both.
    Set(CURLOPT_FRESH_CONNECT, static_cast<long>(!m_job.options.reuse));
    Set(CURLOPT_FORBID_REUSE, static_cast<long>(!m_job.options.reuse));
    Set(CURLOPT_MAXAGE_CONN, static_cast<long>(m_job.options.maxIdle.count()));
    Set(CURLOPT_HTTP_VERSION, static_cast<long>(m_job.options.http2 ? CURL_HTTP_VERSION_2TLS : CURL_HTTP_VERSION_1_1));

    Set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!m_job.settings.caFile.empty()) {
        // This takes the place of libcurl's default bundle, so OpenSSL's default directory is
        // named beside it to keep the roots there.
        Set(CURLOPT_CAINFO, m_job.settings.caFile.c_str());
        Set(CURLOPT_CAPATH, X509_get_default_cert_dir());
    }
}

/// libcurl's own rule ends a transfer that has moved less than the rate, on average, for the whole stall time, and so
/// one that stands still; both ways of the transfer count. It is in whole seconds, and a rate of 0 would switch it off.
void HttpExchange::SetLowestRate() {
    if (m_job.request.timeout.count() > 0) return;
    const auto& settings = m_job.settings;
    const int64_t milliseconds = settings.stallTimeout.count();
    // Rounded up to whole seconds: 1500 ms gives 1 + 1 = 2, and 2000 ms gives 2 + 0 = 2.
    const int64_t seconds = milliseconds / 1000 + static_cast<int64_t>(milliseconds % 1000 != 0);
    Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::clamp<int64_t>(seconds, 1, LONG_MAX)));
    Set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(std::clamp<uint64_t>(settings.lowestRate, 1, LONG_MAX)));
}

void HttpExchange::SetBody() {
    const HttpRequest& request = m_job.request;
    if (request.method == "HEAD") return Set(CURLOPT_NOBODY, 1L);

    if (!request.form.empty()) {
        m_form.reset(curl_mime_init(Handle()));
        for (const HttpFormSection& section : request.form) {
            curl_mimepart* part = curl_mime_addpart(m_form.get());
            curl_mime_name(part, section.name.c_str());
            // The data() of an empty section may be null, which libcurl takes for no data at all.
            // The bytes are copied into the part.
            curl_mime_data(part, section.data.empty() ? "" : Core::AsText(section.data).data(), section.data.size());
            if (!section.fileName.empty()) curl_mime_filename(part, section.fileName.c_str());
            if (!section.contentType.empty()) curl_mime_type(part, section.contentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, m_form.get());
    } else if (!request.body.empty() || request.method == "POST" || request.method == "PUT" ||
               request.method == "PATCH") {
        // With the size given, libcurl does not look for a closing NUL, so the body may hold any
        // bytes. It keeps only the pointer, so request.body must stay unchanged until the transfer
        // ends. An empty POST, PUT or PATCH passes "" because a null pointer would make libcurl
        // ask a read callback for the body.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_POSTFIELDS, request.body.empty() ? "" : Core::AsText(request.body).data());
    }

    if (request.method != "POST") {
        // To libcurl this is a POST by another name, whose body a redirect would drop.
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // Keeps the body on 301 and 302. A 303 is left out, so libcurl drops the body there, and
        // EndHead takes the custom method away to match. A plain POST does not get here and
        // becomes a GET on all three.
        Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
    }
}

void HttpExchange::SetHeaders() {
    const auto add = [this](const std::string& line) {
        // Appending to an empty list makes a new head, so the list is released and the returned
        // head owned again.
        m_headers.reset(curl_slist_append(m_headers.release(), line.c_str()));
    };
    // To libcurl "Name;" is an empty header, and "Name:" takes one of its own away.
    bool hasContentType = m_form != nullptr;
    for (const auto& [name, value] : m_job.request.headers) {
        add(Core::Trim(value).empty() ? name + ";" : name + ": " + value);
        hasContentType |= Core::EqualsIgnoreCase(name, "Content-Type");
    }
    // libcurl would otherwise label a plain body as a URL-encoded form. With a multipart form its
    // own header must stay, since it names the boundary.
    if (!hasContentType) add("Content-Type:");
    // Without this libcurl may announce a large body with "Expect: 100-continue" and wait for the
    // server before sending it.
    add("Expect:");
    // To libcurl this is a header like any other, so BeginBody has to check which range the server
    // sent.
    if (m_job.request.resumeFrom > 0) add(Core::Format("Range: bytes={0}-", m_job.request.resumeFrom));
    Set(CURLOPT_HTTPHEADER, m_headers.get());
}

void HttpExchange::SetCallbacks() {
    Set(CURLOPT_ERRORBUFFER, m_message.data());
    // Each callback gets this exchange back through its data pointer, so the object must stay
    // where it is.
    for (const int data : {CURLOPT_PREREQDATA, CURLOPT_HEADERDATA, CURLOPT_WRITEDATA, CURLOPT_XFERINFODATA})
        Set(data, this);

    const curl_prereq_callback onConnected = [](void* data, char*, char*, int, int) {
        auto& self = *static_cast<HttpExchange*>(data);
        return self.Attempt([&] { self.OnConnected(); }) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
    };
    const curl_write_callback onHeader = [](char* text, size_t, size_t size, void* data) -> size_t {
        auto& self = *static_cast<HttpExchange*>(data);
        return self.Attempt([&] { self.OnHeaderLine({text, size}); }) ? size : CURL_WRITEFUNC_ERROR;
    };
    const curl_write_callback onBody = [](char* bytes, size_t, size_t size, void* data) -> size_t {
        auto& self = *static_cast<HttpExchange*>(data);
        // The error value is returned rather than 0, because 0 would equal the size of an empty
        // piece and count as success.
        return self.Attempt([&] { self.OnBody(Core::AsBytes({bytes, size})); }) ? size : CURL_WRITEFUNC_ERROR;
    };
    // Takes no lock, as `sent` is atomic. Returning 0 lets the transfer go on.
    const curl_xferinfo_callback onProgress = [](void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
        auto& self = *static_cast<HttpExchange*>(data);
        self.m_job.sent = static_cast<uint64_t>(uploaded);
        return 0;
    };
    Set(CURLOPT_PREREQFUNCTION, onConnected);
    Set(CURLOPT_HEADERFUNCTION, onHeader);
    Set(CURLOPT_WRITEFUNCTION, onBody);
    Set(CURLOPT_XFERINFOFUNCTION, onProgress);
    Set(CURLOPT_NOPROGRESS, 0L);
}

// libcurl calls this before each request goes out, on new and reused connections and after
// redirects. Throwing here keeps that request from being sent.
void HttpExchange::OnConnected() {
    m_connected = true;
    // A request that got no answer is going out again: libcurl does that when a reused connection has died.
    if (std::exchange(m_awaitsAnswer, true)) {
        // With a limit of 1, the first repeat raises `resends` from 0 to 1, and a second one
        // throws.
        if (m_job.response.resends == m_job.request.resendLimit)
            throw Core::IoError("The connection died before the server answered.");
        ++m_job.response.resends;
    }
    const char* effective = InfoOf<const char*>(Handle(), CURLINFO_EFFECTIVE_URL);
    const bool secure = Core::ToLower(effective).starts_with("https:");
    // Compares with the hop before, not the first address: http to https to http is refused at its
    // last step, while http to https passes.
    if (std::exchange(m_wasSecure, secure) && !secure) throw Core::IoError("A redirect from https to http is refused.");
    if (!secure) return;

    X509* certificate = PeerCertificateOf(Handle());
    RequireNamed(certificate, HostOf(effective));
    const auto& check = m_job.request.checkCertificate;
    if (check && !check(Encoded(certificate)))
        throw Core::IoError("The server's certificate is not one that the request accepts.");
}

void HttpExchange::OnHeaderLine(std::string_view line) {
    HttpResponse& response = m_job.response;
    const bool isBlank = Core::Trim(line).empty();
    if (m_bodyBegan) {
        // A trailer, which is the body's to carry: a server that sends them without end meets the body's limit.
        if (!isBlank && (m_size += line.size()) > m_sizeLimit) throw TooLarge(m_sizeLimit);
        if (!isBlank) AddField(response.trailers, line, m_fieldBytes);
    } else if (line.starts_with("HTTP/")) {
        // The server has answered, so the next OnConnected is a redirect and not a resend. The
        // fields of an earlier head, interim or redirecting, are dropped.
        m_awaitsAnswer = false;
        response.headers.clear();
    } else if (isBlank) {
        EndHead();
    } else {
        AddField(response.headers, line, m_fieldBytes);
    }
}

// Runs at the blank line after each head, so redirects and interim answers pass through too. The
// status has to be stored before the body comes, because UsesSink and BeginBody go by it.
void HttpExchange::EndHead() {
    HttpResponse& response = m_job.response;
    response.status = static_cast<int32_t>(InfoOf<long>(Handle(), CURLINFO_RESPONSE_CODE));
    if (response.status == 303) Set(CURLOPT_CUSTOMREQUEST, static_cast<const char*>(nullptr));  // On with GET.
    // libcurl takes the first length of those that a head names; these heads end without a body whatever they say.
    const bool framesBody = response.status >= 200 && response.status != 204 && response.status != 304;
    if (framesBody && m_job.request.method != "HEAD") RequireOneLength(response.headers);
}

void AddField(HttpFields& fields, std::string_view line, size_t& size) {
    if ((size += line.size()) > MaxFieldBytes) throw Core::IoError("The response's header lines are too long.");
    // Tested before the colon, as a continued line may hold one without starting a field. "X-A:
    // one" followed by a line of a tab and "two" gives "one two".
    if (line.starts_with(' ') || line.starts_with('\t')) {
        if (fields.empty()) throw Core::IoError("The response's first header line goes on none before it.");
        std::string& value = fields.back().second;
        const std::string_view more = Core::Trim(line);
        if (!more.empty()) value += (value.empty() ? "" : " ") + std::string(more);
    } else if (const size_t colon = line.find(':'); colon != line.npos) {
        if (fields.size() == MaxHeaderCount) throw Core::IoError("The response has too many headers.");
        // A line without a colon adds no field, though its bytes have been counted.
        fields.emplace_back(line.substr(0, colon), Core::Trim(line.substr(colon + 1)));
    }
}

void RequireOneLength(const HttpFields& headers) {
    std::optional<uint64_t> length;
    for (const auto& [name, value] : headers) {
        if (Core::EqualsIgnoreCase(name, "Transfer-Encoding")) return;
        if (!Core::EqualsIgnoreCase(name, "Content-Length")) continue;
        for (const std::string& each : Core::Split(value, ',')) {
            const std::string_view digits = Core::Trim(each);
            // Digits alone are let through, so a sign as in "+7" is refused before any parsing.
            const bool isNumber =
                !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
            const auto named = isNumber ? Core::ParseNumber<uint64_t>(digits) : std::nullopt;
            if (!named) throw Core::IoError("The response's Content-Length is not a number.");
            // The first length is compared with itself and passes. In "7, 8" the 8 then meets the
            // stored 7 and throws.
            if (length.value_or(*named) != *named)
                throw Core::IoError("The response's Content-Length names more than one length.");
            length = named;
        }
    }
}

// Runs once, at the first piece of the body, or from Finish when none came. The sink is begun
// last, so a body refused by the checks here never reaches it.
void HttpExchange::BeginBody() {
    m_bodyBegan = true;
    const HttpRequest& request = m_job.request;
    const HttpResponse& response = m_job.response;

    // A part in memory answers a "Range" header of the caller's own, and is the caller's to judge.
    if (response.status == 206 && (request.resumeFrom > 0 || request.sink)) {
        // For resumeFrom = 500 the header must start with "bytes 500-". For a sink without a
        // resume it must start with "bytes 0-".
        if (!response.Header("Content-Range").value_or("").starts_with(Core::Format("bytes {0}-", request.resumeFrom)))
            throw Core::IoError("The server sent another range than was asked for.");
        // Counts the part the caller already has. When the server sends everything with a 200,
        // this stays 0 and the sink is told to start from 0.
        m_size = request.resumeFrom;
    }

    m_sizeLimit = UsesSink() ? std::numeric_limits<uint64_t>::max() : m_job.settings.maxBodyBytes;
    // The request's own limit is for 2xx only; the body of an error page keeps to the setting.
    if (response.status / 100 == 2) m_sizeLimit = request.sizeLimit.value_or(m_sizeLimit);
    // Negative when the server named no length. The length in an answer to HEAD is of a body that
    // will not come.
    const auto announced = InfoOf<curl_off_t>(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    if (announced > 0 && request.method != "HEAD") m_job.expected = static_cast<uint64_t>(announced);
    // Refuses early: 500 bytes held and 600 announced make 1100, over a limit of 1000.
    if (m_size + m_job.expected > m_sizeLimit) throw TooLarge(m_sizeLimit);

    if (UsesSink()) request.sink->Begin(m_size);
}

void HttpExchange::OnBody(Core::ByteView bytes) {
    if (!m_bodyBegan) BeginBody();
    // Counted before storing, so the piece that crosses the limit is not written. This also holds
    // when no length was announced.
    if ((m_size += bytes.size()) > m_sizeLimit) throw TooLarge(m_sizeLimit);
    if (UsesSink()) {
        m_job.request.sink->Write(bytes);
    } else {
        m_job.response.body.insert(m_job.response.body.end(), bytes.begin(), bytes.end());
    }
    m_job.received += bytes.size();
}

HttpOutcome HttpExchange::OutcomeOf(int code) const {
    if (m_job.aborted) return HttpOutcome::Aborted;
    if (code != CURLE_OPERATION_TIMEDOUT) return HttpOutcome::Error;
    const HttpRequest& request = m_job.request;
    // An unconnected transfer can run out of either time. With 2 s for the whole and 10 s to
    // connect, the whole ends first and the outcome is TimedOut.
    const bool wholeCameFirst = request.timeout.count() > 0 && request.timeout < request.connectTimeout;
    return m_connected || wholeCameFirst ? HttpOutcome::TimedOut : HttpOutcome::ConnectTimedOut;
}

void HttpExchange::Finish(int code) {
    HttpResponse& response = m_job.response;
    const auto endBody = [this] {
        // A response without a body still begins and ends the sink, so a file sink writes an empty
        // file.
        if (!m_bodyBegan) BeginBody();
        if (UsesSink()) m_job.request.sink->End();
    };
    // When the closing step fails or finds an abort, the code is still CURLE_OK, and the path
    // below reports the failure.
    if (code == CURLE_OK && Attempt(endBody)) {
        response.outcome = HttpOutcome::Response;
        if (!response.Succeeded()) response.error = Core::Format("The server answered {0}.", response.status);
        return;
    }

    // Drops the partial status, headers and body, and keeps only the count of resends. c_str()
    // ends the message at its first NUL; m_message itself is always CURL_ERROR_SIZE long.
    response = {.outcome = OutcomeOf(code),
                .resends = response.resends,
                .error = m_failure.empty() ? m_message.c_str() : m_failure};
    if (response.outcome == HttpOutcome::Aborted) response.error = "The request was aborted.";
    if (response.error.empty()) response.error = curl_easy_strerror(static_cast<CURLcode>(code));
    // With m_failure set, the exchange was ended by a step of its own, and a socket's code would
    // not explain it.
    if (response.outcome == HttpOutcome::Error && m_failure.empty())
        response.socketError = static_cast<int32_t>(InfoOf<long>(Handle(), CURLINFO_OS_ERRNO));
}

}  // namespace Host::Detail
