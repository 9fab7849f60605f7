#pragma once

#include <memory>

#include "engine/platform/HttpClient.h"
#include "engine/platform/KeyValueStore.h"
#include "src/ads/AppServer.h"

// The install report: told to the application server once per save record.
class MyDB {
  public:
    // Sends the report (os 1 on iOS, 2 otherwise). A request that completes writes
    // install = 1 into the record and flushes it at once; a failure changes nothing, and the
    // next title start asks again. Several reports may be in flight; any that completes counts.
    static void _install(engine::HttpClient& http, const AppServer& server,
                         const std::shared_ptr<engine::KeyValueRecord>& record, int os);
};
