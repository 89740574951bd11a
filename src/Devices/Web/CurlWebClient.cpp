/*
 * Runs HTTP GET requests side by side on one libcurl multi handle, on the caller's thread. Get
 * sets up an easy handle, adds it to the multi handle and returns a pending task; BeginFrame
 * drives the transfers, during which libcurl calls Append with the received data, and passes each
 * ended one to Finish, which sets the task's result or error. Tasks therefore complete only when
 * BeginFrame is called, apart from a refused address, which fails at once in Get.
 */
#include "Devices/Web/CurlWebClient.h"

#include <curl/curl.h>

#include <algorithm>

#include "Platform/Log/Log.h"

namespace Devices {

using Platform::Online::WebRequestLimits;
using Platform::Online::WebResponse;
using Platform::Online::WebTask;

// The state of one transfer. libcurl keeps pointers to this object and to its error buffer, so it
// must stay at one address until its easy handle is cleaned up; the list holds it by unique_ptr
// and can grow or shrink without moving it.
struct CurlWebClient::Request
{
    CURL* easy = nullptr;
    WebTask task;
    WebResponse response;
    size_t maxBytes = 0;
    bool tooLong = false;
    char error[CURL_ERROR_SIZE] = {};
};

namespace {

// Called by libcurl for each piece of the body. Any return value other than the number of bytes
// offered ends the transfer with a write error; `tooLong` tells Finish the real cause. A body of
// exactly maxBytes still passes.
size_t Append(char* data, size_t size, size_t count, void* user)
{
    auto& request = *static_cast<CurlWebClient::Request*>(user);
    const size_t bytes = size * count;
    if (request.response.body.size() + bytes > request.maxBytes) {
        request.tooLong = true;
        return 0; // aborts the transfer
    }
    request.response.body.append(data, bytes);
    return bytes;
}

void GlobalInit()
{
    // A static local is initialized once, however many clients are made, and other threads wait
    // for it.
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}

} // namespace

CurlWebClient::CurlWebClient()
{
    GlobalInit();
    multi = curl_multi_init();
}

CurlWebClient::~CurlWebClient()
{
    // Each easy handle leaves the multi handle before it is cleaned up, and the multi handle goes
    // last, the order libcurl asks for.
    for (auto& request : requests) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi), request->easy);
        curl_easy_cleanup(request->easy);
    }
    curl_multi_cleanup(static_cast<CURLM*>(multi));
}

WebTask CurlWebClient::Get(const std::string& url, const WebRequestLimits& limits)
{
    WebTask task = WebTask::Pending();
    if (!IsWebAddress(url)) {
        task.SetError("Not an http or https address: " + url);
        return task;
    }
    auto request = std::make_unique<Request>();
    // The request keeps one copy of the task for Finish to complete; the caller gets the other.
    request->task = task;
    request->maxBytes = limits.maxBytes;
    CURL* easy = curl_easy_init();
    request->easy = easy;
    // At least 1 ms, because libcurl takes 0 as no time limit: 2.5 seconds gives 2500, while 0 or
    // a negative value gives 1.
    const long timeoutMs = static_cast<long>(std::max(limits.timeoutSeconds, 0.001) * 1000);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Refuses an answer whose announced length is over the limit before its body is read. Append
    // covers answers that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->error);
    curl_multi_add_handle(static_cast<CURLM*>(multi), easy);
    requests.push_back(std::move(request));
    // Started now, so that the connection is on its way before the next frame.
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi), &running);
    return task;
}

void CurlWebClient::BeginFrame()
{
    if (requests.empty())
        return;
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi), &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        const auto found = std::find_if(requests.begin(), requests.end(),
                                        [&](const auto& r) { return r->easy == message->easy_handle; });
        if (found == requests.end())
            continue;
        // The message belongs to the multi handle and is no longer valid once the easy handle is
        // removed, so the result is copied out first.
        const int result = message->data.result;
        // Taken off the list before its task completes, so Running() no longer counts it by then.
        // Finish still reads the status from the easy handle, which is why the clean-up follows
        // it.
        std::unique_ptr<Request> request = std::move(*found);
        requests.erase(found);
        Finish(*request, result);
        curl_multi_remove_handle(static_cast<CURLM*>(multi), request->easy);
        curl_easy_cleanup(request->easy);
    }
}

void CurlWebClient::Finish(Request& request, int result)
{
    long status = 0;
    curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &status);
    request.response.status = status;
    // Tested before the general failure: a transfer stopped by Append also ends with an error
    // code, whose text would only speak of a failed write.
    if (request.tooLong || result == CURLE_FILESIZE_EXCEEDED) {
        request.task.SetError("The answer is longer than " + std::to_string(request.maxBytes) + " bytes");
        return;
    }
    if (result != CURLE_OK) {
        // The buffer holds the more exact text, but libcurl doesn't fill it for every error; an
        // empty one falls back to the general text of the code.
        const char* detail = request.error[0] ? request.error : curl_easy_strerror(static_cast<CURLcode>(result));
        request.task.SetError(detail);
        return;
    }
    // To libcurl an answer such as 404 is a successful transfer, so the status is judged here: 204
    // passes, 404 becomes an error.
    if (status < 200 || status > 299) {
        request.task.SetError("HTTP status " + std::to_string(status));
        return;
    }
    request.task.SetResult(std::move(request.response));
}

} // namespace Devices
