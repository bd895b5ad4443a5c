// The records the import of the individual return writes through its own layouts are the quadri's
// records: a field the import fills by name lies where the quadro's descriptor, and so its form,
// the ISA checks, the adaptation and the computation libraries, read that name. The import's
// layouts of the quadri's records are tried against the quadro's descriptor of the same archive.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "records/descrittore.h"

namespace {

namespace fs = std::filesystem;

Descrittore Carica(const char* nome) {
    std::string errore;
    auto d = CaricaDescrittore(fs::path(REDDITI_DATA_DIR) / "descriptors" / (std::string(nome) + ".x"), errore);
    EXPECT_TRUE(d) << nome << ": " << errore;
    return d ? *d : Descrittore{};
}

struct Caso {
    int layoutImport;       // in rd4imp01
    const char* quadro;     // the quadro's descriptor
    int layoutQuadro;
    int campiComuni;        // how many names the two share beyond the key (at least)
};

TEST(CampiImportati, OgniCampoImportatoStaDoveIlQuadroLoLegge) {
    const Caso casi[] = {
        {35, "rd4quare", 0, 1},   // RE: the ISA exclusion code
        {36, "rd4quarf", 0, 3},   // RF: activity, ISA code, exclusion
        {37, "rd4quarg", 0, 3},   // RG: activity, ISA code, exclusion
        {44, "rd4qs102", 0, 1},   // RS section I: the quadro the prospect refers to
    };
    const Descrittore imp = Carica("rd4imp01");
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.layoutImport) + " / " + c.quadro);
        const Descrittore q = Carica(c.quadro);
        const LayoutDescrittore* li = imp.Layout(c.layoutImport);
        const LayoutDescrittore* lq = q.Layout(c.layoutQuadro);
        ASSERT_NE(li, nullptr);
        ASSERT_NE(lq, nullptr);
        // The same archive on both sides.
        ASSERT_EQ(imp.Archivio(li->archivio)->nome, q.Archivio(lq->archivio)->nome);
        std::map<std::string, const CampoDescrittore*> delQuadro;
        for (const auto& f : lq->campi) delQuadro.emplace(f.nome, &f);
        int comuni = 0;
        for (const auto& f : li->campi) {
            auto it = delQuadro.find(f.nome);
            if (it == delQuadro.end() || f.offset < 19) continue;
            ++comuni;
            EXPECT_EQ(f.offset, it->second->offset) << f.nome;
            EXPECT_EQ(f.dimensione, it->second->dimensione) << f.nome;
            EXPECT_EQ(f.tipo, it->second->tipo) << f.nome;
        }
        EXPECT_GE(comuni, c.campiComuni);
        // And nothing else the import writes falls on a field of the quadro's record.
        for (const auto& f : li->campi) {
            if (f.offset < 19 || delQuadro.count(f.nome)) continue;
            for (const auto& g : lq->campi)
                EXPECT_FALSE(f.offset < g.offset + g.dimensione && g.offset < f.offset + f.dimensione)
                    << f.nome << " " << f.offset << " su " << g.nome << " " << g.offset;
        }
    }
}

}  // namespace
