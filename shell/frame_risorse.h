#pragma once
#include <QIcon>
#include <QPixmap>

// The suite's resource object (`oRisorse`): pictures and icons by number. The pictures of the
// suite are not available here; each number gets a drawn stand-in of its own: picture 20 is the
// logo of the tool band ("Redditi" and the return the program serves: 740, 750 or 760), picture
// 46 the information sign of the declarant dialog, icons 503, 505, 507 and 509 the application
// icons (505, the frame's, carries the program's return).
class RisorseSuite {
public:
    QPixmap Immagine(int numero) const;
    QIcon Icona(int numero) const;
};
