#pragma once
// The machine's web client: GET requests through libcurl's multi interface, stepped once a frame without waiting.
// Certificates and host names are checked, only http and https are spoken (redirects included), and each request
// has its time-out and size limit.
#include <memory>
#include <vector>

#include "Platform/Online/WebClient.h"

namespace Devices {

class CurlWebClient : public Platform::Online::WebClient
{
public:
    CurlWebClient();
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    Platform::Online::WebTask Get(const std::string& url, const Platform::Online::WebRequestLimits& limits) override;
    size_t Running() const override { return requests.size(); }
    // Moves every request on as far as it can go without waiting, and completes the finished ones.
    void BeginFrame() override;

    struct Request;

private:
    void Finish(Request& request, int result);

    void* multi = nullptr; // CURLM
    std::vector<std::unique_ptr<Request>> requests;
};

} // namespace Devices
