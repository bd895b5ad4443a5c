// Quadro RS's named fields against its descriptors.
#include "engines/campi/rs.h"
#include "engines/sections/tests/campi_descrittore.h"

namespace {

TEST(CampiRS, SezioniCDE) {
    using namespace quadri::rs;
    // larghezze_letture_test.cpp also reads this table as text: the constant must come first and
    // its field follow as a quoted literal, or the pair is skipped there.
    campi_descrittore::ControllaNominati("rd4qs102", 0, {
        {QS10040, "QS10040", 7},
        {QS10141, "QS10141", 7},
        {QS10148, "QS10148", 7},
        {PerditeImpresa1, "QS10220", 7},
        {PerditeImpresa2, "QS10227", 7},
        {PerditeImpresa3, "QS10234", 7},
        {PerditeImpresa4, "QS10241", 7},
        {PerditeImpresa5, "QS10248", 7},
        {PerditeImpresa7, "QS10255", 7},
        {PerditeQuota1196, "QS10290", 7},
        {PerditeResiduoFinale, "QS10297", 7},
    });
}

TEST(CampiRS, TotaleSezioneH) {
    using namespace quadri::rs_t;
    // Layout 1 here, layout 0 in the other two tables. The field numbers step by 7, the width, but
    // jump from 0058 to 0093.
    campi_descrittore::ControllaNominati("rd4qrs12", 1, {
        {ZFT0023, "ZFT0023", 7},
        {ZFT0030, "ZFT0030", 7},
        {ZFT0037, "ZFT0037", 7},
        {ZFT0044, "ZFT0044", 7},
        {ZFT0051, "ZFT0051", 7},
        {ZFT0058, "ZFT0058", 7},
        {ZFT0093, "ZFT0093", 7},
        {ZFT0100, "ZFT0100", 7},
        {ZFT0107, "ZFT0107", 7},
        {ZFT0114, "ZFT0114", 7},
    });
}

TEST(CampiRS, SezioneP) {
    using namespace quadri::rs_p;
    // The width scan files a constant under its bare name, without the namespace, so a PE1147 in
    // another table would share this entry.
    campi_descrittore::ControllaNominati("rd4quape", 0, {
        {PE1147, "PE1147", 7},
    });
}

}  // namespace
