/*
 * Keeps the process's one web client, and gives the offline client a queue whose requests all fail
 * at the next BeginFrame.
 */
#include "Platform/Online/WebClient.h"

#include "Platform/Services/Application.h"

namespace Platform::Online {

namespace {

std::unique_ptr<WebClient>& Installed()
{
    static std::unique_ptr<WebClient> client;
    return client;
}

} // namespace

WebClient& WebClient::Current()
{
    std::unique_ptr<WebClient>& client = Installed();
    if (!client)
        client = std::make_unique<OfflineWebClient>();
    // Joining again is harmless, and a reset of the engine (tests) drops its listeners.
    Engine::AddListener(client.get());
    return *client;
}

void WebClient::Install(std::unique_ptr<WebClient> client)
{
    std::unique_ptr<WebClient>& installed = Installed();
    // The old client leaves the frame loop before the assignment below destroys it, as the loop
    // was given a bare pointer.
    if (installed)
        Engine::RemoveListener(installed.get());
    installed = client ? std::move(client) : std::make_unique<OfflineWebClient>();
    Engine::AddListener(installed.get());
}

bool WebClient::IsWebAddress(std::string_view url)
{
    return Application::IsOpenableUrl(url);
}

WebTask OfflineWebClient::Get(const std::string& url, const WebRequestLimits&)
{
    WebTask task = WebTask::Pending();
    // The queued task shares its state with the returned one, so the error set in BeginFrame
    // reaches the caller.
    waiting.emplace_back(task, IsWebAddress(url) ? "Network unreachable" : "Not an http or https address: " + url);
    return task;
}

void OfflineWebClient::BeginFrame()
{
    auto due = std::move(waiting);
    waiting.clear();
    for (auto& [task, error] : due)
        task.SetError(error);
}

} // namespace Platform::Online
