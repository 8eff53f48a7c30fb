// EncodeText / DecodeText: Base64 over code page 936, as the content files store it.
#include "content/UReadXML.h"
#include "platform/TextCodec.h"

#include <array>

namespace ludora {
namespace {

// The position of a character in this alphabet is the 6-bit value it stands for.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kLineLength = 76;

// Maps each byte to its 6-bit value, and every byte outside the alphabet to -1, so DecodeText can
// skip those bytes.
std::array<qint8, 256> MakeDecodeTable() {
    std::array<qint8, 256> table{};
    table.fill(-1);
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<qint8>(i);
    return table;
}

} // namespace

QString EncodeText(const QString& text) {
    if (text.isEmpty())
        return text;
    // Unmappable characters become '?', as the ANSI conversion of the original did.
    const QByteArray bytes = ToCodePage936(text);
    QByteArray out;
    // Four characters for each three bytes, plus a CR LF for every 57 input bytes; 57 bytes fill
    // exactly one 76-character line.
    out.reserve((bytes.size() + 2) / 3 * 4 + (bytes.size() / 57 + 1) * 2);
    int column = 0;
    auto put = [&](char c) {
        out.append(c);
        if (++column == kLineLength) {
            out.append("\r\n");
            column = 0;
        }
    };
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    // Takes whole three-byte groups as 24 bits split into four 6-bit indices; for example the
    // bytes 0, 0, 1 give v = 1 and "AAAB".
    for (; i + 2 < n; i += 3) {
        const quint32 v = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
        put(kAlphabet[(v >> 18) & 63]);
        put(kAlphabet[(v >> 12) & 63]);
        put(kAlphabet[(v >> 6) & 63]);
        put(kAlphabet[v & 63]);
    }
    // One byte left over gives two characters and "=="; two bytes left give three characters and
    // one "=".
    if (n - i == 1) {
        const quint32 v = p[i] << 16;
        put(kAlphabet[(v >> 18) & 63]);
        put(kAlphabet[(v >> 12) & 63]);
        put('=');
        put('=');
    } else if (n - i == 2) {
        const quint32 v = (p[i] << 16) | (p[i + 1] << 8);
        put(kAlphabet[(v >> 18) & 63]);
        put(kAlphabet[(v >> 12) & 63]);
        put(kAlphabet[(v >> 6) & 63]);
        put('=');
    }
    return QString::fromLatin1(out);
}

QString DecodeText(const QString& text) {
    if (text.isEmpty())
        return text;
    static const std::array<qint8, 256> table = MakeDecodeTable();
    // Base64 text is ASCII, so this conversion leaves it byte for byte.
    const QByteArray bytes = ToCodePage936(text);
    QByteArray out;
    out.reserve(bytes.size() * 3 / 4);
    int group[4];
    int filled = 0;
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '=') // padding ends the data
            break;
        const int v = table[c];
        // Skips bytes outside the alphabet, such as the CR LF that EncodeText inserts.
        if (v < 0)
            continue;
        group[filled++] = v;
        if (filled == 4) {
            // Four 6-bit values rebuild three 8-bit bytes.
            out.append(static_cast<char>((group[0] << 2) | (group[1] >> 4)));
            out.append(static_cast<char>(((group[1] & 15) << 4) | (group[2] >> 2)));
            out.append(static_cast<char>(((group[2] & 3) << 6) | group[3]));
            filled = 0;
        }
    }
    // A final short group (padded or cut off) still yields its whole bytes.
    if (filled >= 2)
        out.append(static_cast<char>((group[0] << 2) | (group[1] >> 4)));
    // Three leftover values give two bytes and two give one; a single leftover value carries too
    // few bits for a byte and is dropped.
    if (filled == 3)
        out.append(static_cast<char>(((group[1] & 15) << 4) | (group[2] >> 2)));
    return FromCodePage936(out);
}

} // namespace ludora
