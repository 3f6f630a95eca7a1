#pragma once
// libcurl's process-wide set-up, done once before the first transfer of any subsystem.
// Threading: any thread.

void EnsureCurlGlobalInit();
