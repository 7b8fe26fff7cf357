// Text written into a page of ours (the page's export, the checker's
// report): HTML text and attribute values, and bytes as base64 for a data
// address.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tovalesk {

// Text for an element or a quoted attribute value: nothing in it can end the
// one or the other, and a control character (of a file's name) shows as "?".
inline std::string HtmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            case '\n':
            case '\t': out += c; break;
            default: out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
        }
    }
    return out;
}

inline std::string Base64(std::string_view bytes) {
    static constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        std::uint32_t group = std::uint32_t(static_cast<unsigned char>(bytes[i])) << 16;
        if (left > 1) group |= std::uint32_t(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (left > 2) group |= std::uint32_t(static_cast<unsigned char>(bytes[i + 2]));
        out += Digits[(group >> 18) & 63U];
        out += Digits[(group >> 12) & 63U];
        out += left > 1 ? Digits[(group >> 6) & 63U] : '=';
        out += left > 2 ? Digits[group & 63U] : '=';
    }
    return out;
}

}  // namespace tovalesk
