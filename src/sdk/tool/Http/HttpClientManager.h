#pragma once

namespace Velko::Http::HttpClientManager {

/// For every host: connections are reused, kept idle for up to 600 seconds, and may speak HTTP/2.
void StaticInit();

}  // namespace Velko::Http::HttpClientManager
