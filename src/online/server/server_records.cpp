/*
 * Turns request records into JSON text and undoes Base64 on the fields of reply records. A caller
 * fills a request, calls Encode() where the type has one, and then ToJson(), which writes the
 * fields as they stand at that moment. Encode() and Decode() work in place, so a second call would
 * wrap or unwrap the text again.
 */
#include "online/server/server_records.h"

#include "platform/core/base64.h"
#include "platform/core/json_record.h"

namespace online {

KELVAND_JSON_RECORD(RequestData, name, store)
KELVAND_JSON_RECORD(RequestLoginMailServer, userid, store, appname, language)
KELVAND_JSON_RECORD(RequestGetMailList, user_sequence, page, count)
KELVAND_JSON_RECORD(RequestCheckMail, mail_sequence)
KELVAND_JSON_RECORD(RequestUseCoupon, user_sequence, appname, store, coupon_code)
KELVAND_JSON_RECORD(RequestGetNotice, name, store, count, page, lang)

namespace {

// Leaves no mark that it ran: "12" becomes "MTI=", and a second call would make that "TVRJPQ==".
void Encode(std::string& field) {
    field = engine::Base64Encode(field);
}

// On bad Base64 the field keeps its old text.
bool Decode(std::string& field) {
    auto decoded = engine::Base64Decode(field);
    if (!decoded) return false;
    field = std::move(*decoded);
    return true;
}

}  // namespace

std::string RequestData::ToJson() const {
    return engine::WriteJson(*this);
}

void RequestLoginMailServer::Encode() {
    // The qualified name is needed: a plain Encode here would find the member function, which
    // takes no argument.
    online::Encode(userid);
    online::Encode(language);
}
std::string RequestLoginMailServer::ToJson() const {
    return engine::WriteJson(*this);
}

void RequestGetMailList::Encode() {
    online::Encode(user_sequence);
}
std::string RequestGetMailList::ToJson() const {
    return engine::WriteJson(*this);
}

void RequestCheckMail::Encode() {
    online::Encode(mail_sequence);
}
std::string RequestCheckMail::ToJson() const {
    return engine::WriteJson(*this);
}

void RequestUseCoupon::Encode() {
    online::Encode(user_sequence);
    online::Encode(coupon_code);
}
std::string RequestUseCoupon::ToJson() const {
    return engine::WriteJson(*this);
}

std::string RequestGetNotice::ToJson() const {
    return engine::WriteJson(*this);
}

bool ServerInfo::Decode() {
    return online::Decode(ftpPath) && online::Decode(ftpID) && online::Decode(ftpPWD);
}

bool VersionInfo::Decode() {
    return online::Decode(version) && online::Decode(linkurl);
}

}  // namespace online
