#pragma once
// Web GET requests that never block a frame: Get returns at once and the request completes during a later frame,
// when the client is stepped (BeginFrame of the frame loop). Only http:// and https:// addresses are fetched;
// anything else fails with an error text. The device layer installs the machine's client (certificate checks, a
// time-out and a size limit); without it (headless runs, tests that install none) every request fails on the next
// frame as if the network were unreachable. Main thread only.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Online/Task.h"
#include "Platform/Scene/Engine.h"

namespace Platform::Online {

struct WebResponse
{
    long status = 0;  // the HTTP status code; 0 when no answer came
    std::string body; // at most WebRequestLimits::maxBytes bytes
};

struct WebRequestLimits
{
    double timeoutSeconds = 10;    // the whole request, connection included
    size_t maxBytes = 1024 * 1024; // a longer body fails the request
};

// A finished request is successful only with an answer of status 200 to 299; every other ending (no connection,
// a refused certificate, the time-out, too long a body, another status) is an error text.
using WebTask = Task<WebResponse>;

class WebClient : public FrameListener
{
public:
    ~WebClient() override = default;

    // Starts a GET of `url`; the task completes during a later frame.
    virtual WebTask Get(const std::string& url, const WebRequestLimits& limits) = 0;
    WebTask Get(const std::string& url) { return Get(url, WebRequestLimits{}); }
    // Requests still running.
    virtual size_t Running() const = 0;

    // The client in use (the offline one until another is installed).
    static WebClient& Current();
    // Makes `client` current and joins it to the frame loop; null puts the offline client back. Requests of the
    // client replaced are abandoned: their tasks never complete.
    static void Install(std::unique_ptr<WebClient> client);

    // Whether `url` is an http:// or https:// address with a host and no blanks or control characters.
    static bool IsWebAddress(std::string_view url);
};

// Fails every request one frame later with "Network unreachable" (or the refusal of a non-web address).
class OfflineWebClient : public WebClient
{
public:
    WebTask Get(const std::string& url, const WebRequestLimits& limits) override;
    size_t Running() const override { return waiting.size(); }
    void BeginFrame() override;

private:
    std::vector<std::pair<WebTask, std::string>> waiting; // task and its error text
};

} // namespace Platform::Online
