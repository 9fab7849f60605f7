#include "src/ads/MyDB.h"

void MyDB::_install(engine::HttpClient& http, const AppServer& server,
                    const std::shared_ptr<engine::KeyValueRecord>& record, int os) {
    // The record is held weakly: a reply after the run's end finds nothing to write.
    std::weak_ptr<engine::KeyValueRecord> weak = record;
    http.get(server.installReport(os), [weak](const std::string&) {
        if (auto so = weak.lock()) {
            so->set("install", 1);
            so->flush();
        }
    });
}
