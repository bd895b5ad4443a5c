/*
 * Turns the content of PDF pages back into text for the print tests. TestoPdf makes one
 * LettoreTestoPdf for each page; its constructor decodes the maps of the page's fonts, and qpdf's
 * parser then hands it the page's objects one by one. Operands are collected until an operator
 * arrives, which uses them and clears them. The current font and the text being built carry over
 * between operators.
 */
#pragma once
// Reads the texts of a PDF back, one per text object (BT ... ET), in page order, through the
// fonts' ToUnicode maps: what a reader of the file would find. Enough for the files Qt's PDF
// writer makes (two-byte glyph codes, "Tj" strings); texts come back in UTF-8.
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QString>

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace provaisa {

class LettoreTestoPdf : public QPDFObjectHandle::ParserCallbacks {
public:
    using Mappa = std::map<unsigned, std::u32string>;

    explicit LettoreTestoPdf(QPDFPageObjectHelper& pagina) {
        auto font = pagina.getObjectHandle().getKey("/Resources").getKey("/Font");
        if (!font.isDictionary()) return;
        for (const auto& k : font.getKeys()) {
            auto tu = font.getKey(k).getKey("/ToUnicode");
            if (!tu.isStream()) continue;
            auto b = tu.getStreamData(qpdf_dl_generalized);
            // The key keeps its leading slash, just as the operand of "Tf" does, so handleObject
            // finds the map by the same name.
            mappe_[k] = Leggi(std::string(reinterpret_cast<const char*>(b->getBuffer()), b->getSize()));
        }
    }
    void handleObject(QPDFObjectHandle o) override {
        // In a content stream the operands come before their operator, so they are kept until it
        // is known.
        if (!o.isOperator()) {
            operandi_.push_back(o);
            return;
        }
        const std::string op = o.getOperatorValue();
        if (op == "BT") {
            corrente_.clear();
        } else if (op == "ET") {
            testi.push_back(QString::fromStdU32String(corrente_).toStdString());
        } else if (op == "Tf" && !operandi_.empty() && operandi_[0].isName()) {
            font_ = operandi_[0].getName();
        } else if (op == "Tj" && !operandi_.empty() && operandi_.back().isString()) {
            const std::string s = operandi_.back().getStringValue();
            // A font without a map gets an empty one here, and its codes then add no text.
            const Mappa& m = mappe_[font_];
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                // The high byte comes first: bytes 0x01 0x24 make code 0x0124.
                const unsigned c = (static_cast<unsigned char>(s[i]) << 8) | static_cast<unsigned char>(s[i + 1]);
                auto it = m.find(c);
                if (it == m.end()) continue;
                for (char32_t u : it->second) corrente_ += u == U'\t' ? U' ' : u;  // Qt maps the blank to a TAB
            }
        }
        operandi_.clear();
    }
    void handleEOF() override {}

    std::vector<std::string> testi;

private:
    static unsigned Esa(const std::string& h) { return static_cast<unsigned>(std::stoul(h, nullptr, 16)); }
    static std::u32string Unicode(const std::string& h) {
        std::u32string r;
        // Four hex digits make one character, so "00410042" gives "AB"; a shorter rest is ignored.
        for (size_t i = 0; i + 4 <= h.size(); i += 4) r += static_cast<char32_t>(Esa(h.substr(i, 4)));
        return r;
    }
    static Mappa Leggi(const std::string& cmap) {
        Mappa m;
        const std::regex intervalloLista(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*\[([^\]]*)\])");
        const std::regex intervallo(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>)");
        const std::regex voce(R"(<([0-9A-Fa-f]+)>)");
        for (std::sregex_iterator it(cmap.begin(), cmap.end(), intervalloLista), fine; it != fine; ++it) {
            unsigned c = Esa((*it)[1]);
            const std::string lista = (*it)[3];
            // The list names a text for each code in turn: <0001> <0003> [<0041> <0042> <0043>]
            // maps 1, 2 and 3 to A, B and C. The end of the range is not consulted.
            for (std::sregex_iterator v(lista.begin(), lista.end(), voce); v != fine; ++v) m[c++] = Unicode((*v)[1]);
        }
        for (std::sregex_iterator it(cmap.begin(), cmap.end(), intervallo), fine; it != fine; ++it) {
            const unsigned a = Esa((*it)[1]), b = Esa((*it)[2]);
            const std::u32string u = Unicode((*it)[3]);
            for (unsigned c = a; c <= b && !u.empty(); ++c) {
                std::u32string x = u;
                // Only the last character moves along the range: <0005> <0007> <0061> gives a, b
                // and c. The loop's test for an empty text protects back().
                x.back() += c - a;
                // emplace keeps an entry that is already there, so the lists read first take
                // precedence.
                m.emplace(c, x);
            }
        }
        return m;
    }

    std::map<std::string, Mappa> mappe_;
    std::vector<QPDFObjectHandle> operandi_;
    std::string font_;
    std::u32string corrente_;
};

inline std::vector<std::string> TestoPdf(const std::string& file) {
    QPDF q;
    q.processFile(file.c_str());
    std::vector<std::string> tutti;
    for (auto& p : QPDFPageDocumentHelper(q).getAllPages()) {
        // Font names hold only within a page's resources, so a reader is not reused for the next
        // page.
        LettoreTestoPdf l(p);
        p.parseContents(&l);
        tutti.insert(tutti.end(), l.testi.begin(), l.testi.end());
    }
    return tutti;
}

}  // namespace provaisa
