/*
 * Checks that a text is an http or https address with a host before handing it on. OpenUrl refuses
 * and logs what IsWebAddress rejects, then calls the replacement opener if one is set, otherwise
 * SDL. The opener lives in a function-local static that SetUrlOpener replaces.
 */
#include "engine/platform/Url.hpp"

#include "engine/platform/Log.hpp"

#include <SDL.h>

namespace maz {
namespace {

std::function<void(const std::string&)>& Opener() {
    static std::function<void(const std::string&)> opener;
    return opener;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool IsDigits(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The address as it may go into a log line: printable, and not endless.
std::string ForLog(std::string_view url) {
    std::string out;
    for (char c : url.substr(0, 200)) {
        const auto u = static_cast<unsigned char>(c);
        out += (u < 0x20 || u == 0x7f) ? '?' : c;
    }
    if (url.size() > 200) out += "...";
    return out;
}

} // namespace

bool IsWebAddress(std::string_view url) {
    // No spaces or control characters anywhere, and no backslashes (browsers read them as '/').
    for (char c : url) {
        // Where char is signed, UTF-8 bytes would be negative and count as control characters
        // without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f || c == '\\') return false;
    }
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // Drops the user part up to the last '@', so its colon is not taken for the port's:
    // "user:pw@host:80" becomes "host:80".
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);

    std::string_view host = authority;
    std::string_view port;
    if (!host.empty() && host.front() == '[') { // IPv6 literal: [::1]:8080
        const size_t close = host.find(']');
        // A close of 1 means "[]", an empty literal.
        if (close == std::string_view::npos || close == 1) return false;
        std::string_view after = host.substr(close + 1);
        host = host.substr(0, close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return false;
            port = after.substr(1);
        }
    } else if (const size_t colon = host.find(':'); colon != std::string_view::npos) {
        // Splits at the first colon, so "a:1:2" gives port "1:2", which fails the digit check.
        port = host.substr(colon + 1);
        host = host.substr(0, colon);
    }
    return !host.empty() && IsDigits(port);
}

bool OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("url: refused to open \"" + ForLog(url) + "\" (only http and https addresses open)");
        return false;
    }
    // SDL needs a null-terminated string, which a view does not promise.
    const std::string address(url);
    if (Opener()) {
        Opener()(address);
        return true;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Error("url: could not open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void SetUrlOpener(std::function<void(const std::string&)> opener) {
    Opener() = std::move(opener);
}

} // namespace maz
