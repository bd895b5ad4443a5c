#pragma once
#include <QIcon>
#include <QPixmap>

// The suite's resource object (`oRisorse`): pictures and icons by number. The pictures of the
// suite are not available here; each number gets a drawn stand-in of its own: picture 20 is the
// logo of the tool band, icons 503, 505, 507 and 509 the application icons.
class RisorseSuite {
public:
    QPixmap Immagine(int numero) const;
    QIcon Icona(int numero) const;
};
